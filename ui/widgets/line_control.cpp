#include "ui/widgets/line_control.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QLineEdit>
#include <QObject>
#include <QStyleHints>

namespace talvira {

QObject* LineControlOf(const QLineEdit& edit) {
  for (QObject* child : edit.children()) {
    if (child->inherits("QWidgetLineControl")) {
      return child;
    }
  }
  return nullptr;
}

int BlinkTimerOf(const QObject& control) {
  const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(control.thread());
  const int interval = QGuiApplication::styleHints()->cursorFlashTime() / 2;
  if (dispatcher == nullptr || interval < 1) {
    return 0;
  }
  // Qt 6.8 keeps this list under a new name and warns of the old one, which
  // still answers.
  QT_WARNING_PUSH
  QT_WARNING_DISABLE_DEPRECATED
  for (const auto& timer : dispatcher->registeredTimers(const_cast<QObject*>(&control))) {
    if (timer.interval == interval) {
      return timer.timerId;
    }
  }
  QT_WARNING_POP
  return 0;
}

}  // namespace talvira
