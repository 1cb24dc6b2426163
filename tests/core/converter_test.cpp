/*
 * Runs the converter on four recorded texts and checks what it writes, which dialogs it shows, how
 * the run ends and which numbers it keeps. The fields log writes and dialogs in one list, so
 * comparing that list checks their order as well as their content. Exactly "?" in ComboBox2
 * selects mode B, which finds a scale; other texts there select mode A, which converts the value.
 * RunCalcular reports a floating-point fault as an Outcome, so a fault can be expected like any
 * other result. A table holds the single cases, and separate tests cover the reset, a change of
 * number format, recovery after faults and random numbers.
 */
#include "core/converter.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "testing/core/calcular_run.h"
#include "testing/core/recording_fields.h"
#include "testing/core/row_name.h"
#include "testing/core/x87_number_rules.h"

namespace talvira {
namespace {

using testing::Members;
using testing::Outcome;
using testing::OutcomeName;
using testing::RecordingFields;
using testing::RowName;
using testing::RunCalcular;
namespace x87 = testing::x87;

// Windows-1252: "\xE1" is "á".
constexpr const char* kZeroValue = "dialog: Cero no es un valor v\xE1lido";
// The two modes word the same complaint differently, so the logged dialog also shows which mode
// rejected the input.
constexpr const char* kModeBInvalid = "dialog: El valor introducido no es v\xE1lido";
constexpr const char* kModeAInvalid = "dialog: Valor introducido no v\xE1lido";
// Shared by both modes. In mode A one dialog is shown even when both scales are zero.
constexpr const char* kZeroScale = "dialog: La escala no puede ser 1/0";

// Events of a mode A run that meets an unreadable number: the dialog first, then the defaults in
// this order. ComboBox2 becomes 1/1 as well.
std::vector<std::string> ModeAReset() {
  return {kModeAInvalid, "ComboBox1 <- 1/1", "ComboBox2 <- 1/1", "Edit1 <- 0", "Edit2 <- 0"};
}
// Mode B leaves both scales alone, so the "?" stays and the next run is mode B again. That run
// finds the "0" just written to Edit2 and shows the zero-value dialog.
std::vector<std::string> ModeBReset() {
  return {kModeBInvalid, "Edit1 <- 0", "Edit2 <- 0"};
}

// One row of the table. Rows are filled by position, so a row that sets the separator must also
// give outcome and members, with nullopt where the members are not to be compared. Members are
// listed as Valor1, Valor2, Escala1, Escala2.
struct CalcularCase {
  const char* name;
  std::array<const char*, 4> fields;  // ComboBox1, ComboBox2, Edit1, Edit2
  int runs;                           // Calcular this many times; only the last may fault
  std::vector<std::string> events;
  Outcome outcome = Outcome::kCompleted;
  std::optional<Members> members = std::nullopt;
  char separator = '.';
  friend void PrintTo(const CalcularCase& c, std::ostream* os) { *os << c.name; }
};

class CalcularTest : public ::testing::TestWithParam<CalcularCase> {};

TEST_P(CalcularTest, WritesAndDialogsInOrder) {
  const CalcularCase& c = GetParam();
  RecordingFields fields(c.fields[0], c.fields[1], c.fields[2], c.fields[3]);
  Converter converter(fields, NumberFormat(c.separator));
  Outcome outcome = Outcome::kCompleted;
  // All runs share the same fields, so a later run reads what an earlier one wrote. With 1/72,
  // "?", 10 and 5 the first run writes 1/144 to ComboBox2; the second then finds no "?", works in
  // mode A and writes 5 to Edit2. A fault ends the loop, and its outcome is the one compared.
  for (int run = 0; run < c.runs && outcome == Outcome::kCompleted; ++run) {
    outcome = RunCalcular(converter);
  }
  EXPECT_EQ(fields.events(), c.events);
  EXPECT_STREQ(OutcomeName(outcome), OutcomeName(c.outcome));
  // The members show how far the reading got, because each is stored as soon as it is read. In
  // mode A the order is Valor1, Escala1, Escala2, so 10 with 1/72 and 1/abc leaves 10, 0, 72, 0.
  // In mode B it is Valor1, Valor2, Escala1.
  if (c.members) {
    EXPECT_EQ(Members::Of(converter), *c.members);
  }
}

// Joins the events expected from successive runs. The first list is taken by value, so appending
// to it does not change the caller's.
std::vector<std::string> Then(std::vector<std::string> first,
                              const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Mode A computes Valor1 * Escala1 / Escala2, mode B Valor1 / Valor2 * Escala1. Rows with Beats in
// their name hold two bad inputs and fix which one is reported: an unreadable number comes before
// a zero scale or a division fault, and a division fault before a zero scale. In mode B the text
// "0" in Edit2 gives a dialog before anything is read, while "00", "-0", " 0" and "." are read as
// zero and fault in the division, as a zero divide for 10 and an invalid operation for 0.
INSTANTIATE_TEST_SUITE_P(
    Converter, CalcularTest,
    ::testing::Values(
        // ---- mode A ----
        CalcularCase{"DefaultsConvertZero",
                     {"1/1", "1/1", "0", "0"},
                     1,
                     {"Edit2 <- 0"},
                     Outcome::kCompleted,
                     Members{0, 0, 1, 1}},
        CalcularCase{"HalfTheScale",
                     {"1/72", "1/144", "10", "0"},
                     1,
                     {"Edit2 <- 5"},
                     Outcome::kCompleted,
                     Members{10, 0, 72, 144}},
        CalcularCase{"TwiceTheScale", {"1/144", "1/72", "10", "0"}, 1, {"Edit2 <- 20"}},
        CalcularCase{"FifteenSignificantDigits",
                     {"1/72", "1/35", "10", "0"},
                     1,
                     {"Edit2 <- 20.5714285714286"}},
        CalcularCase{"MultipliesBeforeDividing",
                     {"1/447", "1/78", "634.81", "0"},
                     1,
                     {"Edit2 <- 3637.94961538461"}},
        CalcularCase{"CommaResult",
                     {"1/72", "1/35", "10", "0"},
                     1,
                     {"Edit2 <- 20,5714285714286"},
                     Outcome::kCompleted,
                     std::nullopt,
                     ','},
        CalcularCase{"CommaInput",
                     {"1/72", "1/144", "2,5", "0"},
                     1,
                     {"Edit2 <- 1,25"},
                     Outcome::kCompleted,
                     std::nullopt,
                     ','},
        CalcularCase{
            "FirstTwoBytesOfAScaleIgnored", {"2/72", "1/144", "10", "0"}, 1, {"Edit2 <- 5"}},
        CalcularCase{"ColonScale", {"1:72", "1/144", "10", "0"}, 1, {"Edit2 <- 5"}},
        // The found scale is longer than the 20 bytes read back: the second
        // run reads "-2.80025078369906E-2", not the whole exponent.
        CalcularCase{"FoundScaleReadBackFromItsWindow",
                     {"1/24", "?", "-372200", "319E233"},
                     2,
                     {"ComboBox2 <- 1/-2.80025078369906E-229", "Edit2 <- 319000000"}},
        CalcularCase{"IntermediateBeyondTheDoubleRange",
                     {"1/1E200", "1/1E100", "1E200", "0"},
                     1,
                     {"Edit2 <- 1E300"}},
        CalcularCase{"ResultBelowTheDoubleRangeIsZero",
                     {"1/1", "1/1E300", "1E-300", "7"},
                     1,
                     {"Edit2 <- 0"}},
        CalcularCase{"ResultBeyondTheDoubleRange",
                     {"1/1E300", "1/1E-300", "1E10", "0"},
                     1,
                     {},
                     Outcome::kOverflow},
        CalcularCase{"QuestionMarkDenominatorIsModeA",
                     {"1/1", "1/?", "0", "0"},
                     1,
                     ModeAReset(),
                     Outcome::kCompleted,
                     Members{0, 0, 1, 0}},
        CalcularCase{"QuestionMarkWithSpaceIsModeA",
                     {"1/72", "? ", "10", "0"},
                     1,
                     ModeAReset(),
                     Outcome::kCompleted,
                     Members{10, 0, 72, 0}},
        CalcularCase{"ValueErrorBeatsZeroScale",
                     {"1/0", "1/1", "abc", "0"},
                     1,
                     ModeAReset(),
                     Outcome::kCompleted,
                     Members{0, 0, 0, 0}},
        CalcularCase{"DestinationNotANumberBeatsZeroOrigin",
                     {"1/0", "1/?", "10", "0"},
                     1,
                     ModeAReset(),
                     Outcome::kCompleted,
                     Members{10, 0, 0, 0}},
        CalcularCase{"EachMemberWrittenAsRead",
                     {"1/72", "1/abc", "10", "0"},
                     1,
                     ModeAReset(),
                     Outcome::kCompleted,
                     Members{10, 0, 72, 0}},
        CalcularCase{"BothScalesZeroOneDialog",
                     {"1/0", "1/0", "10", "0"},
                     1,
                     {kZeroScale},
                     Outcome::kCompleted,
                     Members{10, 0, 0, 0}},
        CalcularCase{"DestinationScaleZero", {"1/72", "1/0", "10", "0"}, 1, {kZeroScale}},
        CalcularCase{"MinusZeroScaleIsZero", {"1/-0", "1/1", "10", "0"}, 1, {kZeroScale}},
        CalcularCase{"ValueBeyondTheDoubleRange",
                     {"1/1", "1/1", "1E500", "0"},
                     1,
                     {},
                     Outcome::kOverflow,
                     Members{0, 0, 0, 0}},
        CalcularCase{"ScaleBeyondTheDoubleRange",
                     {"1/1", "1/2E308", "5", "0"},
                     1,
                     {},
                     Outcome::kOverflow,
                     Members{5, 0, 1, 0}},
        // ---- mode B ----
        CalcularCase{"DefaultsAreTheZeroValue",
                     {"1/1", "?", "0", "0"},
                     1,
                     {kZeroValue},
                     Outcome::kCompleted,
                     Members{0, 0, 0, 0}},
        CalcularCase{"ZeroTextBeforeAnyReading",
                     {"abc", "?", "abc", "0"},
                     1,
                     {kZeroValue},
                     Outcome::kCompleted,
                     Members{0, 0, 0, 0}},
        CalcularCase{"FindsTheScaleThenConverts",
                     {"1/72", "?", "10", "5"},
                     2,
                     {"ComboBox2 <- 1/144", "Edit2 <- 5"},
                     Outcome::kCompleted,
                     Members{10, 5, 72, 144}},
        CalcularCase{
            "FindsAThirdScale", {"1/72", "?", "10", "3"}, 2, {"ComboBox2 <- 1/240", "Edit2 <- 3"}},
        CalcularCase{"ScaleNotRoundedToAWholeNumber",
                     {"1/72", "?", "10", "7"},
                     1,
                     {"ComboBox2 <- 1/102.857142857143"}},
        CalcularCase{"CommaScale",
                     {"1/72", "?", "10", "7"},
                     1,
                     {"ComboBox2 <- 1/102,857142857143"},
                     Outcome::kCompleted,
                     std::nullopt,
                     ','},
        CalcularCase{"SignsNotTested", {"1/72", "?", "-10", "5"}, 1, {"ComboBox2 <- 1/-144"}},
        CalcularCase{"ZeroValueGivesZeroScale",
                     {"1/72", "?", "0", "5"},
                     2,
                     {"ComboBox2 <- 1/0", kZeroScale}},
        CalcularCase{
            "MinusZeroScaleWrittenAsZero", {"1/72", "?", "-.", "5"}, 1, {"ComboBox2 <- 1/0"}},
        CalcularCase{"ZeroScale",
                     {"1/0", "?", "10", "5"},
                     1,
                     {kZeroScale},
                     Outcome::kCompleted,
                     Members{10, 5, 0, 0}},
        CalcularCase{"ZeroScaleEvenForAZeroValue",
                     {"1/0", "?", "0", "5"},
                     1,
                     {kZeroScale},
                     Outcome::kCompleted,
                     Members{0, 5, 0, 0}},
        CalcularCase{"UnderflowedScaleIsZero", {"1/-1E-400", "?", "10", "5"}, 1, {kZeroScale}},
        CalcularCase{"ScaleNotANumberResetsTheValues",
                     {"abc", "?", "10", "5"},
                     2,
                     Then(ModeBReset(), {kZeroValue}),
                     Outcome::kCompleted,
                     Members{10, 5, 0, 0}},
        CalcularCase{"ValueErrorBeatsDivisionFault",
                     {"1/72", "?", "abc", "00"},
                     1,
                     ModeBReset(),
                     Outcome::kCompleted,
                     Members{0, 0, 0, 0}},
        CalcularCase{"SecondValueNotANumber",
                     {"1/72", "?", "10", "5 mm"},
                     1,
                     ModeBReset(),
                     Outcome::kCompleted,
                     Members{10, 0, 0, 0}},
        CalcularCase{"DoubleZeroDividesByZero",
                     {"1/72", "?", "10", "00"},
                     1,
                     {},
                     Outcome::kZeroDivide,
                     Members{10, 0, 72, 0}},
        CalcularCase{
            "MinusZeroDividesByZero", {"1/72", "?", "10", "-0"}, 1, {}, Outcome::kZeroDivide},
        CalcularCase{
            "DecimalZeroDividesByZero", {"1/72", "?", "10", "0.0"}, 1, {}, Outcome::kZeroDivide},
        CalcularCase{
            "SpacedZeroDividesByZero", {"1/72", "?", "10", " 0"}, 1, {}, Outcome::kZeroDivide},
        CalcularCase{
            "LoneSeparatorDividesByZero", {"1/72", "?", "10", "."}, 1, {}, Outcome::kZeroDivide},
        CalcularCase{"ZeroOverZeroIsInvalid", {"1/72", "?", "0", "00"}, 1, {}, Outcome::kInvalidOp},
        CalcularCase{
            "DivisionFaultBeatsZeroScale", {"1/0", "?", "10", "00"}, 1, {}, Outcome::kZeroDivide},
        CalcularCase{"FoundScaleBeyondTheDoubleRange",
                     {"1/1", "?", "1E300", "1E-300"},
                     1,
                     {},
                     Outcome::kOverflow}),
    RowName<CalcularCase>);

TEST(BorrarTodo, WritesTheFourDefaultsInOrderAndKeepsTheMembers) {
  RecordingFields fields("1/72", "?", "10", "abc");
  Converter converter(fields, NumberFormat());
  // Values that neither the texts nor the defaults would give, so a reset that read the fields or
  // cleared the members would show in the last check.
  converter.Valor1 = 1.5;
  converter.Escala2 = -3;
  converter.BorrarTodo();
  EXPECT_EQ(fields.events(), (std::vector<std::string>{"ComboBox1 <- 1/1", "ComboBox2 <- 1/1",
                                                       "Edit1 <- 0", "Edit2 <- 0"}));
  EXPECT_EQ(Members::Of(converter), (Members{1.5, 0, 0, -3}));
}

// The format goes with the converter, not with the texts: those already in
// the fields are read with the new separator at the next run.
TEST(Calcular, ReadsAndWritesWithTheFormatSetLast) {
  // Each run computes Edit1 * 72 / 216: 1 gives 0.333333333333333 with a full stop, then the same
  // digits with a comma, and 2,5 gives 0,833333333333333. "1" reads alike under both formats, so
  // the second run shows the change in the output alone and the third shows it in the input too.
  RecordingFields fields("1/72", "1/216", "1", "0");
  Converter converter(fields, NumberFormat());
  converter.Calcular();
  converter.SetNumberFormat(NumberFormat(','));
  EXPECT_EQ(converter.CurrentNumberFormat(), NumberFormat(','));
  converter.Calcular();
  // Type changes the text as a user would and is not logged, so the expected events hold just the
  // converter's own writes.
  fields.Type(Field::Edit1, "2,5");
  converter.Calcular();
  converter.SetNumberFormat(NumberFormat());
  converter.Calcular();
  // "2,5" is no number once the full stop is back.
  EXPECT_EQ(fields.events(), Then({"Edit2 <- 0.333333333333333", "Edit2 <- 0,333333333333333",
                                   "Edit2 <- 0,833333333333333"},
                                  ModeAReset()));
}

// A fault leaves nothing behind: the next calculation computes normally.
TEST(Calcular, WorksNormallyAfterEachKindOfFault) {
  struct Faulting {
    const char* edit1;
    const char* edit2;
    Outcome outcome;
  };
  // With the scale 1/72 these give 10 / 0, then 0 / 0, then 1E600, which is beyond a double once
  // the division is done. 1E500 is already too large when Edit1 is read, so that fault comes
  // before any arithmetic.
  const Faulting faults[] = {{"10", "00", Outcome::kZeroDivide},
                             {"0", "00", Outcome::kInvalidOp},
                             {"1E300", "1E-300", Outcome::kOverflow},
                             {"1E500", "5", Outcome::kOverflow}};
  for (const Faulting& fault : faults) {
    RecordingFields fields("1/72", "?", fault.edit1, fault.edit2);
    Converter converter(fields, NumberFormat());
    EXPECT_STREQ(OutcomeName(RunCalcular(converter)), OutcomeName(fault.outcome));
    // The faulting run wrote nothing, so ComboBox2 still holds "?" and the second run is mode B
    // again: 10 / 7 * 72 = 102.857142857143.
    fields.Type(Field::Edit1, "10");
    fields.Type(Field::Edit2, "7");
    EXPECT_STREQ(OutcomeName(RunCalcular(converter)), OutcomeName(Outcome::kCompleted));
    // The list covers both runs, so a single event also proves that the faulting run wrote nothing
    // and showed no dialog.
    EXPECT_EQ(fields.events(), std::vector<std::string>{"ComboBox2 <- 1/102.857142857143"})
        << fault.edit1 << " / " << fault.edit2;
  }
}

// Both operations on the x87 unit, rounded once to double, formatted there
// too; huge exponents make intermediates beyond the double range.
TEST(Calcular, AgreesWithTheHardwareOnRandomFields) {
  // The expected value needs the wider exponent range of long double. Where it is no wider than
  // double, 1E305 * 1E305 would already be infinite, although dividing by 1E305 brings it back
  // into range.
  if (!x87::kAvailable) {
    GTEST_SKIP() << "long double is not the x87 extended format here";
  }
  // The fixed seed repeats the same fields on each run with the same standard library. Another
  // library may draw other numbers, since the standard does not fix how the distributions use the
  // generator.
  std::mt19937_64 random(1144);
  std::uniform_int_distribution<int> mantissa(1, 999999);
  std::uniform_int_distribution<int> exponent(-12, 12);
  std::uniform_int_distribution<int> huge(-300, 300);
  // Builds a number such as 634810E-7; about one in four takes its exponent from the huge range.
  // The mantissa starts at 1, so no zero scale, zero value or division by zero can occur. The
  // extremes, 999999E300 and 1E-300, still fit a double, so an overflow must come from the
  // arithmetic and not from reading.
  auto number = [&](bool allow_huge) {
    const int e = allow_huge && random() % 4 == 0 ? huge(random) : exponent(random);
    return std::to_string(mantissa(random)) + "E" + std::to_string(e);
  };
  for (int i = 0; i < 4000; ++i) {
    // The modes alternate, 2000 runs each. The third number is the destination scale in mode A and
    // the second value in mode B, which is why it gets its "1/" in just one of them.
    const bool mode_b = i % 2 != 0;
    const std::string value = number(true);
    const std::string origin = "1/" + number(true);
    const std::string other = mode_b ? number(true) : "1/" + number(true);
    RecordingFields fields(origin, mode_b ? "?" : other, value, mode_b ? other : "0");
    Converter converter(fields, NumberFormat());
    const Outcome outcome = RunCalcular(converter);
    // Uses the numbers the converter read, so this checks the arithmetic and the formatting, not
    // the reading. Casting the first operand makes both operations long double, and their order is
    // that of the mode; another order could round differently in the last digits.
    const long double wide =
        mode_b ? static_cast<long double>(converter.Valor1) / converter.Valor2 * converter.Escala1
               : static_cast<long double>(converter.Valor1) * converter.Escala1 / converter.Escala2;
    // The one rounding to double. A result too large becomes infinite here, where the converter
    // must report an overflow. One too small becomes zero or loses digits without a fault, and its
    // text is compared like any other.
    const auto expected = static_cast<double>(wide);
    if (std::isinf(expected)) {
      EXPECT_STREQ(OutcomeName(outcome), OutcomeName(Outcome::kOverflow))
          << origin << " " << other << " " << value;
    } else {
      const std::string text = x87::Format(expected, '.');
      EXPECT_EQ(fields.events(),
                std::vector<std::string>{mode_b ? "ComboBox2 <- 1/" + text : "Edit2 <- " + text})
          << origin << " " << other << " " << value;
    }
    // Stops at the first failing set of fields, which the message names, so that one wrong rule
    // does not print thousands of failures.
    if (HasFailure()) {
      return;
    }
  }
}

}  // namespace
}  // namespace talvira
