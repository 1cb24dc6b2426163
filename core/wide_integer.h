// 128-bit unsigned integers as two halves, for the exact products and
// quotients of the extended arithmetic. The compiler's 128-bit type is used in
// exactly two places, the full product and the wide quotient, so a compiler
// without it needs only those two replaced.
#pragma once

#include <bit>
#include <cassert>
#include <cstdint>

namespace talvira {

struct Wide {
  std::uint64_t hi;
  std::uint64_t lo;
};

__extension__ typedef unsigned __int128 NativeUint128;

inline Wide MultiplyFull(std::uint64_t a, std::uint64_t b) {
  const NativeUint128 product = NativeUint128{a} * b;
  return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
}

struct QuotientRemainder {
  std::uint64_t quotient;
  std::uint64_t remainder;
};

// hi:lo divided by divisor; needs hi < divisor so that the quotient fits.
// On x86-64 that is the one instruction the library's general 128-bit
// division would only reach after several tests.
inline QuotientRemainder DivideWide(std::uint64_t hi, std::uint64_t lo, std::uint64_t divisor) {
  assert(hi < divisor);
#if defined(__x86_64__) && defined(__GNUC__)
  std::uint64_t quotient = 0;
  std::uint64_t remainder = 0;
  asm("divq %4" : "=a"(quotient), "=d"(remainder) : "a"(lo), "d"(hi), "rm"(divisor) : "cc");
  return {quotient, remainder};
#else
  const NativeUint128 dividend = (NativeUint128{hi} << 64) | lo;
  return {static_cast<std::uint64_t>(dividend / divisor),
          static_cast<std::uint64_t>(dividend % divisor)};
#endif
}

// Shifts right, ORing every bit shifted out into the lowest bit so that the
// rounding still sees that something non-zero was there.
inline Wide ShiftRightJamming(Wide x, int count) {
  if (count == 0) {
    return x;
  }
  if (count < 64) {
    const std::uint64_t lost = x.lo << (64 - count);
    return {x.hi >> count, (x.hi << (64 - count)) | (x.lo >> count) | (lost != 0 ? 1U : 0U)};
  }
  if (count < 128) {
    const std::uint64_t lost = (count == 64 ? 0 : x.hi << (128 - count)) | x.lo;
    return {0, (count == 64 ? x.hi : x.hi >> (count - 64)) | (lost != 0 ? 1U : 0U)};
  }
  return {0, (x.hi | x.lo) != 0 ? 1U : 0U};
}

inline Wide ShiftLeft(Wide x, int count) {
  if (count == 0) {
    return x;
  }
  if (count < 64) {
    return {(x.hi << count) | (x.lo >> (64 - count)), x.lo << count};
  }
  if (count < 128) {
    return {x.lo << (count - 64), 0};
  }
  return {0, 0};
}

inline int CountLeadingZeros(Wide x) {
  return x.hi != 0 ? std::countl_zero(x.hi) : 64 + std::countl_zero(x.lo);
}

}  // namespace talvira
