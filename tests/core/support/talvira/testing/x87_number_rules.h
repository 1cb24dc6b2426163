// The number rules computed a second time on the x87 unit itself, as the
// oracle for the software extended type: on x86-64 with GCC, long double is
// the 80-bit format with a 64-bit significand and each operation on it is
// rounded to nearest at 64 bits. The powers of ten come from strtold, which
// rounds correctly, so nothing here shares code with the core.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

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

// The value of a number text given by its parts, as reading builds it.
// overflowed says the extended range was left (the conversion error).
struct ReadResult {
  double value = 0.0;
  bool overflowed = false;
};

inline ReadResult Read(bool negative, const std::string& integer_digits,
                       const std::string& fraction_digits, int exponent) {
  volatile long double value = 0.0L;
  for (const char c : integer_digits + fraction_digits) {
    value = value * 10.0L;
    value = value + static_cast<long double>(c - '0');
  }
  const int n = exponent - static_cast<int>(fraction_digits.size());
  volatile long double scaled = Scale(value, n);
  ReadResult result;
  result.overflowed =
      std::isinf(static_cast<long double>(value)) || std::isinf(static_cast<long double>(scaled));
  volatile long double signed_value = negative ? -scaled : scaled;
  result.value = static_cast<double>(signed_value);
  return result;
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
