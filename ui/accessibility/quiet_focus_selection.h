// A field selects its whole text when the Tab key brings the focus to it,
// and drops its selection when the focus leaves it; a screen reader hears of
// both before it hears that the focus moved, and so speaks of the field it
// is leaving ("text unselected") and a value before the name of the field
// that value belongs to. These two selections, made by the focus change
// itself, are kept from the screen reader: it reads the field's selection as
// part of the field once the focus has arrived. Nothing changes on screen.
#pragma once

class QLineEdit;
class QWidget;

namespace talvira {

// Quietens the selections `edit` makes as `focused` (the field itself, or
// the list whose edit part it is) takes or loses the focus.
void QuietFocusSelection(QWidget& focused, QLineEdit& edit);

}  // namespace talvira
