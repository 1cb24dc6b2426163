// The two converter commands, apart from any window: they see the four fields
// only through ConverterFields, which the main window implements.
#pragma once

#include <string>
#include <string_view>

#include "core/command_outcome.h"
#include "core/number_format.h"

namespace talvira {

enum class Field { ComboBox1, ComboBox2, Edit1, Edit2 };

// What the commands need from the window. Texts are Windows-1252 bytes.
class ConverterFields {
 public:
  virtual ~ConverterFields() = default;
  virtual std::string Text(Field field) const = 0;
  virtual void SetText(Field field, std::string_view text) = 0;
  // Modal: returns once the user has dismissed the dialog.
  virtual void ShowErrorDialog(std::string_view message) = 0;

 protected:
  ConverterFields() = default;
  ConverterFields(const ConverterFields&) = default;
  ConverterFields& operator=(const ConverterFields&) = default;
};

class Converter {
 public:
  // Reads and writes the fields with `format` until SetNumberFormat changes it.
  Converter(ConverterFields& fields, NumberFormat format) : fields_(fields), format_(format) {}

  // From the next command on; texts already in the fields stay as they are.
  // With NumberFormat(','), Edit1 "2,5", ComboBox1 "1/72", ComboBox2 "1/144"
  // make Calcular write "1,25" into Edit2, and Edit1 "2.5" is refused.
  void SetNumberFormat(NumberFormat format) { format_ = format; }
  [[nodiscard]] NumberFormat CurrentNumberFormat() const { return format_; }

  // Mode B when ComboBox2 reads exactly "?": ComboBox2 <- 1/(Edit1 / Edit2 * scale1).
  // Otherwise mode A: Edit2 <- Edit1 * scale1 / scale2.
  // Input errors are shown through ShowErrorDialog; EZeroDivide, EInvalidOp
  // and EOverflow leave the command unhandled. Returns what it wrote:
  //   "1/72", "1/144", "10", "0" -> kResult "5"
  //   "1/72", "?", "10", "5"     -> kScaleFound "1/144"
  //   "1/72", "1/144", "abc", "0" -> kAllReset (after its dialog)
  //   "abc", "?", "10", "5"      -> kValuesReset (after its dialog)
  //   "1/0", "1/144", "10", "0"  -> kNothingWritten (after its dialog)
  CommandOutcome Calcular();

  // "1/1", "1/1", "0", "0" into ComboBox1, ComboBox2, Edit1, Edit2: kAllReset.
  CommandOutcome BorrarTodo();

  // The last numbers read; each is written as soon as its field is read.
  double Valor1 = 0.0;
  double Valor2 = 0.0;
  double Escala1 = 0.0;
  double Escala2 = 0.0;

 private:
  CommandOutcome CalcularModoA();
  CommandOutcome CalcularModoB();

  ConverterFields& fields_;
  NumberFormat format_;
};

}  // namespace talvira
