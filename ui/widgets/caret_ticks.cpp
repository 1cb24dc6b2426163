#include "ui/widgets/caret_ticks.h"

#include <QEvent>
#include <QLineEdit>
#include <utility>

#include "ui/widgets/line_control.h"

namespace talvira {

CaretTicks::CaretTicks(QLineEdit* edit, std::function<bool()> take)
    : QObject(edit), edit_(edit), take_(std::move(take)) {
  if (QObject* control = LineControlOf(*edit)) {
    control->installEventFilter(this);
    found_ = true;
  }
}

bool CaretTicks::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Timer && watched->parent() == edit_ &&
      edit_->echoMode() == QLineEdit::Normal) {
    return take_();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace talvira
