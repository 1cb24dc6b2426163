/*
 * Picks the sentence by the outcome's kind; captions come from the callback, and the written text
 * enters only the result and scale sentences.
 */
#include "core/command_announcement.h"

namespace talvira {
namespace {

// The leading space matters: this is appended directly to the last field name.
constexpr std::string_view kRestored = " restablecidos a sus valores por defecto";

}  // namespace

std::string AnnouncementText(CommandOutcome::Kind kind, std::string_view written,
                             const std::function<std::string(Field)>& label) {
  const auto said = [&](Field field) { return label(field) + ": " + std::string(written); };
  switch (kind) {
    case CommandOutcome::Kind::kNothingWritten:
      return {};
    case CommandOutcome::Kind::kResult:
      return said(Field::Edit2);
    case CommandOutcome::Kind::kScaleFound:
      return said(Field::ComboBox2);
    case CommandOutcome::Kind::kAllReset:
      return "Todos los campos" + std::string(kRestored);
    case CommandOutcome::Kind::kValuesReset:
      return label(Field::Edit1) + " y " + label(Field::Edit2) + std::string(kRestored);
  }
  // Reached only for a value outside the enumerators, since every case above returns.
  return {};
}

}  // namespace talvira
