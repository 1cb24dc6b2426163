/*
 * Offers each caret blink of a line edit to a callback, which may swallow it.
 */
#include "ui/widgets/caret_ticks.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimerEvent>
#include <utility>

#include "ui/widgets/line_control.h"

namespace talvira {

CaretTicks::CaretTicks(QLineEdit* edit, std::function<bool()> take)
    : QObject(edit), edit_(edit), take_(std::move(take)) {
  control_ = LineControlOf(*edit);
  // Without a control no filter is installed, and Found() stays false.
  if (control_ != nullptr) {
    control_->installEventFilter(this);
    found_ = true;
  }
}

bool CaretTicks::eventFilter(QObject* watched, QEvent* event) {
  // The type test must precede the cast to QTimerEvent.
  if (event->type() == QEvent::Timer && watched == control_ &&
      edit_->echoMode() == QLineEdit::Normal &&
      static_cast<QTimerEvent*>(event)->timerId() == BlinkTimerOf(*control_)) {
    return take_();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace talvira
