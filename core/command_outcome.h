// What a converter command wrote into the four fields, as the command itself
// tells its caller: whoever tells the user about it (a screen reader's
// announcement) reads this, not the writes.
#pragma once

#include <string>

namespace talvira {

struct CommandOutcome {
  enum class Kind {
    kNothingWritten,  // an error dialog alone: a zero scale, or mode B's "0"
    kResult,          // mode A: the result into Edit2
    kScaleFound,      // mode B: "1/" and the scale found into ComboBox2
    kAllReset,        // the four defaults: the reset command, or after mode A's input error
    kValuesReset,     // Edit1 and Edit2 back to "0" after mode B's input error
  };

  Kind kind = Kind::kNothingWritten;
  // kResult and kScaleFound: the text written, Windows-1252 bytes; else empty.
  std::string text;

  friend bool operator==(const CommandOutcome&, const CommandOutcome&) = default;
};

}  // namespace talvira
