// Scaling by powers of ten with the three rounded tables of the number rules:
// P(0..31), P(32..480) in steps of 32 and P(512..4608) in steps of 512, each
// the extended value nearest to 10^j.
#pragma once

#include "core/extended.h"

namespace talvira {

// P(j) for a j held by one of the tables; exact for j up to 27.
Extended PowerOfTen(int j);

// y × 10^n (n > 0) or y / 10^n (n < 0) with up to three rounded operations:
// P(k mod 32), then P(32 × ((k div 32) mod 16)) if not zero, then
// P(512 × (k div 512)) if not zero, for k = |n|. For n <= -5120 the result is
// zero. The flags are those of all the operations together.
Rounded<Extended> ScaleByPowerOfTen(Extended y, int n);

}  // namespace talvira
