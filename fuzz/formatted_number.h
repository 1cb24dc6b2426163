// Takes apart a text written by number formatting and checks it against the
// rules of that format: "-" only for a negative value, no blank, no "+", no
// bare separator, no trailing zero after it, at most 15 significant digits,
// fixed notation exactly for 1E-4 <= |x| < 1E15 (and zero), at most 22
// characters. "1.5E-7" is {false, "15", -6}; "0.0012" is {false, "12", -2}.
#pragma once

#include <string>
#include <string_view>

namespace talvira::fuzz {

struct FormattedNumber {
  bool negative = false;
  std::string digits;  // d1...dk without leading or trailing zeros; empty for "0"
  int exponent = 0;    // e with 10^(e-1) <= |value| < 10^e, i.e. value = 0.d1...dk x 10^e
};

struct FormatCheck {
  FormattedNumber number;
  std::string violation;  // empty when the text obeys the format

  bool ok() const { return violation.empty(); }
};

FormatCheck CheckFormatted(std::string_view text, char separator);

}  // namespace talvira::fuzz
