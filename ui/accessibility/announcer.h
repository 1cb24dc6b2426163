// Has a screen reader speak a short text for a window, with nothing shown
// on the screen and the focus left where it is: how a result that lands in
// a field the user is not in reaches a blind user.
#pragma once

#include <QString>

class QWidget;

namespace talvira {

// Speaks `text` for `window` (a top-level window). While another window is
// active, as right after a modal dialog has handed the activation back, the
// text waits until `window` is active again: the screen reader reads the
// window and its focused control on activation and would cut it off. A
// newer text replaces one still waiting: the user hears what is true now.
void Announce(QWidget& window, const QString& text);

}  // namespace talvira
