// What a screen reader learns of the menus of the menu bar: each named as
// its title reads, hanging from its title there, with its entries as its
// children. As a menu opens from the bar it tells that it has the focus,
// under its name ("Archivo menú"), then its entry takes the focus ("Salir"):
//
//   F10      focus on the title Archivo, Archivo focused (its state),
//            Salir showing, focus Salir
//   Right    Calcular hidden, focus on the title Ayuda, Ayuda focused, its
//            entries showing, focus on the first of them
//
// An open menu reports the focus state while it is open, as a desktop's menu
// does while one of its entries has the focus, and its entries show and hide
// with it, so that a screen reader counts them ("1 de 3").
#pragma once

class QMenuBar;

namespace talvira {

// Installs the accessible interface of menus; once is enough, more calls do
// nothing. To take effect it must come before a screen reader first asks
// for a menu.
void InstallMenuAccessible();

// Has a screen reader hear each menu of `bar`, as it is now, by its name as
// it opens, then its entry.
void AnnounceMenusAsTheyOpen(QMenuBar& bar);

}  // namespace talvira
