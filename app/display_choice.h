// Which of Qt's platforms to try when the user has chosen none, and the one
// line that says what was tried when none opened. Pure functions of the
// environment; app/display_opening.h applies them to the process.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace talvira {

// What the environment says about the displays (unset and empty alike are
// std::nullopt).
struct DisplayEnvironment {
  std::optional<QByteArray> qt_platform;      // QT_QPA_PLATFORM, the user's choice
  std::optional<QByteArray> x11_display;      // DISPLAY
  std::optional<QByteArray> wayland_display;  // WAYLAND_DISPLAY
  std::optional<QByteArray> runtime_dir;      // XDG_RUNTIME_DIR, where compositors' sockets are

  static DisplayEnvironment OfThisProcess();
};

// The platforms Qt is to try, in order, as a QT_QPA_PLATFORM fallback list.
// The user's own choice stands. Otherwise X11 comes first wherever an X
// server is named, so that on a Wayland desktop the windows go through
// XWayland and keep their placement and the window manager's title bar;
// Wayland itself serves where no X server is named, or the one named is
// gone. Wayland is left out where no compositor can be reached at all (no
// absolute XDG_RUNTIME_DIR and no absolute WAYLAND_DISPLAY): the Wayland
// library would only print a line of its own before the program's.
//   QT_QPA_PLATFORM=offscreen                 -> "offscreen"
//   DISPLAY=:0 WAYLAND_DISPLAY=wl-0           -> "xcb;wayland"
//   WAYLAND_DISPLAY=wl-0 only, or none        -> "wayland;xcb"
//   no XDG_RUNTIME_DIR, WAYLAND_DISPLAY=wl-0  -> "xcb"
QByteArray PlatformsToTry(const DisplayEnvironment& environment);

// A platform Qt tried and could not open.
struct TriedPlatform {
  QString name;
  bool installed = true;  // false: Qt found no plugin of that name
};

// The one line printed when no platform opened, naming what was tried; when
// Qt named nothing, what PlatformsToTry() chose.
//   {xcb, wayland}, DISPLAY=:9 -> "talvira: no se puede abrir la pantalla:
//     xcb (DISPLAY=:9), wayland (WAYLAND_DISPLAY sin definir)", on one line
//   {nonesuch, not installed} -> "talvira: no se puede abrir la pantalla:
//     nonesuch (no instalada)"
QString NoDisplayMessage(const QList<TriedPlatform>& tried, const DisplayEnvironment& environment);

}  // namespace talvira
