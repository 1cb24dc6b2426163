// The calculation command on four arbitrary field texts, split from the input
// at its first three line feeds (ComboBox1, ComboBox2, Edit1, the rest Edit2),
// with "." and with "," as the separator. The run must match, event for event,
// the outcome that the rules give: one result written, or one dialog and the
// writes that follow it, or one of EZeroDivide, EInvalidOp and EOverflow with
// nothing written. Then an ordinary calculation must still come out right.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/converter.h"
#include "core/number_format.h"
#include "fuzz/calcular_reference.h"
#include "fuzz/fuzz_check.h"
#include "testing/core/calcular_run.h"
#include "testing/core/recording_fields.h"

namespace talvira::fuzz {
namespace {

using testing::Members;
using testing::Outcome;
using testing::OutcomeName;
using testing::RecordingFields;
using testing::RunCalcular;

// Values no reading gives by chance, so that a member written when it should
// not be shows.
constexpr Members kMembersBefore{7.25, -3.5, 11.0, 13.0};

std::array<std::string, 4> SplitFields(std::string_view input) {
  std::array<std::string, 4> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::size_t end = i + 1 < texts.size() ? input.find('\n') : std::string_view::npos;
    texts[i] = std::string(input.substr(0, end));
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
  }
  return texts;
}

std::string Shown(const std::array<std::string, 4>& texts, NumberFormat format) {
  return "ComboBox1 " + Quoted(texts[0]) + ", ComboBox2 " + Quoted(texts[1]) + ", Edit1 " +
         Quoted(texts[2]) + ", Edit2 " + Quoted(texts[3]) + ", separator '" +
         format.DecimalSeparator() + "'";
}

void CheckCalcular(const std::array<std::string, 4>& texts, NumberFormat format) {
  RecordingFields fields(texts[0], texts[1], texts[2], texts[3]);
  Converter converter(fields, format);
  kMembersBefore.LoadInto(converter);

  const CalcularOutcome expected = ExpectedCalcular(texts, format, kMembersBefore);
  const Outcome outcome = RunCalcular(converter);
  const std::string shown = Shown(texts, format);
  Require(outcome == expected.outcome, "the run ends as the rules say",
          shown + ": expected " + OutcomeName(expected.outcome) + ", got " + OutcomeName(outcome));
  Require(fields.events() == expected.events, "the run writes and shows what the rules give",
          shown + ": expected " + Describe(expected.events) + ", got " + Describe(fields.events()));
  const Members members = Members::Of(converter);
  Require(members == expected.members, "the members hold the numbers read",
          shown + ": expected " + expected.members.Described() + ", got " + members.Described());

  fields.Load({"1/72", "1/144", "10", "0"});
  const Outcome next = RunCalcular(converter);
  Require(next == Outcome::kCompleted && fields.events().size() == 1 &&
              fields.events()[0] == RecordingFields::WriteEvent(Field::Edit2, "5"),
          "an ordinary calculation after the run gives 5",
          shown + ": then " + OutcomeName(next) + " " + Describe(fields.events()));
}

}  // namespace
}  // namespace talvira::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace talvira;
  const auto texts = fuzz::SplitFields(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const char separator : {'.', ','}) {
    fuzz::CheckCalcular(texts, NumberFormat(separator));
  }
  return 0;
}
