// Left and Right in an open menu of the menu bar open the menu beside it, as
// Qt's menu bar does, without a focus event for the control behind the
// menus. Qt's menu bar, moving from one open menu to the next, hands the
// window's focused control the focus back for a moment while the next menu
// is already open, and a screen reader then takes that control for the
// focus ("Escala origen" heard while "Operaciones" is open, and where-am-I
// naming it). Here the open menu closes first, which gives the focus back to
// nothing (the control kept it), and the next one opens from the bar on its
// first entry.
#pragma once

class QMenuBar;

namespace talvira {

// For the menus of `bar` as they are now.
void SwitchMenusInPlace(QMenuBar& bar);

}  // namespace talvira
