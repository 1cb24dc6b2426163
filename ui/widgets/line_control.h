// The object that holds a QLineEdit's text, caret and selection.
//
// Qt does not document it: in Qt 6.4 and 6.8 it is the line edit's one child
// of class QWidgetLineControl (read from Qt 6.4.2's sources, checked on 6.4.2
// and 6.8.2). Its timer that runs at half the cursor flash time is the
// caret's blink, and its signals are what turn a change of the selection
// into a screen reader's event. This is the program's one reliance on that
// detail: talvira_text_field_tests fail when a Qt release moves the blink,
// and talvira_quiet_selection_tests when the selection's events no longer
// pass through it.
#pragma once

class QLineEdit;
class QObject;

namespace talvira {

// The line control of `edit`, or nullptr where a Qt release has none.
QObject* LineControlOf(const QLineEdit& edit);

// The id of the line control's blink timer, or 0 while it blinks not (no
// focus, read-only, or a flash time of 0). Its other timers (a password's
// echo, keypad navigation's delete-all) run at other intervals.
int BlinkTimerOf(const QObject& control);

}  // namespace talvira
