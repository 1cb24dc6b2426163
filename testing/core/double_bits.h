// The bits of a double, for comparisons that tell -0 from +0 and a NaN from
// another: Bits(1.0) is 0x3FF0000000000000, FromBits(0x8000000000000000) is -0.
#pragma once

#include <cstdint>

#include "core/bit_cast.h"

namespace talvira::testing {

inline std::uint64_t Bits(double x) {
  return BitCast<std::uint64_t>(x);
}

inline double FromBits(std::uint64_t bits) {
  return BitCast<double>(bits);
}

}  // namespace talvira::testing
