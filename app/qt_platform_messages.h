// What Qt says while it looks for a platform, read from its own English
// texts. The texts are those of Qt 6.4 and 6.8 (Debian 12's and 13's Qt,
// where they were checked): Qt prints them untranslated, whatever the user's language. A Qt
// that words them otherwise turns the program's one line into Qt's abort,
// and the display tests, which run the built program without a display,
// fail.
#pragma once

#include <QString>
#include <optional>

#include "app/display_choice.h"

namespace talvira {

// The platform Qt names in one of its warnings while it starts, if any:
//   "Could not find the Qt platform plugin \"nonesuch\" in \"\"" -> nonesuch, not installed
//   "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found." -> xcb
std::optional<TriedPlatform> PlatformNamedIn(const QString& warning);

// Whether `warning` is one of those Qt gives about a platform it could not
// open, which say nothing once another platform has opened:
//   "could not connect to display :59" -> true
//   "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found." -> true
//   "Failed to create wl_display (No such file or directory)" -> true
//   "From 6.5.0, xcb-cursor0 or libxcb-cursor0 is needed to load the Qt xcb platform plugin." ->
//   true "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'" -> false
bool TellsOfAFailedPlatform(const QString& warning);

// Whether `fatal` is Qt's end when every platform it tried failed:
//   "This application failed to start because no Qt platform plugin could be
//   initialized. Reinstalling the application may fix this problem. ..." -> true
bool SaysNoPlatformOpened(const QString& fatal);

}  // namespace talvira
