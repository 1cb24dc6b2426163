/*
 * Reads the text once from left to right with one index: sign, integer digits, separator and
 * fraction, exponent, end of text. Once that shape holds, it checks that the notation suits the
 * size of the value and brings both notations to the same form. The first broken rule returns its
 * wording with a default number, so the number counts only when ok() holds.
 */
#include "fuzz/formatted_number.h"

#include <cstddef>

namespace talvira::fuzz {
namespace {

constexpr std::size_t kMaxLength = 22;
constexpr std::size_t kMaxDigits = 15;
constexpr int kLowestFixedExponent = -3;
constexpr int kHighestFixedExponent = 15;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Moves `at` past the digits found; with none it stays put and the result is empty, which the
// caller can take as a missing part.
std::string_view DigitRun(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && IsDigit(text[at])) {
    ++at;
  }
  return text.substr(start, at - start);
}

FormatCheck Broken(std::string rule) {
  return {{}, std::move(rule)};
}

}  // namespace

FormatCheck CheckFormatted(std::string_view text, char separator) {
  if (text.empty()) {
    return Broken("empty text");
  }
  if (text.size() > kMaxLength) {
    return Broken("more than 22 characters");
  }
  if (text == "0") {
    return {};
  }
  FormattedNumber number;
  std::size_t at = 0;
  number.negative = text[0] == '-';
  if (number.negative) {
    ++at;
  }
  const std::string_view integer = DigitRun(text, at);
  if (integer.empty()) {
    return Broken("no digit before the separator, or a stray sign");
  }
  std::string_view fraction;
  if (at < text.size() && text[at] == separator) {
    ++at;
    fraction = DigitRun(text, at);
    if (fraction.empty()) {
      return Broken("bare separator");
    }
    if (fraction.back() == '0') {
      return Broken("trailing zero after the separator");
    }
  }
  bool scientific = false;
  bool exponent_negative = false;
  std::string_view exponent_digits;
  if (at < text.size() && text[at] == 'E') {
    scientific = true;
    ++at;
    if (at < text.size() && text[at] == '-') {
      exponent_negative = true;
      ++at;
    }
    exponent_digits = DigitRun(text, at);
    if (exponent_digits.empty()) {
      return Broken("exponent without digits");
    }
    if (exponent_digits[0] == '0') {
      return Broken("leading zero in the exponent");
    }
    // Three digits at most also keep `power` below 1000, so the sum cannot overflow.
    if (exponent_digits.size() > 3) {
      return Broken("exponent beyond the double range");
    }
  }
  if (at != text.size()) {
    return Broken("character out of place (blank, '+', or other)");
  }

  if (integer.size() > 1 && integer[0] == '0') {
    return Broken("leading zero");
  }
  if (integer == "0") {
    if (scientific) {
      return Broken("scientific notation with a zero first digit");
    }
    if (fraction.empty()) {
      return Broken("zero written with a sign");
    }
    // The fraction is not empty and does not end in 0, so a non-zero digit is found. "0.0001" has
    // three zeros and passes with exponent -3; "0.00001" has four and is refused.
    const std::size_t zeros = fraction.find_first_not_of('0');
    if (static_cast<int>(zeros) > -kLowestFixedExponent) {
      return Broken("fixed notation below 1E-4");
    }
    number.digits = std::string(fraction.substr(zeros));
    number.exponent = -static_cast<int>(zeros);
  } else if (scientific) {
    if (integer.size() != 1) {
      return Broken("more than one digit before the separator in scientific notation");
    }
    int power = 0;
    for (const char digit : exponent_digits) {
      power = power * 10 + (digit - '0');
    }
    // One digit before the separator makes d.ddd x 10^p equal to 0.dddd x 10^(p+1), hence the 1:
    // "1.5E-7" gives -6. Powers -4 to 14 therefore belong to fixed notation.
    number.exponent = (exponent_negative ? -power : power) + 1;
    if (number.exponent >= kLowestFixedExponent && number.exponent <= kHighestFixedExponent) {
      return Broken("scientific notation where fixed notation applies");
    }
    if (number.exponent > 309 || number.exponent < -323) {
      return Broken("exponent beyond the double range");
    }
    number.digits = std::string(integer) + std::string(fraction);
  } else {
    number.exponent = static_cast<int>(integer.size());
    if (number.exponent > kHighestFixedExponent) {
      return Broken("fixed notation at or above 1E15");
    }
    number.digits = std::string(integer) + std::string(fraction);
    // "1200" keeps its size in the exponent, 4, and is left with the digits "12". The first digit
    // is not 0 here, so the loop stops before the string is empty.
    while (number.digits.back() == '0') {
      number.digits.pop_back();
    }
  }
  if (number.digits.size() > kMaxDigits) {
    return Broken("more than 15 significant digits");
  }
  return {number, {}};
}

}  // namespace talvira::fuzz
