// Writes the number rules' answers as the x87 unit gives them, one case a
// line, for a build whose target has no x87 (WebAssembly) to check its core
// against. Runs on the x86-64 build machine; shares no code with the core.
//
//   R <sep> <text in hex> <double bits in hex | convert | overflow>
//   F <sep> <double bits in hex> <text>
//   C <ComboBox1> <ComboBox2> <Edit1> <Edit2> <field written> <text | overflow>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "testing/core/x87_number_rules.h"

namespace x87 = talvira::testing::x87;

namespace {

// Two digits for each byte: "1/2" becomes "312f32". Empty text becomes "-", because the fields of
// a line are split at blanks and an empty one would vanish.
std::string Hex(std::string_view bytes) {
  std::string hex;
  char pair[3];
  for (const char c : bytes) {
    // Without the cast a byte from 0x80 up could be sign-extended to "ffffffe1" and cut to "ff" by
    // the buffer.
    std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(c));
    hex += pair;
  }
  return hex.empty() ? "-" : hex;
}

std::uint64_t Bits(double x) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

std::string Digits(std::mt19937_64& random, std::size_t count) {
  std::string digits;
  for (std::size_t i = 0; i < count; ++i) {
    digits += static_cast<char>('0' + random() % 10);
  }
  return digits;
}

// Both a missing result and the overflowed flag are written as "convert"; "overflow" is kept for a
// text that was read but whose double is infinite. The flag has to be tested before the value.
void Reading(std::FILE* out, std::string_view text, char separator) {
  const std::optional<x87::ReadResult> result = x87::ReadText(text, separator);
  std::string expected;
  if (!result || result->overflowed) {
    expected = "convert";
  } else if (std::isinf(result->value)) {
    expected = "overflow";
  } else {
    char bits[17];
    std::snprintf(bits, sizeof bits, "%016llx",
                  static_cast<unsigned long long>(Bits(result->value)));
    expected = bits;
  }
  std::fprintf(out, "R %c %s %s\n", separator, Hex(text).c_str(), expected.c_str());
}

void Formatting(std::FILE* out, double x, char separator) {
  std::fprintf(out, "F %c %016llx %s\n", separator, static_cast<unsigned long long>(Bits(x)),
               x87::Format(x, separator).c_str());
}

// The denominator of a scale text: its characters 3 to 22.
double Scale(const std::string& text) {
  // For "1/72" this reads "72". The length test keeps substr from throwing on an empty or
  // one-character text. The result is used unchecked, so the text must be one that ReadText
  // accepts.
  return x87::ReadText(text.size() < 3 ? "" : text.substr(2, 20), '.')->value;
}

// Mode A: value 10 at origin 1/100 with other 1/50 gives 10 * 100 / 50 = 20 for Edit2. Mode B:
// value 10 at 1/100 with other 20 gives 10 / 20 * 100 = 50, written to ComboBox2 behind "1/".
void Calculation(std::FILE* out, const std::string& origin, const std::string& other,
                 const std::string& value, bool mode_b) {
  const double valor1 = x87::ReadText(value, '.')->value;
  const double escala1 = Scale(origin);
  // The whole expression stays in long double and is narrowed to double once, below. An
  // intermediate such as 1E300 * 1E300 therefore stays finite, and the order of the operations is
  // part of the expected rounding.
  const volatile long double wide =
      mode_b ? static_cast<long double>(valor1) / x87::ReadText(other, '.')->value * escala1
             : static_cast<long double>(valor1) * escala1 / Scale(other);
  const auto result = static_cast<double>(wide);
  const std::string written = std::isinf(result) ? "overflow"
                              : mode_b           ? "1/" + x87::Format(result, '.')
                                                 : x87::Format(result, '.');
  // In mode B ComboBox2 starts as "?" and Edit2 holds the second known value; in mode A Edit2
  // starts as "0".
  std::fprintf(out, "C %s %s %s %s %s %s\n", Hex(origin).c_str(), Hex(mode_b ? "?" : other).c_str(),
               Hex(value).c_str(), Hex(mode_b ? other : "0").c_str(),
               mode_b ? "ComboBox2" : "Edit2", Hex(written).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (!x87::kAvailable || argc != 2) {
    std::fprintf(stderr, "usage: make_x87_vectors FILE (on x86-64, where long double is x87)\n");
    return 1;
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  // The seed is fixed and the standard defines this engine's sequence, so each run draws the same
  // cases. Taking remainders avoids the library distributions, whose results may differ between
  // implementations.
  std::mt19937_64 random(20261230);
  for (int i = 0; i < 3000; ++i) {
    x87::NumberParts parts;
    parts.negative = (i & 1) != 0;
    parts.integer_digits = Digits(random, random() % 25);
    parts.fraction_digits = Digits(random, random() % 25);
    // Every eighth exponent lies between -4999 and 4999, the others between -420 and 420, around
    // the limits of a double.
    parts.exponent = i % 8 == 0 ? static_cast<int>(random() % 9999) - 4999
                                : static_cast<int>(random() % 841) - 420;
    const char separator = i % 3 == 0 ? ',' : '.';
    Reading(out, parts.Text(separator), separator);
  }
  // Chosen edge cases: 1E500 is beyond a double but within the x87 range, while 1E4933 is beyond
  // both.
  for (const char* text : {"", "   ", " 12 ", "- 12", "1E500", "1E4933", "1E5000", "2E308",
                           "3E-324", "1E-4999", "5E+", "1,5", "\t12", "1.000"}) {
    Reading(out, text, '.');
  }
  for (int i = 0; i < 3000; ++i) {
    // The shift leaves 53 bits, which a double holds exactly. The scaling can still reach zero or
    // infinity; those are skipped, so fewer than 3000 lines may come out.
    const double x =
        std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 2100) - 1100);
    if (x != 0.0 && std::isfinite(x)) {
      Formatting(out, (i & 1) != 0 ? -x : x, i % 2 == 0 ? '.' : ',');
    }
  }
  // The mantissa runs from 1 to 999999 and the exponents stay within 300 either way, so no divisor
  // is zero.
  auto number = [&random](bool huge) {
    const int e = huge && random() % 4 == 0 ? static_cast<int>(random() % 601) - 300
                                            : static_cast<int>(random() % 25) - 12;
    return std::to_string(1 + random() % 999999) + "E" + std::to_string(e);
  };
  for (int i = 0; i < 1000; ++i) {
    const bool mode_b = i % 2 != 0;
    const std::string value = number(true);
    const std::string origin = "1/" + number(true);
    const std::string other = mode_b ? number(true) : "1/" + number(true);
    Calculation(out, origin, other, value, mode_b);
  }
  // Buffered output may fail only when it is flushed here, so a failed close makes the run fail.
  return std::fclose(out) == 0 ? 0 : 1;
}
