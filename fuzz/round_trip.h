// Reading back a text that number formatting wrote. The text holds x rounded
// to 15 significant digits, so it reads as the double nearest that decimal
// (within the one step that extended arithmetic may add), and that double
// formats to the very same text: formatting and reading meet in a fixed point
// after one round. The one exception is the largest magnitude, whose 15 digits
// "1.79769313486232E308" lie beyond the double range: that text overflows.
#pragma once

#include <string_view>

#include "core/number_format.h"

namespace talvira::fuzz {

// Checks the round trip of a text written with `format`; `origin` names the
// input in a failure report.
void RequireRoundTrip(std::string_view formatted, NumberFormat format, std::string_view origin);

}  // namespace talvira::fuzz
