/*
 * Reads a formatted number back and requires that the reading succeeds, lies next to the C
 * library's own result and formats to the same text again. The largest magnitude is the one
 * exception, where the reading must overflow. The origin serves only the failure message.
 */
#include "fuzz/round_trip.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/number_text.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/read_outcome.h"

namespace talvira::fuzz {
namespace {

bool IsLargestMagnitude(std::string_view formatted, NumberFormat format) {
  if (!formatted.empty() && formatted[0] == '-') {
    formatted.remove_prefix(1);
  }
  // The largest double, 1.7976931348623157E308, rounds up at 15 digits to this text, which lies
  // above it. The sign is dropped first, so both ends of the range match.
  return formatted == std::string("1") + format.DecimalSeparator() + "79769313486232E308";
}

// The correctly rounded double of a formatted text, by the C library.
double CorrectlyRounded(std::string_view formatted, NumberFormat format) {
  std::string text(formatted);
  for (char& c : text) {
    if (c == format.DecimalSeparator()) {
      c = '.';
    }
  }
  return std::strtod(text.c_str(), nullptr);
}

}  // namespace

void RequireRoundTrip(std::string_view formatted, NumberFormat format, std::string_view origin) {
  const ReadOutcome back = Attempt([&] { return ReadNumber(formatted, format); });
  const std::string detail = "from " + std::string(origin) + ", formatted " + Quoted(formatted) +
                             ", read back as " + Describe(back);
  if (IsLargestMagnitude(formatted, format)) {
    Require(back.kind == ReadOutcome::Kind::kOverflow,
            "the largest magnitude formats beyond the double range and overflows", detail);
    return;
  }
  Require(back.kind == ReadOutcome::Kind::kNumber, "a formatted number reads back", detail);
  const double nearest = CorrectlyRounded(formatted, format);
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // Reading need not round correctly, so either neighbour of the nearest double is accepted.
  Require(back.value == nearest || back.value == std::nextafter(nearest, kInfinity) ||
              back.value == std::nextafter(nearest, -kInfinity),
          "a formatted number reads back within one step of its nearest double", detail);
  // Stricter than the step test among the smallest subnormal doubles, where a single step already
  // changes the 15 digits.
  Require(FormatNumber(back.value, format) == formatted,
          "the double read back formats to the same text", detail);
}

}  // namespace talvira::fuzz
