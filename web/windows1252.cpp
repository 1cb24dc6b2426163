#include "web/windows1252.h"

#include <array>
#include <cstdint>

namespace talvira::web {
namespace {

// The characters of the bytes 0x80 to 0x9F; the undefined five are their
// own C1 controls.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CharacterOf(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) {
    return kHighControls[byte - 0x80U];
  }
  return byte;
}

// The next character of `utf8` from `at`, moving `at` past it. A byte that
// starts no whole sequence is taken alone, as a character no code page has.
char32_t NextCharacter(std::string_view utf8, std::size_t& at) {
  constexpr char32_t kNone = 0xFFFFFFFF;
  const auto lead = static_cast<unsigned char>(utf8[at++]);
  if (lead < 0x80) {
    return lead;
  }
  int length = 0;
  char32_t character = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 1;
    character = lead & 0x1FU;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 2;
    character = lead & 0x0FU;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 3;
    character = lead & 0x07U;
  } else {
    return kNone;
  }
  for (int i = 0; i < length; ++i) {
    if (at >= utf8.size() || (static_cast<unsigned char>(utf8[at]) & 0xC0) != 0x80) {
      return kNone;
    }
    character = (character << 6) | (static_cast<unsigned char>(utf8[at++]) & 0x3FU);
  }
  return character;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

char ToWindows1252Byte(char32_t character) {
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
    return static_cast<char>(character);
  }
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == character) {
      return static_cast<char>(0x80 + i);
    }
  }
  return kUnrepresentableByte;
}

std::string Utf8ToWindows1252(std::string_view utf8) {
  std::string bytes;
  std::size_t at = 0;
  while (at < utf8.size()) {
    bytes += ToWindows1252Byte(NextCharacter(utf8, at));
  }
  return bytes;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string utf8;
  for (const char byte : bytes) {
    AppendUtf8(utf8, CharacterOf(static_cast<unsigned char>(byte)));
  }
  return utf8;
}

}  // namespace talvira::web
