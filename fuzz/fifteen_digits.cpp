#include "fuzz/fifteen_digits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace talvira::fuzz {
namespace {

constexpr int kKeptDigits = 15;
// The 16th to 18th digits, in units of the 18th: 500 is the midpoint. The
// 18 digits that formatting works from may differ from the correctly rounded
// ones printed here by one unit, so 499 and 500 may go either way.
constexpr int kHighestTailDown = 500;
constexpr int kLowestTailUp = 499;

FormattedNumber Trimmed(bool negative, std::string digits, int exponent) {
  while (!digits.empty() && digits.back() == '0') {
    digits.pop_back();
  }
  return {negative, std::move(digits), exponent};
}

FormattedNumber RoundedUp(bool negative, std::string digits, int exponent) {
  int at = static_cast<int>(digits.size()) - 1;
  while (at >= 0 && digits[static_cast<std::size_t>(at)] == '9') {
    digits[static_cast<std::size_t>(at)] = '0';
    --at;
  }
  if (at < 0) {
    return {negative, "1", exponent + 1};
  }
  ++digits[static_cast<std::size_t>(at)];
  return Trimmed(negative, std::move(digits), exponent);
}

}  // namespace

std::vector<FormattedNumber> FifteenDigitCandidates(double x) {
  // "d.ddddddddddddddddde+ppp": 18 significant digits, correctly rounded.
  char printed[40];
  std::snprintf(printed, sizeof printed, "%.17e", std::fabs(x));
  const std::string text = printed;
  const std::string digits = text.substr(0, 1) + text.substr(2, 17);
  const int exponent = std::atoi(text.c_str() + text.find('e') + 1) + 1;
  const bool negative = std::signbit(x);

  const std::string kept = digits.substr(0, kKeptDigits);
  const int tail = std::atoi(digits.substr(kKeptDigits).c_str());
  std::vector<FormattedNumber> candidates;
  if (tail <= kHighestTailDown) {
    candidates.push_back(Trimmed(negative, kept, exponent));
  }
  if (tail >= kLowestTailUp) {
    candidates.push_back(RoundedUp(negative, kept, exponent));
  }
  return candidates;
}

}  // namespace talvira::fuzz
