// Number reading done a second way, on the x87 unit itself through long
// double: the digits accumulate with a rounding after each step, the powers of
// ten are the nearest extended values (strtold), the scaling takes the same
// one to three rounded steps, and the result is rounded once to double. The
// rules fix every one of these roundings, so the core must agree bit for bit.
#pragma once

#include <string_view>

#include "fuzz/read_outcome.h"

namespace talvira::fuzz {

ReadOutcome X87Reading(std::string_view text, char separator);

}  // namespace talvira::fuzz
