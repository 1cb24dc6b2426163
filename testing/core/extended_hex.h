// Extended values as their raw fields, so that a failing comparison shows
// every bit: "+3FFF:8000000000000000" is 1.
#pragma once

#include <iomanip>
#include <sstream>
#include <string>

#include "core/extended.h"

namespace talvira::testing {

inline std::string Hex(Extended x) {
  std::ostringstream out;
  out << (x.negative() ? '-' : '+') << std::hex << std::uppercase << std::setfill('0')
      << std::setw(4) << x.biased_exponent() << ':' << std::setw(16) << x.significand();
  return out.str();
}

}  // namespace talvira::testing
