// Scaling by powers of ten with the three rounded tables of the number rules:
// P(0..31), P(32..480) in steps of 32 and P(512..4608) in steps of 512, each
// the extended value nearest to 10^j; exact for j up to 27, so that P(3) is
// 1000 exactly while P(28) is 10^28 rounded to 64 bits.
#pragma once

#include "core/extended.h"

namespace talvira {

// y × 10^n (n > 0) or y / 10^n (n < 0) with up to three rounded operations:
// P(k mod 32), then P(32 × ((k div 32) mod 16)) if not zero, then
// P(512 × (k div 512)) if not zero, for k = |n|. For n <= -5120 the result is
// zero, signed like y, with no operation and no flag. The flags are those of
// all the operations together.
// ScaleByPowerOfTen(3, 2) is 300 with no flag (3 × P(2)); (1, -1) is 0.1
// rounded, kInexact; (1, 4933) is an infinity, kOverflow | kInexact.
// For n >= 5120, beyond the tables, any non-zero finite y overflows.
Rounded<Extended> ScaleByPowerOfTen(Extended y, int n);

}  // namespace talvira
