#include "core/decimal_exponent.h"

#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>

#include "core/bit_cast.h"

namespace talvira {
namespace {

constexpr int kFirstPower = -324;
constexpr int kLastPower = 308;

// For k from kFirstPower, the bits of the smallest double >= 10^k. For a
// double x, x >= 10^k exactly when x >= that double, and positive doubles
// order like their bits, so the comparisons below are exact.
constexpr std::array<std::uint64_t, kLastPower - kFirstPower + 1> kSmallestAtLeast = {
#include "core/decimal_exponent_table.inc"
};

constexpr std::uint64_t Threshold(int k) {
  return kSmallestAtLeast[static_cast<std::size_t>(k - kFirstPower)];
}

}  // namespace

int DecimalExponent(double x) {
  assert(std::isfinite(x) && x != 0.0);
  const std::uint64_t bits = BitCast<std::uint64_t>(x) & ~(std::uint64_t{1} << 63);
  // floor(log10(2) * binary exponent) is the power of ten at or one below the
  // answer for normal numbers; the two loops settle it (and subnormals).
  const int binary_exponent = static_cast<int>(bits >> 52) - 1023;
  int k = (binary_exponent * 78913) >> 18;
  if (k < kFirstPower) {
    k = kFirstPower;
  }
  while (k < kLastPower && bits >= Threshold(k + 1)) {
    ++k;
  }
  while (k > kFirstPower && bits < Threshold(k)) {
    --k;
  }
  return k + 1;
}

}  // namespace talvira
