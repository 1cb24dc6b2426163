// Number formatting: general format with 15 significant digits. The 18
// leading digits come from rounded power-of-ten factors and only the 16th of
// them decides the rounding, so this is not printf("%.15G").
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/decimal_exponent.h"
#include "core/extended.h"
#include "core/number_text.h"
#include "core/power_of_ten.h"

namespace talvira {
namespace {

constexpr int kLeadingDigits = 18;
constexpr int kSignificantDigits = 15;
constexpr std::uint64_t kPow14 = 100'000'000'000'000;
constexpr std::uint64_t kPow15 = 1'000'000'000'000'000;
constexpr std::uint64_t kPow17 = 100'000'000'000'000'000;
constexpr std::uint64_t kPow18 = 1'000'000'000'000'000'000;
// "-1.23456789012346E-100" is the longest text.
constexpr std::size_t kMaxLength = 22;

class TextBuffer {
 public:
  void Put(char c) { chars_[length_++] = c; }
  void Put(const char* first, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      Put(first[i]);
    }
  }
  void PutZeros(int count) {
    for (int i = 0; i < count; ++i) {
      Put('0');
    }
  }
  void PutDecimal(int value) {
    std::array<char, 8> reversed{};
    std::size_t count = 0;
    do {
      reversed[count++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value != 0);
    while (count > 0) {
      Put(reversed[--count]);
    }
  }
  std::string Text() const { return {chars_.data(), length_}; }

 private:
  std::array<char, kMaxLength + 2> chars_{};
  std::size_t length_ = 0;
};

struct SignificantDigits {
  std::array<char, kSignificantDigits> digits{};
  int count = 0;     // 1 to 15, the last not zero
  int exponent = 0;  // 10^(exponent-1) <= rounded magnitude < 10^exponent
};

// Steps 2 to 4 of formatting, for a finite non-zero x.
SignificantDigits Significant(double x) {
  SignificantDigits result;
  int exponent = DecimalExponent(x);
  const Extended magnitude = Extended::FromDouble(std::fabs(x));
  const Extended scaled = ScaleByPowerOfTen(magnitude, kLeadingDigits - exponent).value;
  std::uint64_t leading = IntegerMagnitude(RoundToInteger(scaled).value);
  if (leading == kPow18) {
    leading = kPow17;
    ++exponent;
  }
  std::uint64_t kept = leading / 1000;
  if ((leading / 100) % 10 >= 5) {
    ++kept;
    if (kept == kPow15) {
      kept = kPow14;
      ++exponent;
    }
  }
  for (int i = kSignificantDigits - 1; i >= 0; --i) {
    result.digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + kept % 10);
    kept /= 10;
  }
  result.count = kSignificantDigits;
  while (result.digits[static_cast<std::size_t>(result.count - 1)] == '0') {
    --result.count;
  }
  result.exponent = exponent;
  return result;
}

std::string NonFinite(double x) {
  if (std::isnan(x)) {
    return "NAN";
  }
  return x < 0 ? "-INF" : "INF";
}

}  // namespace

std::string FormatNumber(double x) {
  if (x == 0.0) {
    return "0";
  }
  if (!std::isfinite(x)) {
    return NonFinite(x);  // the arithmetic rules never let one through
  }
  const SignificantDigits s = Significant(x);
  const char separator = DecimalSeparator();
  const auto count = static_cast<std::size_t>(s.count);
  TextBuffer text;
  if (x < 0) {
    text.Put('-');
  }
  if (s.exponent >= 1 && s.exponent <= 15) {
    const auto whole = static_cast<std::size_t>(s.exponent);
    if (count <= whole) {
      text.Put(s.digits.data(), count);
      text.PutZeros(s.exponent - s.count);
    } else {
      text.Put(s.digits.data(), whole);
      text.Put(separator);
      text.Put(s.digits.data() + whole, count - whole);
    }
  } else if (s.exponent <= 0 && s.exponent >= -3) {
    text.Put('0');
    text.Put(separator);
    text.PutZeros(-s.exponent);
    text.Put(s.digits.data(), count);
  } else {
    text.Put(s.digits[0]);
    if (count > 1) {
      text.Put(separator);
      text.Put(s.digits.data() + 1, count - 1);
    }
    text.Put('E');
    const int power = s.exponent - 1;
    if (power < 0) {
      text.Put('-');
    }
    text.PutDecimal(power < 0 ? -power : power);
  }
  return text.Text();
}

std::string ScaleText(double x) {
  return "1/" + FormatNumber(x);
}

}  // namespace talvira
