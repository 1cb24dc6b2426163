// Converter fields that hold four texts and record, in order, every text
// written and every dialog shown, so that a run can be compared with the
// outcome it must have.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/converter.h"

namespace talvira::fuzz {

struct FieldEvent {
  enum class Kind { kWrite, kDialog };
  Kind kind = Kind::kWrite;
  Field field = Field::ComboBox1;  // of a write
  std::string text;                // written text or dialog message

  static FieldEvent Write(Field field, std::string_view text) {
    return {Kind::kWrite, field, std::string(text)};
  }
  static FieldEvent Dialog(std::string_view message) {
    return {Kind::kDialog, Field::ComboBox1, std::string(message)};
  }
  friend bool operator==(const FieldEvent&, const FieldEvent&) = default;
};

std::string Describe(const std::vector<FieldEvent>& events);

class RecordingFields final : public ConverterFields {
 public:
  // Sets the four texts without recording anything and forgets the events.
  void Load(std::array<std::string, 4> texts);

  std::string Text(Field field) const override;
  void SetText(Field field, std::string_view text) override;
  void ShowErrorDialog(std::string_view message) override;

  const std::vector<FieldEvent>& events() const { return events_; }

 private:
  std::array<std::string, 4> texts_;
  std::vector<FieldEvent> events_;
};

}  // namespace talvira::fuzz
