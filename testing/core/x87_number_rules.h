// The number rules computed a second time on the x87 unit itself, as the
// oracle for the software extended type: on x86-64 with GCC, long double is
// the 80-bit format with a 64-bit significand and each operation on it is
// rounded to nearest at 64 bits. The powers of ten come from strtold, which
// rounds correctly, so nothing here shares code with the core.
#pragma once

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

// Whether long double is the x87 format here and GCC-style inline assembly
// can reach the unit directly.
#if defined(__x86_64__) && defined(__GNUC__) && LDBL_MANT_DIG == 64
#define TALVIRA_HAVE_X87 1
#else
#define TALVIRA_HAVE_X87 0
#endif

namespace talvira::testing::x87 {

inline constexpr bool kAvailable = TALVIRA_HAVE_X87 != 0;

inline long double PowerOfTen(int j) {
  const std::string text = "1e" + std::to_string(j);
  return std::strtold(text.c_str(), nullptr);
}

// y × 10^n by the three-table method, each step rounded by the hardware.
inline long double Scale(long double y, int n) {
  if (n == 0) {
    return y;
  }
  const int k = n < 0 ? -n : n;
  if (n < 0 && k >= 5120) {
    return 0.0L;
  }
  const int factors[3] = {k % 32, 32 * ((k / 32) % 16), 512 * (k / 512)};
  for (int i = 0; i < 3; ++i) {
    if (i > 0 && factors[i] == 0) {
      continue;
    }
    const volatile long double p = PowerOfTen(factors[i]);
    y = n < 0 ? y / p : y * p;
  }
  return y;
}

// A number text by its parts: an optional minus, digits before and after the
// separator, and a decimal exponent.
struct NumberParts {
  bool negative = false;
  std::string integer_digits;
  std::string fraction_digits;
  int exponent = 0;

  // The shortest text with these parts; a lone separator when both digit
  // strings are empty.
  std::string Text(char separator) const {
    std::string text = negative ? "-" : "";
    text += integer_digits;
    if (!fraction_digits.empty() || integer_digits.empty()) {
      text += separator;
      text += fraction_digits;
    }
    if (exponent != 0) {
      text += "E" + std::to_string(exponent);
    }
    return text;
  }
};

// The value of a number given by its parts, as reading builds it.
// overflowed says the extended range was left (the conversion error).
struct ReadResult {
  double value = 0.0;
  bool overflowed = false;
};

inline ReadResult Read(const NumberParts& parts) {
  volatile long double value = 0.0L;
  for (const char c : parts.integer_digits + parts.fraction_digits) {
    value = value * 10.0L;
    value = value + static_cast<long double>(c - '0');
  }
  const int n = parts.exponent - static_cast<int>(parts.fraction_digits.size());
  volatile long double scaled = Scale(value, n);
  ReadResult result;
  result.overflowed =
      std::isinf(static_cast<long double>(value)) || std::isinf(static_cast<long double>(scaled));
  volatile long double signed_value = parts.negative ? -scaled : scaled;
  result.value = static_cast<double>(signed_value);
  return result;
}

// Takes any text apart by the syntax of number reading: spaces around it, a
// sign, digits with at most one separator among them (at least the
// separator or one digit), then "E" or "e" with an optional sign and digits,
// which count only until the exponent reaches 500. nullopt when the text is
// not a number.
inline std::optional<NumberParts> ParseNumber(std::string_view text, char separator) {
  constexpr int kExponentStop = 500;
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  const std::size_t first = text.find_first_not_of(' ');
  const std::size_t last = text.find_last_not_of(' ');
  if (first == std::string_view::npos) {
    return std::nullopt;
  }
  std::string_view rest = text.substr(first, last - first + 1);
  NumberParts parts;
  if (rest.front() == '+' || rest.front() == '-') {
    parts.negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  const std::size_t mantissa_end = std::min(rest.find_first_of("Ee"), rest.size());
  const std::string_view mantissa = rest.substr(0, mantissa_end);
  const std::size_t at = mantissa.find(separator);
  const std::string_view whole = mantissa.substr(0, at);
  const std::string_view fraction =
      at == std::string_view::npos ? std::string_view() : mantissa.substr(at + 1);
  if (mantissa.empty() || !std::all_of(whole.begin(), whole.end(), is_digit) ||
      !std::all_of(fraction.begin(), fraction.end(), is_digit)) {
    return std::nullopt;
  }
  parts.integer_digits = std::string(whole);
  parts.fraction_digits = std::string(fraction);
  if (mantissa_end == rest.size()) {
    return parts;
  }
  std::string_view exponent = rest.substr(mantissa_end + 1);
  bool exponent_negative = false;
  if (!exponent.empty() && (exponent.front() == '+' || exponent.front() == '-')) {
    exponent_negative = exponent.front() == '-';
    exponent.remove_prefix(1);
  }
  if (!std::all_of(exponent.begin(), exponent.end(), is_digit)) {
    return std::nullopt;
  }
  for (const char c : exponent) {
    if (parts.exponent >= kExponentStop) {
      return std::nullopt;  // the digits left over are not part of a number
    }
    parts.exponent = parts.exponent * 10 + (c - '0');
  }
  parts.exponent = exponent_negative ? -parts.exponent : parts.exponent;
  return parts;
}

// The reading of a whole text: nullopt when it is not a number by its syntax.
inline std::optional<ReadResult> ReadText(std::string_view text, char separator) {
  const std::optional<NumberParts> parts = ParseNumber(text, separator);
  if (!parts) {
    return std::nullopt;
  }
  return Read(*parts);
}

// The exact decimal exponent: printf writes every digit of a double.
inline int DecimalExponent(double x) {
  char text[1100];
  std::snprintf(text, sizeof text, "%.770e", std::fabs(x));
  const char* e = text;
  while (*e != 'e') {
    ++e;
  }
  return std::atoi(e + 1) + 1;
}

// Number formatting, digit by digit in text.
inline std::string Format(double x, char separator) {
  if (x == 0.0) {
    return "0";
  }
  int e = DecimalExponent(x);
  const volatile long double scaled = Scale(std::fabs(static_cast<long double>(x)), 18 - e);
  auto d = static_cast<unsigned long long>(std::nearbyint(static_cast<long double>(scaled)));
  if (d == 1000000000000000000ULL) {
    d = 100000000000000000ULL;
    ++e;
  }
  std::string digits = std::to_string(d).substr(0, 16);
  const bool up = digits[15] >= '5';
  digits.resize(15);
  if (up) {
    int i = 14;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
      digits[static_cast<std::size_t>(i--)] = '0';
    }
    if (i < 0) {
      digits = "1";
      ++e;
    } else {
      ++digits[static_cast<std::size_t>(i)];
    }
  }
  while (digits.back() == '0') {
    digits.pop_back();
  }
  const auto k = static_cast<int>(digits.size());
  std::string text = x < 0 ? "-" : "";
  if (e >= 1 && e <= 15) {
    if (k <= e) {
      text += digits + std::string(static_cast<std::size_t>(e - k), '0');
    } else {
      text += digits.substr(0, static_cast<std::size_t>(e)) + separator +
              digits.substr(static_cast<std::size_t>(e));
    }
  } else if (e <= 0 && e >= -3) {
    text += std::string("0") + separator + std::string(static_cast<std::size_t>(-e), '0') + digits;
  } else {
    text += digits.substr(0, 1);
    if (k > 1) {
      text += separator + digits.substr(1);
    }
    text += "E" + std::to_string(e - 1);
  }
  return text;
}

}  // namespace talvira::testing::x87
