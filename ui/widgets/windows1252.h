// The converter works on Windows-1252 bytes; the widgets hold Unicode. These
// two functions are the only crossing between them.
#pragma once

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

namespace talvira {

// Stands for every character that Windows-1252 cannot hold. It is one of the
// five bytes the code page leaves undefined, so it is no digit, sign, blank,
// separator, exponent letter or "?" and never changes which rule applies:
// "Ж" must not become "?" (which would ask for the other calculation mode).
inline constexpr char kUnrepresentableByte = '\x81';

// One byte per character (a surrogate pair is one character):
//   "1/72" -> "1/72", "válido" -> "v\xE1lido", "€" -> "\x80", "Ж" -> "\x81"
std::string ToWindows1252(QStringView text);

// Every byte has a character; the five undefined bytes give the C1 control
// of the same code (0x81 -> U+0081), as Windows does.
//   "v\xE1lido" -> "válido", "\x80" -> "€"
QString FromWindows1252(std::string_view bytes);

}  // namespace talvira
