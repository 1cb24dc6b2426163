// Text on a background the design fixes (the photograph, the white of the
// information windows) keeps the designed text colour, whatever the
// desktop's theme: a dark theme's light window text would vanish on white.
// Only the colours named here are fixed; every other colour, and every
// control on the system's own background (lists, fields, buttons, menus,
// dialogs), follows the theme.
#pragma once

#include <QColor>

class QWidget;

namespace talvira {

// The designed window-text colour: black, as on the light desktop the
// windows were drawn for.
inline const QColor kDesignedWindowText{0, 0, 0};

// `widget` paints `ground` behind itself and its children and draws its
// and their plain text (QPalette::WindowText) in `text`, in every state.
// On white with the designed text, the About box and the Help window:
//   SetDesignedColours(dialog, Qt::white, kDesignedWindowText)
void SetDesignedColours(QWidget& widget, const QColor& ground, const QColor& text);

// Text that stands on a picture rather than a plain ground, such as the
// main window's labels on the photograph: only the text colour is fixed.
void SetDesignedTextColour(QWidget& widget, const QColor& text);

}  // namespace talvira
