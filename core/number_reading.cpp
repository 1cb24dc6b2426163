// Number and scale reading. The value is built in 80-bit extended arithmetic,
// one rounded operation at a time, so it is deliberately not the correctly
// rounded value of the text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/extended.h"
#include "core/faults.h"
#include "core/number_text.h"
#include "core/power_of_ten.h"

namespace talvira {
namespace {

// Exponent digits are read only until the exponent reaches this.
constexpr int kExponentLimit = 500;
// Any scale by 10^n with n at or below this gives zero; keeps n in an int.
constexpr std::int64_t kLowestScale = -6000;
// Below this, value × 10 + digit stays under 2^64: exact in the extended format.
constexpr std::uint64_t kExactAccumulationLimit = (UINT64_MAX - 9) / 10;

constexpr Extended kTen =
    Extended::FromParts(false, Extended::kExponentBias + 3, std::uint64_t{0xA} << 60);

struct NumberSyntax {
  bool negative = false;
  std::string_view integer_digits;
  std::string_view fraction_digits;
  int exponent = 0;
};

constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
constexpr unsigned DigitValue(char c) {
  return static_cast<unsigned>(c - '0');
}

// The syntax alone: false when the text is not a number.
bool ParseSyntax(std::string_view text, char separator, NumberSyntax& syntax) {
  const std::size_t end = text.size();
  std::size_t i = 0;
  while (i < end && text[i] == ' ') {
    ++i;
  }
  if (i < end && (text[i] == '+' || text[i] == '-')) {
    syntax.negative = text[i] == '-';
    ++i;
  }
  const std::size_t integer_begin = i;
  while (i < end && IsDigit(text[i])) {
    ++i;
  }
  syntax.integer_digits = text.substr(integer_begin, i - integer_begin);
  bool has_separator = false;
  if (i < end && text[i] == separator) {
    has_separator = true;
    const std::size_t fraction_begin = ++i;
    while (i < end && IsDigit(text[i])) {
      ++i;
    }
    syntax.fraction_digits = text.substr(fraction_begin, i - fraction_begin);
  }
  if (syntax.integer_digits.empty() && !has_separator) {
    return false;
  }
  if (i < end && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool exponent_negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
      exponent_negative = text[i] == '-';
      ++i;
    }
    int magnitude = 0;
    while (i < end && IsDigit(text[i]) && magnitude < kExponentLimit) {
      magnitude = magnitude * 10 + static_cast<int>(DigitValue(text[i]));
      ++i;
    }
    syntax.exponent = exponent_negative ? -magnitude : magnitude;
  }
  while (i < end && text[i] == ' ') {
    ++i;
  }
  return i == end;
}

// Appends digits to an accumulation that has left the exact integer range.
void AccumulateRounded(std::string_view digits, Rounded<Extended>& value) {
  for (const char digit : digits) {
    if (value.flags.Has(FloatFlags::kOverflow)) {
      return;  // already not a number; the rest cannot undo it
    }
    const Rounded<Extended> times_ten = Multiply(value.value, kTen);
    const Rounded<Extended> sum = Add(times_ten.value, Extended::FromInteger(DigitValue(digit)));
    value = {sum.value, value.flags | times_ten.flags | sum.flags};
  }
}

// value × 10 + digit over all mantissa digits, each operation rounded.
Rounded<Extended> AccumulateDigits(const NumberSyntax& syntax) {
  std::uint64_t exact = 0;
  std::size_t used = 0;
  const std::size_t total = syntax.integer_digits.size() + syntax.fraction_digits.size();
  while (used < total && exact <= kExactAccumulationLimit) {
    const std::size_t integer_count = syntax.integer_digits.size();
    const char digit = used < integer_count ? syntax.integer_digits[used]
                                            : syntax.fraction_digits[used - integer_count];
    exact = exact * 10 + DigitValue(digit);
    ++used;
  }
  Rounded<Extended> value{Extended::FromInteger(exact), FloatFlags()};
  if (used < syntax.integer_digits.size()) {
    AccumulateRounded(syntax.integer_digits.substr(used), value);
    AccumulateRounded(syntax.fraction_digits, value);
  } else if (used < total) {
    AccumulateRounded(syntax.fraction_digits.substr(used - syntax.integer_digits.size()), value);
  }
  return value;
}

int DecimalScale(const NumberSyntax& syntax) {
  const auto fraction_count = static_cast<std::int64_t>(syntax.fraction_digits.size());
  const std::int64_t scale = std::int64_t{syntax.exponent} - fraction_count;
  return static_cast<int>(scale < kLowestScale ? kLowestScale : scale);
}

}  // namespace

double ReadNumber(std::string_view text, NumberFormat format) {
  NumberSyntax syntax;
  if (!ParseSyntax(text, format.DecimalSeparator(), syntax)) {
    throw EConvertError(text);
  }
  Rounded<Extended> value = AccumulateDigits(syntax);
  const int scale = DecimalScale(syntax);
  if (scale != 0 && !value.flags.Has(FloatFlags::kOverflow)) {
    const Rounded<Extended> scaled = ScaleByPowerOfTen(value.value, scale);
    value = {scaled.value, value.flags | scaled.flags};
  }
  if (value.flags.Has(FloatFlags::kOverflow)) {
    throw EConvertError(text);
  }
  // Rounding to nearest is symmetric, so the sign can wait for the double:
  // -ToDouble(y) is ToDouble(-y), a zero included, flags and all.
  const Rounded<double> magnitude = ToDouble(value.value);
  if (magnitude.flags.Has(FloatFlags::kOverflow)) {
    throw EOverflow();
  }
  return syntax.negative ? -magnitude.value : magnitude.value;
}

double ReadScale(std::string_view text, NumberFormat format) {
  constexpr std::size_t kFirst = 2;
  constexpr std::size_t kMaxLength = 20;
  return ReadNumber(text.size() <= kFirst ? std::string_view() : text.substr(kFirst, kMaxLength),
                    format);
}

}  // namespace talvira
