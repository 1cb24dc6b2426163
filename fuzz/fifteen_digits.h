// An independent account of the 15 significant digits that number formatting
// must give for a double, taken from the exact decimal expansion that the C
// library prints. Number formatting first rounds to 18 digits in extended
// arithmetic and then decides on the 16th digit, so within one unit of the
// 18th digit of a midpoint either neighbour is right; elsewhere exactly one is.
#pragma once

#include <vector>

#include "fuzz/formatted_number.h"

namespace talvira::fuzz {

// For finite non-zero x: one or two candidates, each with the sign of x.
std::vector<FormattedNumber> FifteenDigitCandidates(double x);

}  // namespace talvira::fuzz
