// What the About box and the Help window share: a fixed white dialog without
// minimise or maximise, the designed fonts, labels sized to their text, and
// Esc doing nothing.
#pragma once

#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>

class QDialog;
class QKeyEvent;
class QLabel;

namespace talvira {

// Caption, dialog border with a close button only, fixed client size, white
// ground and the 11 px window font.
void SetUpInfoDialog(QDialog& dialog, const QString& caption, QSize clientSize);

// Names `label` (tests and screenshots find controls by these names), puts it
// at `topLeft` of its parent's client area, one line, as wide and high as its
// text. Returns `label`.
QLabel* PlaceLabel(QLabel* label, const char* name, QPoint topLeft);

// The key a plain QDialog takes for "reject" (Esc), which these windows ignore.
bool IsCancelKey(const QKeyEvent& event);

}  // namespace talvira
