// What one run of the calculation command must do with four field texts,
// worked out afresh from the rules of the two modes: the core's readings for
// the numbers (checked on their own by the reading fuzzer), and the x87
// extended format of long double as the oracle for the two operations and
// their single rounding to double. The texts it expects shown and written are
// the command's own, so that it checks which one comes when, not their words.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/number_format.h"
#include "testing/core/calcular_run.h"

namespace talvira::fuzz {

struct CalcularOutcome {
  std::vector<std::string> events;  // as RecordingFields records them
  testing::Outcome outcome = testing::Outcome::kCompleted;
  testing::Members members;
};

// The texts are ComboBox1, ComboBox2, Edit1, Edit2, read and written with
// `format`; `members` are those before the run (a member that is not read
// keeps its value).
CalcularOutcome ExpectedCalcular(const std::array<std::string, 4>& texts, NumberFormat format,
                                 testing::Members members);

std::string Describe(const std::vector<std::string>& events);

}  // namespace talvira::fuzz
