#include "fuzz/calcular_reference.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "core/faults.h"
#include "core/number_text.h"
#include "fuzz/fuzz_check.h"
#include "talvira/testing/recording_fields.h"

namespace talvira::fuzz {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the oracle needs long double to be the x87 extended format");

using testing::RecordingFields;

constexpr auto DialogEvent = &RecordingFields::DialogEvent;
constexpr auto WriteEvent = &RecordingFields::WriteEvent;

constexpr const char* kZeroValue = "Cero no es un valor v\xE1lido";
constexpr const char* kBadValueModeB = "El valor introducido no es v\xE1lido";
constexpr const char* kZeroScale = "La escala no puede ser 1/0";
constexpr const char* kBadValueModeA = "Valor introducido no v\xE1lido";

const std::string& TextOf(const std::array<std::string, 4>& texts, Field field) {
  return texts[static_cast<std::size_t>(field)];
}

// One rounding from extended to double; beyond the double range it is the
// overflow fault.
bool RoundsToDouble(long double exact, double& rounded) {
  rounded = static_cast<double>(exact);
  return std::isfinite(rounded);
}

CalcularOutcome ModeB(const std::array<std::string, 4>& texts, NumberMembers members) {
  CalcularOutcome outcome{{}, CalcularFault::kNone, members};
  if (TextOf(texts, Field::Edit2) == "0") {
    outcome.events.push_back(DialogEvent(kZeroValue));
    return outcome;
  }
  NumberMembers& m = outcome.members;
  try {
    m.valor1 = ReadNumber(TextOf(texts, Field::Edit1));
    m.valor2 = ReadNumber(TextOf(texts, Field::Edit2));
    m.escala1 = ReadScale(TextOf(texts, Field::ComboBox1));
  } catch (const EConvertError&) {
    outcome.events = {DialogEvent(kBadValueModeB), WriteEvent(Field::Edit1, "0"),
                      WriteEvent(Field::Edit2, "0")};
    return outcome;
  } catch (const EOverflow&) {
    outcome.fault = CalcularFault::kOverflow;
    return outcome;
  }
  if (m.valor2 == 0.0) {
    outcome.fault = m.valor1 == 0.0 ? CalcularFault::kInvalidOp : CalcularFault::kZeroDivide;
    return outcome;
  }
  double found = 0.0;
  if (!RoundsToDouble(static_cast<long double>(m.valor1) / m.valor2 * m.escala1, found)) {
    outcome.fault = CalcularFault::kOverflow;
    return outcome;
  }
  if (m.escala1 == 0.0) {
    outcome.events.push_back(DialogEvent(kZeroScale));
    return outcome;
  }
  outcome.events.push_back(WriteEvent(Field::ComboBox2, ScaleText(found)));
  return outcome;
}

CalcularOutcome ModeA(const std::array<std::string, 4>& texts, NumberMembers members) {
  CalcularOutcome outcome{{}, CalcularFault::kNone, members};
  NumberMembers& m = outcome.members;
  try {
    m.valor1 = ReadNumber(TextOf(texts, Field::Edit1));
    m.escala1 = ReadScale(TextOf(texts, Field::ComboBox1));
    m.escala2 = ReadScale(TextOf(texts, Field::ComboBox2));
  } catch (const EConvertError&) {
    outcome.events = {DialogEvent(kBadValueModeA), WriteEvent(Field::ComboBox1, "1/1"),
                      WriteEvent(Field::ComboBox2, "1/1"), WriteEvent(Field::Edit1, "0"),
                      WriteEvent(Field::Edit2, "0")};
    return outcome;
  } catch (const EOverflow&) {
    outcome.fault = CalcularFault::kOverflow;
    return outcome;
  }
  if (m.escala1 == 0.0 || m.escala2 == 0.0) {
    outcome.events.push_back(DialogEvent(kZeroScale));
    return outcome;
  }
  double converted = 0.0;
  if (!RoundsToDouble(static_cast<long double>(m.valor1) * m.escala1 / m.escala2, converted)) {
    outcome.fault = CalcularFault::kOverflow;
    return outcome;
  }
  outcome.events.push_back(WriteEvent(Field::Edit2, FormatNumber(converted)));
  return outcome;
}

}  // namespace

CalcularOutcome ExpectedCalcular(const std::array<std::string, 4>& texts, NumberMembers members) {
  return TextOf(texts, Field::ComboBox2) == "?" ? ModeB(texts, members) : ModeA(texts, members);
}

std::string Describe(CalcularFault fault) {
  switch (fault) {
    case CalcularFault::kNone:
      return "no fault";
    case CalcularFault::kZeroDivide:
      return "EZeroDivide";
    case CalcularFault::kInvalidOp:
      return "EInvalidOp";
    case CalcularFault::kOverflow:
      return "EOverflow";
  }
  return "?";
}

std::string Describe(const std::vector<std::string>& events) {
  std::string described = "[";
  for (const std::string& event : events) {
    described += " " + Quoted(event);
  }
  return described + " ]";
}

std::string Describe(const NumberMembers& members) {
  char text[128];
  std::snprintf(text, sizeof text, "Valor1 %a, Valor2 %a, Escala1 %a, Escala2 %a", members.valor1,
                members.valor2, members.escala1, members.escala2);
  return text;
}

}  // namespace talvira::fuzz
