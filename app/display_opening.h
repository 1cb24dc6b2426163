// Opening the display: which of Qt's platforms to try when the user has
// chosen none, and one plain line instead of Qt's abort when none opens.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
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

// A platform Qt tried and could not open, as its warnings name it.
struct TriedPlatform {
  QString name;
  bool installed = true;  // false: Qt found no plugin of that name
};

// The one line printed when no platform opened, naming what was tried.
//   {xcb, wayland}, DISPLAY=:9 -> "talvira: no se puede abrir la pantalla:
//     xcb (DISPLAY=:9), wayland (WAYLAND_DISPLAY sin definir)", on one line
//   {nonesuch, not installed} -> "talvira: no se puede abrir la pantalla:
//     nonesuch (no instalada)"
QString NoDisplayMessage(const QList<TriedPlatform>& tried, const DisplayEnvironment& environment);

// The platform Qt names in one of its warnings while it starts, if any:
//   "Could not find the Qt platform plugin \"nonesuch\" in \"\"" -> nonesuch, not installed
//   "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found." -> xcb
std::optional<TriedPlatform> PlatformNamedIn(const QString& warning);

// Lives across the construction of the application object. While it does,
// QT_QPA_PLATFORM holds PlatformsToTry() (only for this process: it is
// restored before any child could inherit it), Qt's messages are held back,
// and Qt's fatal "no platform plugin could be initialized" becomes
// NoDisplayMessage() on stderr and exit status 1. Opened() (or the
// destructor) restores the environment and the message handler and passes
// the held messages on.
class DisplayOpening {
 public:
  DisplayOpening();
  ~DisplayOpening();
  DisplayOpening(const DisplayOpening&) = delete;
  DisplayOpening& operator=(const DisplayOpening&) = delete;

  void Opened();
};

}  // namespace talvira
