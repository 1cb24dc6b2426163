/*
 * Splits the power into table factors and applies them from the smallest up, each result feeding
 * the next step. Flags are ORed along the way, so a fault in an early step still shows in the
 * final result.
 */
#include "core/power_of_ten.h"

namespace talvira {
namespace {

#include "core/power_of_ten_tables.inc"

constexpr int kFiveTwelvesCount = 10;
constexpr unsigned kVanishingExponent = 5120;

void Accumulate(Rounded<Extended>& total, const Rounded<Extended>& step) {
  total.value = step.value;
  total.flags |= step.flags;
}

}  // namespace

Rounded<Extended> ScaleByPowerOfTen(Extended y, int n) {
  if (n == 0) {
    return {y, {}};
  }
  const bool dividing = n < 0;
  // Negating after the cast keeps the lowest int defined, where -n would overflow.
  const unsigned k = dividing ? 0U - static_cast<unsigned>(n) : static_cast<unsigned>(n);
  if (dividing && k >= kVanishingExponent) {
    return {Extended::FromParts(y.negative(), 0, 0), {}};
  }
  const auto step = dividing ? &Divide : &Multiply;

  // For n = -700, k is 700: divide by P(28), then P(160) since 21 % 16 is 5, then P(512).
  Rounded<Extended> result = step(y, kPowersOfTenUnits[k % 32]);
  if (const unsigned middle = (k / 32) % 16; middle != 0) {
    Accumulate(result, step(result.value, kPowersOfTenThirtyTwos[middle]));
  }
  if (const unsigned high = k / 512; high != 0) {
    if (high < kFiveTwelvesCount) {
      Accumulate(result, step(result.value, kPowersOfTenFiveTwelves[high]));
    } else {
      // Beyond the tables: three factors of 10^4608 overflow any non-zero
      // finite value, which is all that so large a power can give.
      for (int i = 0; i < 3; ++i) {
        Accumulate(result, step(result.value, kPowersOfTenFiveTwelves[kFiveTwelvesCount - 1]));
      }
    }
  }
  return result;
}

}  // namespace talvira
