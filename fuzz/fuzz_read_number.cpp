// Number reading and scale reading on arbitrary bytes, with "." and with ","
// as the separator. Only the conversion error and the overflow fault may leave
// a reading; every reading agrees bit for bit with the same rules worked on
// the x87 unit; every number read survives the round trip through formatting;
// the comma does exactly what the point does; and scale reading is number
// reading of the part it cuts out.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/faults.h"
#include "core/number_text.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/read_outcome.h"
#include "fuzz/round_trip.h"
#include "testing/core/x87_number_rules.h"

namespace talvira::fuzz {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the oracle needs long double to be the x87 extended format");

// The same rules worked on the x87 unit, from a syntax of their own.
ReadOutcome X87Reading(std::string_view text, NumberFormat format) {
  const std::optional<testing::x87::ReadResult> read =
      testing::x87::ReadText(text, format.DecimalSeparator());
  if (!read || read->overflowed) {
    return {ReadOutcome::Kind::kConvertError, 0.0, {}};
  }
  if (std::isinf(read->value)) {
    return {ReadOutcome::Kind::kOverflow, 0.0, {}};
  }
  return {ReadOutcome::Kind::kNumber, read->value, {}};
}

ReadOutcome ReadOf(std::string_view text, NumberFormat format) {
  return Attempt([&] { return ReadNumber(text, format); });
}

std::string WithSeparatorsSwapped(std::string_view text) {
  std::string swapped(text);
  for (char& c : swapped) {
    if (c == '.') {
      c = ',';
    } else if (c == ',') {
      c = '.';
    }
  }
  return swapped;
}

void RequireSame(const ReadOutcome& expected, const ReadOutcome& actual, std::string_view property,
                 const std::string& text) {
  Require(SameResult(expected, actual), property,
          Quoted(text) + ": expected " + Describe(expected) + ", got " + Describe(actual));
}

void CheckReading(const std::string& text, NumberFormat format) {
  const ReadOutcome read = ReadOf(text, format);
  if (read.kind == ReadOutcome::Kind::kConvertError) {
    Require(read.message == EConvertError(text).what(), "the conversion error is of the whole text",
            Quoted(text) + ": " + Quoted(read.message));
  }
  if (read.kind == ReadOutcome::Kind::kNumber) {
    Require(std::isfinite(read.value), "a reading is finite", Quoted(text));
    RequireRoundTrip(FormatNumber(read.value, format), format, Quoted(text));
  }

  RequireSame(X87Reading(text, format), read, "reading agrees with the x87 unit", text);

  const std::string part = text.size() < 3 ? std::string() : text.substr(2, 20);
  const ReadOutcome scale = Attempt([&] { return ReadScale(text, format); });
  const ReadOutcome part_read = ReadOf(part, format);
  RequireSame(part_read, scale, "scale reading reads bytes 3 to 22", text);
  Require(scale.message == part_read.message, "scale reading quotes the part it read",
          Quoted(text) + ": " + Quoted(scale.message));
}

}  // namespace
}  // namespace talvira::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace talvira;
  using namespace talvira::fuzz;
  const std::string text(reinterpret_cast<const char*>(data), size);

  const NumberFormat point('.');
  const NumberFormat comma(',');
  CheckReading(text, point);
  CheckReading(text, comma);
  const std::string swapped = WithSeparatorsSwapped(text);
  RequireSame(ReadOf(text, point), ReadOf(swapped, comma),
              "the comma plays exactly the part of the point", swapped);
  return 0;
}
