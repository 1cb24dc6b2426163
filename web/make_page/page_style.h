// The page's stylesheet of the windows' places and sizes, written from the
// windows' design: every control where the desktop window puts it, at the
// window's own width and above on a screen that is pointed at. Below that
// width, and on a screen that is only touched (a tablet), the page lays
// itself out by talvira.css's touch layout alone.
#pragma once

#include <string>

namespace talvira::web {

// The media condition under which the page is the window as designed: the
// complement of the touch layout's "(max-width: 595.98px), (hover: none)
// and (pointer: coarse)", written without "not" and "or" so that a browser
// that predates them still shows the window.
inline constexpr const char* kDesignedWidth =
    "(min-width: 596px) and (hover: hover), (min-width: 596px) and (pointer: fine), "
    "(min-width: 596px) and (pointer: none)";

std::string WindowStyle();

}  // namespace talvira::web
