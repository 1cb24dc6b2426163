// The converter works on Windows-1252 bytes; the page holds Unicode, which
// crosses into the module as UTF-8. These two functions are the only
// crossing between them, with the desktop's rules.
#pragma once

#include <string>
#include <string_view>

namespace talvira::web {

// One byte per character, kUnrepresentableByte (core/windows1252.h) for one
// the code page lacks; a byte sequence that is no UTF-8 character (as a lone
// surrogate arrives) is one unrepresentable character.
//   "1/72" -> "1/72", "válido" -> "v\xE1lido", "€" -> "\x80", "Ж" -> "\x81"
std::string Utf8ToWindows1252(std::string_view utf8);

// Every byte has a character; the five undefined bytes give the C1 control
// of the same code (0x81 -> U+0081), as Windows does.
std::string Windows1252ToUtf8(std::string_view bytes);

}  // namespace talvira::web
