#include "fuzz/x87_reading.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace talvira::fuzz {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the reference needs long double to be the x87 extended format");

constexpr int kExponentStop = 500;
constexpr int kZeroFromPower = 5120;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

long double NearestPowerOfTen(int j) {
  char text[16];
  std::snprintf(text, sizeof text, "1e%d", j);
  return std::strtold(text, nullptr);
}

long double Scaled(long double y, int n) {
  if (n == 0) {
    return y;
  }
  const int k = n < 0 ? -n : n;
  if (n < 0 && k >= kZeroFromPower) {
    return 0.0L;
  }
  const auto step = [&](int j) { y = n > 0 ? y * NearestPowerOfTen(j) : y / NearestPowerOfTen(j); };
  step(k % 32);
  if ((k / 32) % 16 != 0) {
    step(32 * ((k / 32) % 16));
  }
  if (k / 512 != 0) {
    step(512 * (k / 512));
  }
  return y;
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
    exponent = exponent_negative ? -exponent : exponent;
  }
  while (at < end && text[at] == ' ') {
    ++at;
  }
  if (at != end || std::isinf(value)) {
    return NotANumber(text);
  }
  value = Scaled(value, exponent - fraction_digits);
  if (std::isinf(value)) {
    return NotANumber(text);
  }
  const double rounded = static_cast<double>(negative ? -value : value);
  if (std::isinf(rounded)) {
    return {ReadOutcome::Kind::kOverflow, 0.0, "Floating point overflow"};
  }
  return {ReadOutcome::Kind::kNumber, rounded, {}};
}

}  // namespace talvira::fuzz
