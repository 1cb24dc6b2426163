/*
 * Converts text between UTF-8 and Windows-1252 one character at a time, leaving the code page's
 * table to core/windows1252.h. Decoding shares an index with NextCharacter, which moves it at
 * least one byte per call, so malformed input cannot stall the loop.
 */
#include "web/windows1252.h"

#include <cstddef>

#include "core/windows1252.h"

namespace talvira::web {
namespace {

// The next character of `utf8` from `at`, moving `at` past it. A byte that
// starts no whole sequence is taken alone, as a character no code page has.
char32_t NextCharacter(std::string_view utf8, std::size_t& at) {
  // Lies above 0x1FFFFF, the most the bits of a four-byte sequence can build, so no decoded
  // character equals it.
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
    // The index stays on the byte that broke the sequence, which is read next as a lead: E2 82 41
    // gives one kNone, then "A".
    if (at >= utf8.size() || (static_cast<unsigned char>(utf8[at]) & 0xC0) != 0x80) {
      return kNone;
    }
    // E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
    character = (character << 6) | (static_cast<unsigned char>(utf8[at++]) & 0x3FU);
  }
  return character;
}

// Three bytes are the longest form written, so c must be below 0x10000; U+00E1 becomes C3 A1.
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

std::string Utf8ToWindows1252(std::string_view utf8) {
  std::string bytes;
  std::size_t at = 0;
  while (at < utf8.size()) {
    bytes += Windows1252Byte(NextCharacter(utf8, at));
  }
  return bytes;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string utf8;
  for (const char byte : bytes) {
    AppendUtf8(utf8, Windows1252Character(byte));
  }
  return utf8;
}

}  // namespace talvira::web
