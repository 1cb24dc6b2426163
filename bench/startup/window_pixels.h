// Reads a window's pixels back from the X server: to tell a real first paint
// from the server's background fill or a blank flush, and to keep a picture
// of what the user saw at that moment.
#pragma once

#include <X11/Xlib.h>

#include <string>

namespace startup {

// True when the visible window shows at least two colours. False when it is
// not viewable, cannot be read, or is one flat colour.
bool HasMoreThanOneColour(Display* display, Window window);

// Writes the visible window as a binary PPM; throws ProbeError.
void WriteSnapshot(Display* display, Window window, const std::string& path);

}  // namespace startup
