#include "core/converter.h"

#include <string>
#include <utility>

#include "core/converter_texts.h"
#include "core/extended.h"
#include "core/faults.h"
#include "core/number_text.h"

namespace talvira {
namespace {

using converter_texts::kDefaultScale;
using converter_texts::kDefaultValue;
using converter_texts::kModeAInvalidMessage;
using converter_texts::kModeBInvalidMessage;
using converter_texts::kZeroScaleMessage;
using converter_texts::kZeroValueMessage;

// The arithmetic settings make these flags faults at the operation that
// raised them; underflow and inexact stay silent.
Extended Checked(const Rounded<Extended>& result) {
  if (result.flags.Has(FloatFlags::kInvalid)) {
    throw EInvalidOp();
  }
  if (result.flags.Has(FloatFlags::kDivideByZero)) {
    throw EZeroDivide();
  }
  if (result.flags.Has(FloatFlags::kOverflow)) {
    throw EOverflow();
  }
  return result.value;
}

double CheckedDouble(Extended x) {
  const Rounded<double> result = ToDouble(x);
  if (result.flags.Has(FloatFlags::kOverflow)) {
    throw EOverflow();
  }
  return result.value;
}

Extended Wide(double x) {
  return Extended::FromDouble(x);
}

}  // namespace

CommandOutcome Converter::Calcular() {
  if (TextEquals(fields_.Text(Field::ComboBox2), "?")) {
    return CalcularModoB();
  }
  return CalcularModoA();
}

CommandOutcome Converter::BorrarTodo() {
  fields_.SetText(Field::ComboBox1, kDefaultScale);
  fields_.SetText(Field::ComboBox2, kDefaultScale);
  fields_.SetText(Field::Edit1, kDefaultValue);
  fields_.SetText(Field::Edit2, kDefaultValue);
  return {CommandOutcome::Kind::kAllReset, {}};
}

CommandOutcome Converter::CalcularModoA() {
  try {
    Valor1 = ReadNumber(fields_.Text(Field::Edit1), format_);
    Escala1 = ReadScale(fields_.Text(Field::ComboBox1), format_);
    Escala2 = ReadScale(fields_.Text(Field::ComboBox2), format_);
  } catch (const EConvertError&) {
    fields_.ShowErrorDialog(kModeAInvalidMessage);
    return BorrarTodo();
  }
  if (Escala1 == 0.0 || Escala2 == 0.0) {
    fields_.ShowErrorDialog(kZeroScaleMessage);
    return {};
  }
  // Both operations stay in extended: an intermediate beyond the double
  // range is no fault as long as the final result fits.
  const Extended product = Checked(Multiply(Wide(Valor1), Wide(Escala1)));
  const Extended quotient = Checked(Divide(product, Wide(Escala2)));
  std::string result = FormatNumber(CheckedDouble(quotient), format_);
  fields_.SetText(Field::Edit2, result);
  return {CommandOutcome::Kind::kResult, std::move(result)};
}

CommandOutcome Converter::CalcularModoB() {
  if (TextEquals(fields_.Text(Field::Edit2), "0")) {
    fields_.ShowErrorDialog(kZeroValueMessage);
    return {};
  }
  try {
    Valor1 = ReadNumber(fields_.Text(Field::Edit1), format_);
    Valor2 = ReadNumber(fields_.Text(Field::Edit2), format_);
    Escala1 = ReadScale(fields_.Text(Field::ComboBox1), format_);
  } catch (const EConvertError&) {
    fields_.ShowErrorDialog(kModeBInvalidMessage);
    fields_.SetText(Field::Edit1, kDefaultValue);
    fields_.SetText(Field::Edit2, kDefaultValue);
    return {CommandOutcome::Kind::kValuesReset, {}};
  }
  // Computed and formatted before the zero origin is refused, on purpose: a
  // Valor2 that reads as zero without being the text "0" ("00", "0.0") faults
  // in the division even when the origin scale is 1/0, and the dialog is only
  // for runs whose arithmetic went through. Its text is then dropped.
  const Extended ratio = Checked(Divide(Wide(Valor1), Wide(Valor2)));
  const Extended scale = Checked(Multiply(ratio, Wide(Escala1)));
  std::string scale_text = ScaleText(CheckedDouble(scale), format_);
  if (Escala1 == 0.0) {
    fields_.ShowErrorDialog(kZeroScaleMessage);
    return {};
  }
  fields_.SetText(Field::ComboBox2, scale_text);
  return {CommandOutcome::Kind::kScaleFound, std::move(scale_text)};
}

}  // namespace talvira
