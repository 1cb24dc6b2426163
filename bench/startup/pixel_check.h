// Reads a window's pixels back from the X server to tell a real first paint
// from the server's background fill or a blank flush.
#pragma once

#include <X11/Xlib.h>

namespace startup {

// True when the visible window shows at least two colours. False when it is
// not viewable, cannot be read, or is one flat colour.
bool HasMoreThanOneColour(Display* display, Window window);

}  // namespace startup
