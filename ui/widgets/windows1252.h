// The converter works on Windows-1252 bytes; the widgets hold Unicode. These
// two functions are the only crossing between them.
#pragma once

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

#include "core/windows1252.h"

namespace talvira {

// One byte per character (a surrogate pair is one character), with
// kUnrepresentableByte for a character the code page lacks:
//   "1/72" -> "1/72", "válido" -> "v\xE1lido", "€" -> "\x80", "Ж" -> "\x81"
std::string ToWindows1252(QStringView text);

// Every byte has a character; the five undefined bytes give the C1 control
// of the same code (0x81 -> U+0081), as Windows does.
//   "v\xE1lido" -> "válido", "\x80" -> "€"
QString FromWindows1252(std::string_view bytes);

}  // namespace talvira
