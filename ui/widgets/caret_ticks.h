// The ticks of QLineEdit's own caret blink, caught before they reach it.
//
// QLineEdit offers no way to stop its caret blinking but the application's
// flash time, which every field shares. Its blink is a timer of its line
// control (ui/widgets/line_control.h). Each of that timer's events there
// turns the caret over and asks for the caret's rectangle to be repainted,
// which lays the whole text out twice. Only those are caught, by the timer's
// id; the control's other timers (password echo, keypad navigation) reach it
// as they come.
#pragma once

#include <QObject>
#include <functional>

class QEvent;
class QLineEdit;

namespace talvira {

class CaretTicks : public QObject {
 public:
  // `take` is asked at each tick; it returns true when it has taken the
  // tick, which then never reaches the line edit.
  CaretTicks(QLineEdit* edit, std::function<bool()> take);

  // Whether the line edit's blink was found where it is looked for.
  bool Found() const { return found_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* edit_;
  QObject* control_ = nullptr;
  std::function<bool()> take_;
  bool found_ = false;
};

}  // namespace talvira
