// What a screen reader learns of an entry of an open menu: its name, place,
// state and action as Qt reports them, and as its key the letter that picks
// it while the menu is open. Qt reports Alt with the letter, which in this
// program's menus opens a menu of the menu bar instead (Alt+A is "Archivo",
// while "a" in the open "Ayuda" menu picks "Ayuda del Talvira").
//
// Only plain entries of one menu are served here; the menu bar's titles,
// entries that open a submenu and actions shown in several places keep Qt's
// own interface (Alt with the letter is right for the menu bar's titles).
#pragma once

namespace talvira {

// Installs the accessible interface of menu entries; once is enough, more
// calls do nothing. To take effect it must come before a screen reader
// first asks for an entry.
void InstallMenuItemAccessible();

}  // namespace talvira
