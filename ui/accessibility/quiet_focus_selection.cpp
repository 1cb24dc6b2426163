#include "ui/accessibility/quiet_focus_selection.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QSignalBlocker>
#include <QWidget>

#include "ui/widgets/line_control.h"

namespace talvira {
namespace {

// Hands the focus events on with the edit's line control silent: the
// control's signals are what turn a selection into a screen reader's event.
// The field is repainted afterwards, as the control's signals would have
// had it.
class FocusSelectionQuietener : public QObject {
 public:
  FocusSelectionQuietener(QWidget& focused, QLineEdit& edit)
      : QObject(&focused), edit_(&edit), control_(LineControlOf(edit)) {
    focused.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool focus = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
    if (!focus || handing_on_ || control_ == nullptr) {
      return QObject::eventFilter(watched, event);
    }
    handing_on_ = true;
    {
      const QSignalBlocker silent(control_);
      QCoreApplication::sendEvent(watched, event);
    }
    handing_on_ = false;
    edit_->update();
    return true;
  }

 private:
  QLineEdit* edit_;
  QObject* control_ = nullptr;
  bool handing_on_ = false;
};

}  // namespace

void QuietFocusSelection(QWidget& focused, QLineEdit& edit) {
  new FocusSelectionQuietener(focused, edit);
}

}  // namespace talvira
