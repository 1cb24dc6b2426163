#include "ui/desktop/box_owner.h"

#include <QApplication>
#include <QMainWindow>
#include <QWidget>
#include <QWindow>

namespace talvira {
namespace {

QWidget* ShownMainWindow(const QWidget& box) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != &box && window->isVisible() && qobject_cast<QMainWindow*>(window) != nullptr) {
      return window;
    }
  }
  return nullptr;
}

}  // namespace

void OwnByMainWindow(QWidget& box) {
  QWidget* main_window = ShownMainWindow(box);
  if (box.parentWidget() != nullptr || main_window == nullptr ||
      main_window->windowHandle() == nullptr) {
    return;
  }
  // The native window must exist for its transient parent to be set; Qt
  // keeps that parent at every later showing.
  box.winId();
  box.windowHandle()->setTransientParent(main_window->windowHandle());
}

}  // namespace talvira
