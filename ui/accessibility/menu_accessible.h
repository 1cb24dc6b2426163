// What a screen reader learns of the menu bar and its menus, in the shape a
// desktop's own menus have: the bar's children are the menus themselves,
// each named as its title reads, and a menu's children are its entries. As a
// menu opens from the bar it takes the focus under its name ("Archivo
// menú"), then its entry does ("Salir"):
//
//   F10      focus Archivo (the menu), Salir showing, focus Salir
//   Right    Calcular hidden, focus Ayuda, its entries showing, focus on the
//            first of them
//
// An open menu reports the focus while it is open, as a desktop's menu does
// while one of its entries has it, and its entries show and hide with it, so
// that a screen reader counts them ("1 de 3").
#pragma once

class QMenuBar;

namespace talvira {

// Installs the accessible interfaces of menu bars and menus; once is enough,
// more calls do nothing. To take effect it must come before a screen reader
// first asks for the bar.
void InstallMenuAccessible();

// Has a screen reader hear each menu of `bar`, as it is now, by its name as
// it opens, then its entry.
void AnnounceMenusAsTheyOpen(QMenuBar& bar);

}  // namespace talvira
