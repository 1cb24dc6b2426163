#include "ui/widgets/windows1252.h"

#include <QList>
#include <cstddef>

namespace talvira {

std::string ToWindows1252(QStringView text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (const char32_t character : text.toUcs4()) {
    bytes.push_back(Windows1252Byte(character));
  }
  return bytes;
}

QString FromWindows1252(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (const char byte : bytes) {
    // Every character of the code page is in the Basic Multilingual Plane.
    text.append(QChar(static_cast<char16_t>(Windows1252Character(byte))));
  }
  return text;
}

}  // namespace talvira
