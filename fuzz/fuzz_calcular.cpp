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
#include "core/faults.h"
#include "core/number_text.h"
#include "fuzz/calcular_reference.h"
#include "fuzz/fuzz_check.h"
#include "talvira/testing/recording_fields.h"

namespace talvira::fuzz {
namespace {

using testing::RecordingFields;

// Values no reading gives by chance, so that a member written when it should
// not be shows.
constexpr NumberMembers kMembersBefore{7.25, -3.5, 11.0, 13.0};

std::array<std::string, 4> SplitFields(std::string_view input) {
  std::array<std::string, 4> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::size_t end = i + 1 < texts.size() ? input.find('\n') : std::string_view::npos;
    texts[i] = std::string(input.substr(0, end));
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
  }
  return texts;
}

CalcularFault RunCalcular(Converter& converter) {
  try {
    converter.Calcular();
    return CalcularFault::kNone;
  } catch (const EZeroDivide&) {
    return CalcularFault::kZeroDivide;
  } catch (const EInvalidOp&) {
    return CalcularFault::kInvalidOp;
  } catch (const EOverflow&) {
    return CalcularFault::kOverflow;
  }
}

NumberMembers MembersOf(const Converter& converter) {
  return {converter.Valor1, converter.Valor2, converter.Escala1, converter.Escala2};
}

std::string Shown(const std::array<std::string, 4>& texts) {
  return "ComboBox1 " + Quoted(texts[0]) + ", ComboBox2 " + Quoted(texts[1]) + ", Edit1 " +
         Quoted(texts[2]) + ", Edit2 " + Quoted(texts[3]) + ", separator '" + DecimalSeparator() +
         "'";
}

void CheckCalcular(const std::array<std::string, 4>& texts) {
  RecordingFields fields(texts[0], texts[1], texts[2], texts[3]);
  Converter converter(fields);
  converter.Valor1 = kMembersBefore.valor1;
  converter.Valor2 = kMembersBefore.valor2;
  converter.Escala1 = kMembersBefore.escala1;
  converter.Escala2 = kMembersBefore.escala2;

  const CalcularOutcome expected = ExpectedCalcular(texts, kMembersBefore);
  const CalcularFault fault = RunCalcular(converter);
  const std::string shown = Shown(texts);
  Require(fault == expected.fault, "the run raises the fault the rules give",
          shown + ": expected " + Describe(expected.fault) + ", got " + Describe(fault));
  Require(fields.events() == expected.events, "the run writes and shows what the rules give",
          shown + ": expected " + Describe(expected.events) + ", got " + Describe(fields.events()));
  Require(MembersOf(converter) == expected.members, "the members hold the numbers read",
          shown + ": expected " + Describe(expected.members) + ", got " +
              Describe(MembersOf(converter)));

  fields.Load({"1/72", "1/144", "10", "0"});
  const CalcularFault next = RunCalcular(converter);
  Require(next == CalcularFault::kNone && fields.events().size() == 1 &&
              fields.events()[0] == RecordingFields::WriteEvent(Field::Edit2, "5"),
          "an ordinary calculation after the run gives 5",
          shown + ": then " + Describe(next) + " " + Describe(fields.events()));
}

}  // namespace
}  // namespace talvira::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace talvira;
  const auto texts = fuzz::SplitFields(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const char separator : {'.', ','}) {
    SetDecimalSeparator(separator);
    fuzz::CheckCalcular(texts);
  }
  return 0;
}
