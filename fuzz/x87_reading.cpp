/*
 * Scans blanks, sign, mantissa, exponent and trailing blanks with one index, then scales and
 * rounds. Whatever the scan leaves over makes the whole text a conversion error.
 */
#include "fuzz/x87_reading.h"

#include <cmath>
#include <limits>
#include <string>

#include "talvira/testing/x87_number_rules.h"

namespace talvira::fuzz {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the reference needs long double to be the x87 extended format");

// Exponent digits are taken while the exponent is below this. "1E4999" is read whole, but "1E5000"
// stops at 500 and its last 0 is left over, so the text is no number.
constexpr int kExponentStop = 500;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

ReadOutcome NotANumber(std::string_view text) {
  return {ReadOutcome::Kind::kConvertError, 0.0,
          "'" + std::string(text) + "' is not a valid floating point value"};
}

}  // namespace

ReadOutcome X87Reading(std::string_view text, char separator) {
  std::size_t at = 0;
  const std::size_t end = text.size();
  while (at < end && text[at] == ' ') {
    ++at;
  }
  bool negative = false;
  if (at < end && (text[at] == '+' || text[at] == '-')) {
    negative = text[at] == '-';
    ++at;
  }
  long double value = 0.0L;
  int fraction_digits = 0;
  bool mantissa = false;
  bool after_separator = false;
  while (at < end && (IsDigit(text[at]) || (text[at] == separator && !after_separator))) {
    // A separator alone counts as a mantissa, with the value 0. A second separator ends the loop
    // and is left over.
    mantissa = true;
    if (text[at] == separator) {
      after_separator = true;
    } else {
      value = value * 10.0L + static_cast<long double>(text[at] - '0');
      fraction_digits += after_separator ? 1 : 0;
    }
    ++at;
  }
  if (!mantissa) {
    return NotANumber(text);
  }
  int exponent = 0;
  if (at < end && (text[at] == 'E' || text[at] == 'e')) {
    ++at;
    bool exponent_negative = false;
    if (at < end && (text[at] == '+' || text[at] == '-')) {
      exponent_negative = text[at] == '-';
      ++at;
    }
    while (at < end && IsDigit(text[at]) && exponent < kExponentStop) {
      exponent = exponent * 10 + (text[at] - '0');
      ++at;
    }
    // An exponent mark without digits leaves 0 here, so "1E" reads as 1.
    exponent = exponent_negative ? -exponent : exponent;
  }
  while (at < end && text[at] == ' ') {
    ++at;
  }
  if (at != end || std::isinf(value)) {
    return NotANumber(text);
  }
  // The digits were gathered as a whole number, so the fraction digits come off the exponent:
  // "1.25E3" is 125 with 3 - 2 = 1, giving 1250.
  value = testing::x87::Scale(value, exponent - fraction_digits);
  if (std::isinf(value)) {
    return NotANumber(text);
  }
  const double rounded = static_cast<double>(negative ? -value : value);
  // A value too large for long double was a conversion error above; one that only a double cannot
  // hold, such as 1E400, is an overflow.
  if (std::isinf(rounded)) {
    return {ReadOutcome::Kind::kOverflow, 0.0, "Floating point overflow"};
  }
  return {ReadOutcome::Kind::kNumber, rounded, {}};
}

}  // namespace talvira::fuzz
