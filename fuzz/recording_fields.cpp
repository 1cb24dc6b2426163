/*
 * Keeps the four texts and the event list in step: a write changes a text and appends an event, a
 * dialog only appends, and Load replaces the texts and starts an empty list.
 */
#include "fuzz/recording_fields.h"

#include <cstddef>
#include <utility>

#include "fuzz/fuzz_check.h"

namespace talvira::fuzz {
namespace {

// The enumerator value is the index into the four texts, so it must lie between 0 and 3.
std::size_t IndexOf(Field field) {
  return static_cast<std::size_t>(field);
}

const char* NameOf(Field field) {
  switch (field) {
    case Field::ComboBox1:
      return "ComboBox1";
    case Field::ComboBox2:
      return "ComboBox2";
    case Field::Edit1:
      return "Edit1";
    case Field::Edit2:
      return "Edit2";
  }
  return "?";
}

}  // namespace

// Events appear in the order they happened; an empty list gives "[ ]".
std::string Describe(const std::vector<FieldEvent>& events) {
  std::string described = "[";
  for (const FieldEvent& event : events) {
    described += event.kind == FieldEvent::Kind::kDialog
                     ? " dialog " + Quoted(event.text)
                     : std::string(" ") + NameOf(event.field) + " <- " + Quoted(event.text);
  }
  return described + " ]";
}

void RecordingFields::Load(std::array<std::string, 4> texts) {
  texts_ = std::move(texts);
  events_.clear();
}

std::string RecordingFields::Text(Field field) const {
  return texts_[IndexOf(field)];
}

void RecordingFields::SetText(Field field, std::string_view text) {
  // The text is stored as well as recorded, so a later Text call returns what was written.
  texts_[IndexOf(field)] = std::string(text);
  events_.push_back(FieldEvent::Write(field, text));
}

void RecordingFields::ShowErrorDialog(std::string_view message) {
  events_.push_back(FieldEvent::Dialog(message));
}

}  // namespace talvira::fuzz
