// A stand-in for the main window: holds the four texts and records every
// write and every dialog, in the order the commands make them.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/converter.h"

namespace talvira::testing {

class RecordingFields : public ConverterFields {
 public:
  RecordingFields(std::string combo_box1, std::string combo_box2, std::string edit1,
                  std::string edit2)
      : texts_{std::move(combo_box1), std::move(combo_box2), std::move(edit1), std::move(edit2)} {}

  std::string Text(Field field) const override { return texts_[Index(field)]; }

  void SetText(Field field, std::string_view text) override {
    texts_[Index(field)] = std::string(text);
    events_.push_back(WriteEvent(field, text));
  }

  void ShowErrorDialog(std::string_view message) override {
    events_.push_back(DialogEvent(message));
  }

  // What the user types between two commands: not recorded.
  void Type(Field field, std::string text) { texts_[Index(field)] = std::move(text); }

  // All four texts anew, and the events forgotten.
  void Load(std::array<std::string, 4> texts) {
    texts_ = std::move(texts);
    events_.clear();
  }

  // The events as recorded, for writing down what a run must do.
  static std::string WriteEvent(Field field, std::string_view text) {
    return std::string(Name(field)) + " <- " + std::string(text);
  }
  static std::string DialogEvent(std::string_view message) {
    return "dialog: " + std::string(message);
  }

  // "Edit2 <- 5", "dialog: La escala no puede ser 1/0", ...
  const std::vector<std::string>& events() const { return events_; }

  static constexpr std::string_view Name(Field field) {
    constexpr std::array<std::string_view, 4> kNames = {"ComboBox1", "ComboBox2", "Edit1", "Edit2"};
    return kNames[Index(field)];
  }

 private:
  static constexpr std::size_t Index(Field field) { return static_cast<std::size_t>(field); }

  std::array<std::string, 4> texts_;
  std::vector<std::string> events_;
};

}  // namespace talvira::testing
