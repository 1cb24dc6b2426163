// Number formatting: general format with 15 significant digits. The 18
// leading digits come from rounded power-of-ten factors and only the 16th of
// them decides the rounding, so this is not printf("%.15G").
#include <array>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes value % 10^(2 × pairs) as 2 × pairs digits ending at end.
char* PutPairs(std::uint32_t value, int pairs, char* end) {
  for (int i = 0; i < pairs; ++i) {
    end -= 2;
    std::memcpy(end, kDigitPairs + std::size_t{2} * (value % 100), 2);
    value /= 100;
  }
  return end;
}

struct SignificantDigits {
  std::array<char, kSignificantDigits> digits{};
  std::size_t count = 0;  // 1 to 15, the last not zero
  int exponent = 0;       // 10^(exponent-1) <= rounded magnitude < 10^exponent
};

// The 15 leading digits of a finite non-zero x, rounded on the 16th, with
// trailing zeros dropped, and its decimal exponent after the carries.
SignificantDigits Significant(double x) {
  assert(std::isfinite(x) && x != 0.0);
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
  // 15 digits: 7 above the last 8, in 32-bit halves.
  char* end = result.digits.data() + kSignificantDigits;
  end = PutPairs(static_cast<std::uint32_t>(kept % 100'000'000), 4, end);
  const auto high = static_cast<std::uint32_t>(kept / 100'000'000);
  end = PutPairs(high, 3, end);
  *--end = static_cast<char>('0' + high / 1'000'000);
  result.count = kSignificantDigits;
  while (result.digits[result.count - 1] == '0') {
    --result.count;
  }
  result.exponent = exponent;
  return result;
}

char* PutZeros(char* out, int count) {
  const auto n = static_cast<std::size_t>(count);
  std::memset(out, '0', n);
  return out + n;
}

char* PutChars(char* out, const char* first, std::size_t count) {
  if (count != 0) {  // an empty prefix may have no storage at all
    std::memcpy(out, first, count);
  }
  return out + count;
}

char* PutExponent(char* out, int power) {
  if (power < 0) {
    *out++ = '-';
    power = -power;
  }
  std::array<char, 4> reversed{};
  std::size_t count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + power % 10);
    power /= 10;
  } while (power != 0);
  while (count > 0) {
    *out++ = reversed[--count];
  }
  return out;
}

// Writes the text of a finite non-zero x at out and returns its end.
char* PutNumber(double x, char separator, char* out) {
  const SignificantDigits s = Significant(x);
  const char* digits = s.digits.data();
  const std::size_t count = s.count;
  if (x < 0) {
    *out++ = '-';
  }
  if (s.exponent >= 1 && s.exponent <= 15) {
    const auto whole = static_cast<std::size_t>(s.exponent);
    if (count <= whole) {
      out = PutChars(out, digits, count);
      return PutZeros(out, s.exponent - static_cast<int>(count));
    }
    out = PutChars(out, digits, whole);
    *out++ = separator;
    return PutChars(out, digits + whole, count - whole);
  }
  if (s.exponent <= 0 && s.exponent >= -3) {
    *out++ = '0';
    *out++ = separator;
    out = PutZeros(out, -s.exponent);
    return PutChars(out, digits, count);
  }
  *out++ = digits[0];
  if (count > 1) {
    *out++ = separator;
    out = PutChars(out, digits + 1, count - 1);
  }
  *out++ = 'E';
  return PutExponent(out, s.exponent - 1);
}

// The arithmetic rules never let one through; kept from failing all the same.
const char* NonFinite(double x) {
  if (std::isnan(x)) {
    return "NAN";
  }
  return x < 0 ? "-INF" : "INF";
}

std::string Formatted(double x, NumberFormat format, std::string_view prefix) {
  std::array<char, 2 + kMaxLength> text{};
  char* out = PutChars(text.data(), prefix.data(), prefix.size());
  if (x == 0.0) {
    *out++ = '0';
  } else if (!std::isfinite(x)) {
    const char* word = NonFinite(x);
    out = PutChars(out, word, std::strlen(word));
  } else {
    out = PutNumber(x, format.DecimalSeparator(), out);
  }
  return {text.data(), static_cast<std::size_t>(out - text.data())};
}

}  // namespace

std::string FormatNumber(double x, NumberFormat format) {
  return Formatted(x, format, {});
}

std::string ScaleText(double x, NumberFormat format) {
  return Formatted(x, format, "1/");
}

}  // namespace talvira
