/*
 * Predicts a calculation run from the four texts alone: mode B when ComboBox2 holds exactly "?",
 * mode A for anything else. Each mode works on a copy of the members passed in, overwrites them
 * one at a time as the texts are read, and returns at the first dialog or fault, so the outcome
 * keeps the members as they stood at that point. Only the reset writes of mode A are taken from a
 * real Converter.
 */
#include "fuzz/calcular_reference.h"

#include <cmath>
#include <limits>

#include "core/converter.h"
#include "core/converter_texts.h"
#include "core/faults.h"
#include "core/number_text.h"
#include "fuzz/fuzz_check.h"
#include "testing/core/recording_fields.h"

namespace talvira::fuzz {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the oracle needs long double to be the x87 extended format");

using testing::RecordingFields;

constexpr auto DialogEvent = &RecordingFields::DialogEvent;
constexpr auto WriteEvent = &RecordingFields::WriteEvent;

using converter_texts::kDefaultValue;
using testing::Members;
using testing::Outcome;

const std::string& TextOf(const std::array<std::string, 4>& texts, Field field) {
  // Relies on Field numbering its values in the order of the array: ComboBox1, ComboBox2, Edit1,
  // Edit2.
  return texts[static_cast<std::size_t>(field)];
}

// The mode A guard resets the fields as the reset command does.
std::vector<std::string> ResetEvents() {
  RecordingFields fields("", "", "", "");
  Converter(fields, NumberFormat()).BorrarTodo();
  return fields.events();
}

// One rounding from extended to double; beyond the double range it is the
// overflow fault.
bool RoundsToDouble(long double exact, double& rounded) {
  // A value that rounds past the largest double turns infinite and gives false; one too small
  // becomes zero or subnormal and still counts as a result.
  rounded = static_cast<double>(exact);
  return std::isfinite(rounded);
}

CalcularOutcome ModeB(const std::array<std::string, 4>& texts, NumberFormat format,
                      Members members) {
  CalcularOutcome outcome{{}, Outcome::kCompleted, members};
  // Compares the text, not a number, and comes before any reading, so the members stay untouched.
  // Another spelling of zero goes on to the valor2 test below.
  if (TextOf(texts, Field::Edit2) == "0") {
    outcome.events.push_back(DialogEvent(converter_texts::kZeroValueMessage));
    return outcome;
  }
  Members& m = outcome.members;
  try {
    // The order of the readings shows in the outcome: if Edit1 is "5" and Edit2 is "x", valor1 is
    // already 5 while valor2 and escala1 keep their old values.
    m.valor1 = ReadNumber(TextOf(texts, Field::Edit1), format);
    m.valor2 = ReadNumber(TextOf(texts, Field::Edit2), format);
    m.escala1 = ReadScale(TextOf(texts, Field::ComboBox1), format);
  } catch (const EConvertError&) {
    outcome.events = {DialogEvent(converter_texts::kModeBInvalidMessage),
                      WriteEvent(Field::Edit1, kDefaultValue),
                      WriteEvent(Field::Edit2, kDefaultValue)};
    return outcome;
  } catch (const EOverflow&) {
    outcome.outcome = Outcome::kOverflow;
    return outcome;
  }
  // Tested before the scale, so a zero valor2 ends in a fault even when escala1 is zero too.
  if (m.valor2 == 0.0) {
    outcome.outcome = m.valor1 == 0.0 ? Outcome::kInvalidOp : Outcome::kZeroDivide;
    return outcome;
  }
  double found = 0.0;
  // Divides first, as 10 / 5 * 72 = 144, which is written as "1/144". With a zero scale the
  // product is zero, so the dialog below is reached, not the overflow.
  if (!RoundsToDouble(static_cast<long double>(m.valor1) / m.valor2 * m.escala1, found)) {
    outcome.outcome = Outcome::kOverflow;
    return outcome;
  }
  if (m.escala1 == 0.0) {
    outcome.events.push_back(DialogEvent(converter_texts::kZeroScaleMessage));
    return outcome;
  }
  outcome.events.push_back(WriteEvent(Field::ComboBox2, ScaleText(found, format)));
  return outcome;
}

CalcularOutcome ModeA(const std::array<std::string, 4>& texts, NumberFormat format,
                      Members members) {
  CalcularOutcome outcome{{}, Outcome::kCompleted, members};
  Members& m = outcome.members;
  try {
    m.valor1 = ReadNumber(TextOf(texts, Field::Edit1), format);
    m.escala1 = ReadScale(TextOf(texts, Field::ComboBox1), format);
    m.escala2 = ReadScale(TextOf(texts, Field::ComboBox2), format);
  } catch (const EConvertError&) {
    outcome.events = ResetEvents();
    // The dialog is shown before the fields are reset, so it goes in front of the reset events.
    outcome.events.insert(outcome.events.begin(),
                          DialogEvent(converter_texts::kModeAInvalidMessage));
    return outcome;
  } catch (const EOverflow&) {
    outcome.outcome = Outcome::kOverflow;
    return outcome;
  }
  // Tested before dividing, so a zero destination scale gives the dialog and not a divide fault.
  if (m.escala1 == 0.0 || m.escala2 == 0.0) {
    outcome.events.push_back(DialogEvent(converter_texts::kZeroScaleMessage));
    return outcome;
  }
  double converted = 0.0;
  // Multiplies first: 10 * 72 / 144 = 5. The product may pass the double range and still be
  // brought back by the division, because only the final value is rounded to double.
  if (!RoundsToDouble(static_cast<long double>(m.valor1) * m.escala1 / m.escala2, converted)) {
    outcome.outcome = Outcome::kOverflow;
    return outcome;
  }
  outcome.events.push_back(WriteEvent(Field::Edit2, FormatNumber(converted, format)));
  return outcome;
}

}  // namespace

CalcularOutcome ExpectedCalcular(const std::array<std::string, 4>& texts, NumberFormat format,
                                 Members members) {
  return TextOf(texts, Field::ComboBox2) == "?" ? ModeB(texts, format, members)
                                                : ModeA(texts, format, members);
}

std::string Describe(const std::vector<std::string>& events) {
  std::string described = "[";
  for (const std::string& event : events) {
    described += " " + Quoted(event);
  }
  return described + " ]";
}

}  // namespace talvira::fuzz
