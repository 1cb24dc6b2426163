// Places and sizes of a window's design, in pixels at 100 %: plain figures
// that the desktop windows and the web page both read.
#pragma once

#include <string_view>

namespace talvira::design {

struct Point {
  int left = 0;
  int top = 0;
};

struct Size {
  int width = 0;
  int height = 0;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// A picture shown at its own size from the control's top left: `file` is the
// picture's name without its extension, `size` the picture's own.
struct Picture {
  std::string_view name;
  Rect place;
  std::string_view file;
  Size size;
};

// A push button; `glyph` names its picture, or is empty for a text alone.
struct Button {
  std::string_view name;
  Rect place;
  std::string_view caption;
  std::string_view glyph;
};

// The fonts a text of the windows is written in.
enum class Font {
  kWindow,   // the 11-pixel window font
  kCaption,  // the window font in bold
  kHeading,  // 13 pixels, bold
  kNote,     // the window font in bold, in a dialog
  kTitle,    // Arial, 27 pixels, bold
};

// Where a text that is a link leads; its text is then the address itself.
enum class Link { kNone, kMail, kWeb };

// A text on one line, as large as its text, with its top left at `place`.
struct Text {
  std::string_view name;
  Point place;
  std::string_view text;
  Font font = Font::kWindow;
  Link link = Link::kNone;
};

}  // namespace talvira::design
