// What each command says it wrote, checked against the fields it wrote.
#include "core/command_outcome.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "core/converter.h"
#include "testing/core/recording_fields.h"
#include "testing/core/row_name.h"

namespace talvira {
namespace {

using Kind = CommandOutcome::Kind;
using testing::RecordingFields;
using testing::RowName;

// The four texts before one command, and the kind and text it must return. The separator comes
// last with a default, so just the rows about the decimal comma have to give it.
struct OutcomeCase {
  const char* name;
  std::array<const char*, 4> fields;  // ComboBox1, ComboBox2, Edit1, Edit2
  bool reset;                         // BorrarTodo instead of Calcular
  Kind kind;
  const char* text;
  char separator = '.';
  friend void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }
};

// Turns a kind into words so that a failed comparison shows a readable name on both sides. The
// switch has no default, which lets the compiler warn when a new kind is not handled; the final
// return serves values outside the enumeration.
const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::kNothingWritten:
      return "nothing written";
    case Kind::kResult:
      return "result";
    case Kind::kScaleFound:
      return "scale found";
    case Kind::kAllReset:
      return "all reset";
    case Kind::kValuesReset:
      return "values reset";
  }
  return "?";
}

class CommandOutcomeTest : public ::testing::TestWithParam<OutcomeCase> {};

// Each row gets its own fields and converter, and runs a single command, so the returned outcome
// can be due to nothing else.
TEST_P(CommandOutcomeTest, TellsWhatTheCommandWrote) {
  const OutcomeCase& c = GetParam();
  RecordingFields fields(c.fields[0], c.fields[1], c.fields[2], c.fields[3]);
  Converter converter(fields, NumberFormat(c.separator));
  const CommandOutcome outcome = c.reset ? converter.BorrarTodo() : converter.Calcular();
  EXPECT_STREQ(KindName(outcome.kind), KindName(c.kind));
  EXPECT_EQ(outcome.text, c.text);
  // The text told is the text the field now holds.
  if (c.kind == Kind::kResult) {
    // Comparing the returned text alone would miss an outcome that tells one number while the
    // field shows another.
    EXPECT_EQ(fields.Text(Field::Edit2), c.text);
  }
  if (c.kind == Kind::kScaleFound) {
    EXPECT_EQ(fields.Text(Field::ComboBox2), c.text);
  }
}

// Exactly "?" in ComboBox2 selects mode B. Mode A gives 10 * 72 / 144 = 5 for Edit2, and mode B
// gives 10 / 5 * 72 = 144, written to ComboBox2 as 1/144. Unreadable input resets all four fields
// in mode A but just the two values in mode B. A zero scale, or the text "0" in Edit2 in mode B,
// writes nothing; the latter is found before Edit1 is read, so "abc" there causes no reset.
INSTANTIATE_TEST_SUITE_P(
    Converter, CommandOutcomeTest,
    ::testing::Values(
        OutcomeCase{"ModeAResult", {"1/72", "1/144", "10", "0"}, false, Kind::kResult, "5"},
        OutcomeCase{"ModeAResultWithADecimalComma",
                    {"1/72", "1/35", "10", "0"},
                    false,
                    Kind::kResult,
                    "20,5714285714286",
                    ','},
        // The default written again is a result all the same, not a reset.
        OutcomeCase{"ModeAResultOfZero", {"1/1", "1/1", "0", "0"}, false, Kind::kResult, "0"},
        OutcomeCase{"ModeBScaleFound", {"1/72", "?", "10", "5"}, false, Kind::kScaleFound, "1/144"},
        OutcomeCase{
            "ModeBZeroScaleFound", {"1/72", "?", "0", "5"}, false, Kind::kScaleFound, "1/0"},
        OutcomeCase{"ModeAInvalidValueResetsAll",
                    {"1/72", "1/144", "abc", "3"},
                    false,
                    Kind::kAllReset,
                    ""},
        OutcomeCase{
            "ModeAInvalidScaleResetsAll", {"1/72", "1/?", "10", "3"}, false, Kind::kAllReset, ""},
        OutcomeCase{"ModeBInvalidValueResetsTheValues",
                    {"abc", "?", "10", "5"},
                    false,
                    Kind::kValuesReset,
                    ""},
        OutcomeCase{"ModeAZeroScaleWritesNothing",
                    {"1/0", "1/144", "10", "0"},
                    false,
                    Kind::kNothingWritten,
                    ""},
        OutcomeCase{"ModeBZeroValueWritesNothing",
                    {"1/72", "?", "abc", "0"},
                    false,
                    Kind::kNothingWritten,
                    ""},
        OutcomeCase{"ModeBZeroOriginWritesNothing",
                    {"1/0", "?", "10", "5"},
                    false,
                    Kind::kNothingWritten,
                    ""},
        OutcomeCase{"ResetFromAnyState", {"1/87", "?", "abc", "12"}, true, Kind::kAllReset, ""}),
    RowName<OutcomeCase>);

}  // namespace
}  // namespace talvira
