// What a screen reader learns of the menu bar and its menus, in the shape a
// desktop's own menus have: the bar's children are the menus themselves,
// each named as its title reads, and a menu's children are its entries. As a
// menu opens from the bar it takes the focus under its name ("Archivo
// menú"), then its entry ("Salir"):
//
//   F10      focus Archivo (the menu), focus Salir, Archivo no longer focused
//   Right    focus Operaciones, focus Calcular, Operaciones no longer focused
//
// The last event, the menu's own loss of the focus to its entry, comes after
// the entry's focus as well as before it, since a screen reader that finds a
// newer focus event waiting drops the older one (the menu's name) unread. An
// open menu reports itself selected, as the bar's current menu, and its
// entries showing, so that a screen reader counts them.
#pragma once

class QMenu;
class QMenuBar;

namespace talvira {

// Installs the accessible interfaces of menu bars and menus; once is enough,
// more calls do nothing. To take effect it must come before a screen reader
// first asks for the bar.
void InstallMenuAccessible();

// Has a screen reader hear each menu of `bar`, as it is now, by its name as
// it opens, then its entry.
void AnnounceMenusAsTheyOpen(QMenuBar& bar);

// Once an entry of the open `menu` has taken the focus: the menu tells that
// it has lost it, after the entry's focus. Nothing when no entry is active.
void TellFocusWentToEntry(QMenu& menu);

}  // namespace talvira
