// The page's stylesheet of the windows' places and sizes, written from the
// windows' design: every control where the desktop window puts it, at the
// window's own width and above. Below that width the page lays itself out
// by talvira.css alone.
#pragma once

#include <string>

namespace talvira::web {

// The media condition under which the page is the window as designed.
inline constexpr const char* kDesignedWidth = "(min-width: 596px)";

std::string WindowStyle();

}  // namespace talvira::web
