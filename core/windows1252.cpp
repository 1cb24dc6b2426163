#include "core/windows1252.h"

#include <array>
#include <cstddef>

namespace talvira {
namespace {

// The characters of the bytes 0x80-0x9F; the rest of the code page is
// Latin-1. The undefined bytes keep their own code.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char32_t kFirstHigh = 0x80;
constexpr char32_t kLastHigh = 0x9F;
constexpr char32_t kLastByte = 0xFF;

}  // namespace

char Windows1252Byte(char32_t character) {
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

char32_t Windows1252Character(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  if (code >= kFirstHigh && code <= kLastHigh) {
    return kHighControls[code - kFirstHigh];
  }
  return code;
}

}  // namespace talvira
