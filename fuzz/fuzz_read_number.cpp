// Number reading and scale reading on arbitrary bytes, with "." and with ","
// as the separator. Only the conversion error and the overflow fault may leave
// a reading; every reading agrees bit for bit with the same rules worked on
// the x87 unit; every number read survives the round trip through formatting;
// the comma does exactly what the point does; and scale reading is number
// reading of the part it cuts out.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/read_outcome.h"
#include "fuzz/round_trip.h"
#include "fuzz/x87_reading.h"

namespace talvira::fuzz {
namespace {

ReadOutcome ReadOf(std::string_view text) {
  return Attempt([&] { return ReadNumber(text); });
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

void CheckReading(const std::string& text) {
  const ReadOutcome read = ReadOf(text);
  if (read.kind == ReadOutcome::Kind::kConvertError) {
    // what() is a C string: a text with a NUL byte shows only up to it.
    const std::string message = "'" + text + "' is not a valid floating point value";
    Require(read.message == message.substr(0, message.find('\0')),
            "the conversion error quotes the text", Quoted(text) + ": " + Quoted(read.message));
  }
  if (read.kind == ReadOutcome::Kind::kNumber) {
    Require(std::isfinite(read.value), "a reading is finite", Quoted(text));
    RequireRoundTrip(FormatNumber(read.value), Quoted(text));
  }

  RequireSame(X87Reading(text, DecimalSeparator()), read, "reading agrees with the x87 unit", text);

  const std::string part = text.size() < 3 ? std::string() : text.substr(2, 20);
  const ReadOutcome scale = Attempt([&] { return ReadScale(text); });
  const ReadOutcome part_read = ReadOf(part);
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

  SetDecimalSeparator('.');
  CheckReading(text);
  const ReadOutcome with_point = ReadOf(text);

  SetDecimalSeparator(',');
  CheckReading(text);
  const std::string swapped = WithSeparatorsSwapped(text);
  RequireSame(with_point, ReadOf(swapped), "the comma plays exactly the part of the point",
              swapped);
  return 0;
}
