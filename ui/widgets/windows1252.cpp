#include "ui/widgets/windows1252.h"

#include <QList>
#include <array>
#include <cstddef>

namespace talvira {
namespace {

// Characters of the bytes 0x80-0x9F; the rest of the code page is Latin-1.
// The undefined bytes keep their own code.
constexpr std::array<char16_t, 32> kHighControls = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

constexpr char32_t kFirstHigh = 0x80;
constexpr char32_t kLastHigh = 0x9F;
constexpr char32_t kLastByte = 0xFF;

char ByteOf(char32_t character) {
  if (character <= kLastByte && (character < kFirstHigh || character > kLastHigh)) {
    return static_cast<char>(static_cast<unsigned char>(character));
  }
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == character) {
      return static_cast<char>(static_cast<unsigned char>(kFirstHigh + i));
    }
  }
  return kUnrepresentableByte;
}

}  // namespace

std::string ToWindows1252(QStringView text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (const char32_t character : text.toUcs4()) {
    bytes.push_back(ByteOf(character));
  }
  return bytes;
}

QString FromWindows1252(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (const char byte : bytes) {
    const auto code = static_cast<unsigned char>(byte);
    if (code >= kFirstHigh && code <= kLastHigh) {
      text.append(QChar(kHighControls[code - kFirstHigh]));
    } else {
      text.append(QChar(static_cast<char16_t>(code)));
    }
  }
  return text;
}

}  // namespace talvira
