// Number formatting on arbitrary 64-bit patterns that are finite doubles, with
// "." and with "," as the separator: the text obeys the format, holds the 15
// significant digits of x, and reads back to x rounded to those digits.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/number_text.h"
#include "fuzz/fifteen_digits.h"
#include "fuzz/formatted_number.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/round_trip.h"
#include "testing/core/double_bits.h"

namespace talvira::fuzz {
namespace {

std::string Named(double x) {
  char text[48];
  // Seventeen significant digits tell any two finite doubles apart, and the bits let the input be
  // rebuilt exactly. The longest result is 45 characters and the terminator, which fits the
  // buffer.
  std::snprintf(text, sizeof text, "%.17g (0x%016llX)", x,
                static_cast<unsigned long long>(testing::Bits(x)));
  return text;
}

// Mirrors the fields directly, so 0.0012 appears as "0.12E-2", unlike the text under test.
std::string Shown(const FormattedNumber& number) {
  return std::string(number.negative ? "-" : "") + "0." + number.digits + "E" +
         std::to_string(number.exponent);
}

void CheckFormatting(double x, NumberFormat format) {
  const std::string text = FormatNumber(x, format);
  const std::string detail = Named(x) + " -> " + Quoted(text);
  const FormatCheck check = CheckFormatted(text, format.DecimalSeparator());
  Require(check.ok(), "the text obeys the format: " + check.violation, detail);
  const std::string scale_text = ScaleText(x, format);
  Require(scale_text == "1/" + text, "scale text is 1/ and the formatted number",
          detail + ", scale text " + Quoted(scale_text));

  // Zero has no significant digits and FifteenDigitCandidates does not accept it. Negative zero
  // compares equal and comes here too, so it must lose its sign.
  if (x == 0.0) {
    Require(text == "0", "zero of either sign is written 0", detail);
  } else {
    bool matches = false;
    std::string expected;
    for (const FormattedNumber& candidate : FifteenDigitCandidates(x)) {
      // One matching candidate is enough, since near a midpoint there may be two. The exponent
      // must match as well because a carry moves it: 9.999999999999999 rounds up to digits "1"
      // with exponent 2, which is 10.
      matches = matches || (candidate.negative == check.number.negative &&
                            candidate.digits == check.number.digits &&
                            candidate.exponent == check.number.exponent);
      expected += " " + Shown(candidate);
    }
    Require(matches, "the text holds x rounded to 15 significant digits",
            detail + ", expected" + expected);
  }
  RequireRoundTrip(text, format, Named(x));
}

}  // namespace
}  // namespace talvira::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace talvira;
  // Exactly eight bytes make one double, so inputs of other lengths are passed over.
  if (size != sizeof(std::uint64_t)) {
    return 0;
  }
  std::uint64_t bits = 0;
  std::memcpy(&bits, data, sizeof bits);
  const double x = talvira::testing::FromBits(bits);
  // Infinities and NaN have no decimal digits to compare.
  if (!std::isfinite(x)) {
    return 0;
  }
  for (const char separator : {'.', ','}) {
    fuzz::CheckFormatting(x, NumberFormat(separator));
  }
  return 0;
}
