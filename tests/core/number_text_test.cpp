/*
 * Pins the reading and writing of numbers, scales and plain text equality to fixed answers. Each
 * table of named rows feeds one parameterized test, and the decimal separator travels in a
 * NumberFormat built for the call, so the tests share no state and can run in any order. Doubles
 * that were read are compared by their bits, which tells -0.0 from 0.0. Refusals come in two
 * kinds: EConvertError for text that is no number or exceeds the extended range, and EOverflow for
 * a number that fits the extended format but not a double. ReadScale rows also fix which bytes of
 * the text take part.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "core/faults.h"
#include "testing/core/double_bits.h"
#include "testing/core/row_name.h"

namespace talvira {
namespace {

using testing::Bits;
using testing::RowName;

// ---- reading: accepted texts ----------------------------------------------

struct ReadCase {
  const char* name;
  std::string text;
  char separator;
  // Values that are not short decimals are written as hexadecimal literals, which state the exact
  // bits and depend on no decimal conversion by the compiler.
  double expected;
  // GoogleTest finds this friend by argument-dependent lookup and prints the row's name; without
  // it a failure would show the struct as raw bytes.
  friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class ReadNumberValueTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberValueTest, GivesTheExactDouble) {
  const ReadCase& c = GetParam();
  const NumberFormat format(c.separator);
  // With a plain comparison of doubles, 0.0 == -0.0 holds and the minus-zero rows would pass on
  // the wrong sign.
  EXPECT_EQ(Bits(ReadNumber(c.text, format)), Bits(c.expected)) << ReadNumber(c.text, format);
}

// "0.00015E2" has five fractional digits less an exponent of 2, so it is 15 divided by 10^3.
// "3E-324" lies above half of the smallest subnormal, about 4.94E-324, and so rounds up to it,
// while "1E-400" falls to zero and keeps its sign. The row with 4811 zeros is mathematically
// 10^-188, yet zero is the answer expected.
INSTANTIATE_TEST_SUITE_P(
    NumberReading, ReadNumberValueTest,
    ::testing::Values(
        ReadCase{"SpacesAround", " 12 ", '.', 12.0}, ReadCase{"PlusSign", "+12", '.', 12.0},
        ReadCase{"MinusSign", "-12", '.', -12.0}, ReadCase{"TrailingSeparator", "5.", '.', 5.0},
        ReadCase{"LeadingSeparator", ".5", '.', 0.5},
        ReadCase{"LoneSeparatorIsZero", ".", '.', 0.0},
        ReadCase{"MinusLoneSeparatorIsMinusZero", "-.", '.', -0.0},
        ReadCase{"FractionalZerosAreNoThousands", "1.000", '.', 1.0},
        ReadCase{"LowerCaseExponent", "1e3", '.', 1000.0},
        ReadCase{"PlusExponent", "1E+3", '.', 1000.0},
        ReadCase{"NegativeExponent", "1E-3", '.', 0x1.0624dd2f1a9fcp-10},
        ReadCase{"ExponentThenSpace", "1E5 ", '.', 100000.0},
        ReadCase{"ExponentWithoutDigits", "5E", '.', 5.0},
        ReadCase{"ExponentSignWithoutDigits", "5E+", '.', 5.0},
        ReadCase{"NegativeExponentSignWithoutDigits", "5E-", '.', 5.0},
        ReadCase{"LargestPowerOfTenThatFits", "1E308", '.', 0x1.1ccf385ebc8a0p+1023},
        ReadCase{"LeadingExponentZerosDoNotCount", "1E0003", '.', 1000.0},
        ReadCase{"BelowTheDoubleRangeIsZero", "1E-400", '.', 0.0},
        ReadCase{"NegativeUnderflowIsMinusZero", "-1E-400", '.', -0.0},
        ReadCase{"SmallestSubnormal", "3E-324", '.', 0x0.0000000000001p-1022},
        ReadCase{"FarBelowTheExtendedRange", "1E-4999", '.', 0.0},
        ReadCase{"TwentyDigits", "12345678901234567890", '.', 0x1.56a95319d63e1p+63},
        // 10^4932 still fits the extended format; 121 fractional digits and
        // the exponent make k = 5120, where the scale gives zero outright.
        ReadCase{"ScaleOfFiveThousandOneHundredTwentyIsZero",
                 "1" + std::string(4811, '0') + "." + std::string(121, '0') + "E-4999", '.', 0.0},
        ReadCase{"FractionalDigitsCountInTheScale", "0.00015E2", '.', 0x1.eb851eb851eb8p-7},
        ReadCase{"CommaSeparator", "1,5", ',', 1.5},
        ReadCase{"CommaLeadingSeparator", ",5", ',', 0.5},
        ReadCase{"CommaLoneSeparatorIsZero", ",", ',', 0.0},
        ReadCase{"CommaSeparatorWithExponent", "2,5E-1", ',', 0.25}),
    RowName<ReadCase>);

// ---- reading: refused texts -------------------------------------------------

struct RejectCase {
  // The rows carry no expected value, so the same struct serves the conversion errors here and the
  // overflow faults further down; the suite decides which fault is meant.
  const char* name;
  std::string text;
  char separator;
  friend void PrintTo(const RejectCase& c, std::ostream* os) { *os << c.name; }
};

class ReadNumberRejectTest : public ::testing::TestWithParam<RejectCase> {};

TEST_P(ReadNumberRejectTest, IsAConversionErrorQuotingTheText) {
  const RejectCase& c = GetParam();
  try {
    const double value = ReadNumber(c.text, NumberFormat(c.separator));
    // Reached only when ReadNumber returned; the value read goes into the message to show what the
    // text was taken for.
    ADD_FAILURE() << "read as " << value;
  } catch (const EConvertError& error) {
    // what() is a C string: a text with a NUL is quoted up to the NUL.
    const std::string message = "'" + c.text + "' is not a valid floating point value";
    // Both sides are compared as C strings. In the TrailingNul row they therefore end at "'12",
    // and the closing quote and the wording go unchecked there.
    EXPECT_STREQ(error.what(), message.c_str());
  }
}

// "1E5000" fails because the exponent stops taking digits once it reaches 500, which leaves the
// last 0 as stray text. The E-4000 row would come to 10^933, which the extended format holds, but
// its digits alone overflow first and the exponent cannot bring them back. The "\xA0" literal is
// split because a hexadecimal escape would otherwise swallow the digits after it.
INSTANTIATE_TEST_SUITE_P(
    NumberReading, ReadNumberRejectTest,
    ::testing::Values(
        RejectCase{"Empty", "", '.'}, RejectCase{"SpacesOnly", "   ", '.'},
        RejectCase{"SpaceAfterSign", "- 12", '.'}, RejectCase{"TwoSigns", "--12", '.'},
        RejectCase{"TrailingSign", "12-", '.'}, RejectCase{"LeadingTab", "\t12", '.'},
        RejectCase{"NonBreakingSpace",
                   "\xA0"
                   "12",
                   '.'},
        RejectCase{"TrailingNul", std::string("12\0", 3), '.'}, RejectCase{"LoneSign", "+", '.'},
        RejectCase{"LeadingExponent", "E5", '.'}, RejectCase{"SpaceBeforeExponent", "1 E5", '.'},
        RejectCase{"CommaWhereSeparatorIsPoint", "1,5", '.'},
        RejectCase{"TwoSeparators", "1.5.", '.'}, RejectCase{"UnitAfterNumber", "12mm", '.'},
        RejectCase{"BeyondTheExtendedRange", "1E4933", '.'},
        RejectCase{"ExponentDigitLeftUnread", "1E5000", '.'},
        RejectCase{"NegativeExponentDigitLeftUnread", "1E-5000", '.'},
        RejectCase{"DigitsBeyondTheExtendedRange", "1" + std::string(4933, '0'), '.'},
        RejectCase{"ScalingDownDoesNotUndoTheOverflow", "1" + std::string(4933, '0') + "E-4000",
                   '.'},
        RejectCase{"PointWhereSeparatorIsComma", "2.5", ','},
        RejectCase{"FractionalZerosWhereSeparatorIsComma", "1.000", ','}),
    RowName<RejectCase>);

// Fits the extended format but not a double: the overflow fault.
class ReadNumberOverflowTest : public ::testing::TestWithParam<RejectCase> {};

// These rows border on those above: "1E4932" still fits the extended format, whose limit is near
// 1.19E4932, so it is an overflow, while "1E4933" is a conversion error.
TEST_P(ReadNumberOverflowTest, RaisesTheOverflowFault) {
  EXPECT_THROW(ReadNumber(GetParam().text, NumberFormat(GetParam().separator)), EOverflow);
}

// "1.7976931348623159E308" lies more than halfway from the largest double, about
// 1.7976931348623157E308, to 2^1024, so it rounds out of range. "1E500" has read its whole
// exponent when the limit is reached, so no digit is left over to make it a conversion error.
INSTANTIATE_TEST_SUITE_P(
    NumberReading, ReadNumberOverflowTest,
    ::testing::Values(RejectCase{"JustAboveTheDoubleRange", "2E308", '.'},
                      RejectCase{"ExponentReachingTheLimit", "1E500", '.'},
                      RejectCase{"LeadingZeroBeforeTheLimit", "1E0500", '.'},
                      RejectCase{"NearTheExtendedLimit", "1E4932", '.'},
                      RejectCase{"NegativeBeyondTheDoubleRange", "-2E308", '.'},
                      RejectCase{"RoundsUpPastTheLargestDouble", "1.7976931348623159E308", '.'},
                      RejectCase{"CommaSeparator", "2,5E308", ','}),
    RowName<RejectCase>);

// ---- scale reading ------------------------------------------------------------

class ReadScaleValueTest : public ::testing::TestWithParam<ReadCase> {};

// ReadScale drops the first two bytes whatever they are and reads at most the next twenty by the
// rules of ReadNumber.
TEST_P(ReadScaleValueTest, ReadsBytesThreeToTwentyTwo) {
  const ReadCase& c = GetParam();
  const NumberFormat format(c.separator);
  EXPECT_EQ(Bits(ReadScale(c.text, format)), Bits(c.expected)) << ReadScale(c.text, format);
}

// Since the prefix is not checked, "ab87" gives 87 and "144" loses its first two digits and gives
// 4. Zero and negative denominators are accepted too. In the row with 18 spaces the unit begins at
// byte 23, just past the part that is read, so it does no harm.
INSTANTIATE_TEST_SUITE_P(
    ScaleReading, ReadScaleValueTest,
    ::testing::Values(
        ReadCase{"Slash", "1/144", '.', 144.0}, ReadCase{"Colon", "1:87", '.', 87.0},
        ReadCase{"TwoSlash", "2/87", '.', 87.0}, ReadCase{"Letters", "ab87", '.', 87.0},
        ReadCase{"NoPrefixLosesTwoDigits", "144", '.', 4.0}, ReadCase{"One", "1/1", '.', 1.0},
        ReadCase{"Zero", "1/0", '.', 0.0}, ReadCase{"SpaceAfterSlash", "1/ 72", '.', 72.0},
        ReadCase{"Negative", "1/-72", '.', -72.0}, ReadCase{"Fraction", "1/7.5", '.', 7.5},
        ReadCase{"UnitBeyondByteTwentyTwo", "1/72" + std::string(18, ' ') + "mm", '.', 72.0},
        ReadCase{"OnlyTwentyBytesRead", "1/12345678901234567890123", '.', 0x1.56a95319d63e1p+63},
        ReadCase{"CommaFraction", "1/7,5", ',', 7.5}),
    RowName<ReadCase>);

struct ScaleRejectCase {
  const char* name;
  std::string text;
  std::string part;  // what the error quotes
  char separator;
  friend void PrintTo(const ScaleRejectCase& c, std::ostream* os) { *os << c.name; }
};

class ReadScaleRejectTest : public ::testing::TestWithParam<ScaleRejectCase> {};

// The error has to quote the part after the two dropped bytes, not the whole text, so "1/?" is
// reported as '?'.
TEST_P(ReadScaleRejectTest, IsAConversionErrorQuotingThePartRead) {
  const ScaleRejectCase& c = GetParam();
  try {
    const double value = ReadScale(c.text, NumberFormat(c.separator));
    ADD_FAILURE() << "read as " << value;
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.what(), "'" + c.part + "' is not a valid floating point value");
  }
}

// Texts of two bytes or fewer leave nothing to read and quote an empty part. "1/72 mm" fails
// because its unit falls within the twenty bytes, and the alphabet row is quoted only up to its
// twentieth letter, t.
INSTANTIATE_TEST_SUITE_P(
    ScaleReading, ReadScaleRejectTest,
    ::testing::Values(ScaleRejectCase{"SlashOnly", "1/", "", '.'},
                      ScaleRejectCase{"QuestionMark", "?", "", '.'},
                      ScaleRejectCase{"QuestionMarkDenominator", "1/?", "?", '.'},
                      ScaleRejectCase{"Empty", "", "", '.'},
                      ScaleRejectCase{"UnitWithinTheBytesRead", "1/72 mm", "72 mm", '.'},
                      ScaleRejectCase{"CutPartIsQuoted", "1/abcdefghijklmnopqrstuvwxyz",
                                      "abcdefghijklmnopqrst", ','},
                      ScaleRejectCase{"PointWhereSeparatorIsComma", "1/7.5", "7.5", ','}),
    RowName<ScaleRejectCase>);

// Texts whose bytes from 23 on would change the reading if they were read:
// byte 23 a digit of the mantissa, of the fraction or of the exponent, the
// exponent's sign, or its "E".
struct WindowCase {
  const char* name;
  std::string text;
  std::string window;  // bytes 3 to 22
  friend void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }
};

class ReadScaleWindowTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(ReadScaleWindowTest, StopsAtByteTwentyTwo) {
  const WindowCase& c = GetParam();
  // Keeps the hand-written window in step with the text: index 2 is byte 3, and 20 bytes from
  // there end at byte 22.
  ASSERT_EQ(c.text.substr(2, 20), c.window);
  // Turns either outcome into a string, the bits in decimal or a fixed phrase, so that a value and
  // a conversion error can be compared with each other.
  const auto reading = [](const std::string& text) {
    try {
      return std::to_string(Bits(ReadNumber(text, NumberFormat())));
    } catch (const EConvertError&) {
      return std::string("not a number");
    }
  };
  // Proves that the row can fail. In ExponentDigit the window reads as 10^28 and the uncut text as
  // 10^139; were they equal, a ReadScale that read too far would pass unnoticed.
  ASSERT_NE(reading(c.window), reading(c.text.substr(2))) << "the bytes after 22 change nothing";
  EXPECT_EQ(std::to_string(Bits(ReadScale(c.text, NumberFormat()))), reading(c.window));
}

// ExponentSign relies on a bare "E" at the end being accepted: its window reads as
// 1234567890123456789, whereas the uncut text is divided by 10^5.
INSTANTIATE_TEST_SUITE_P(
    ScaleReading, ReadScaleWindowTest,
    ::testing::Values(
        WindowCase{"ExponentDigit", "1/10000000000000000E123", "10000000000000000E12"},
        WindowCase{"ExponentSign", "1/1234567890123456789E-5", "1234567890123456789E"},
        WindowCase{"ExponentLetter", "1/12345678901234567890E5", "12345678901234567890"},
        WindowCase{"MantissaDigit", "1/-1234567890123456789012", "-1234567890123456789"},
        WindowCase{"FractionDigit", "1/0.0000000000000000019", "0.000000000000000001"}),
    RowName<WindowCase>);

// The part "1E500" raises the same fault through ReadScale as it does when given to ReadNumber
// directly.
TEST(ScaleReadingFaults, BeyondTheDoubleRangeIsTheOverflowFault) {
  EXPECT_THROW(ReadScale("1/1E500", NumberFormat()), EOverflow);
}

// ---- formatting ----------------------------------------------------------------

struct FormatCase {
  const char* name;
  double value;
  char separator;
  std::string expected;
  friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }
};

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

// Fifteen is the most digits written, not a fixed width: trailing zeros are dropped, so 5.0 gives
// "5".
TEST_P(FormatNumberTest, WritesFifteenSignificantDigits) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatNumber(c.value, NumberFormat(c.separator)), c.expected);
}

constexpr double kLargest = std::numeric_limits<double>::max();

// Notation is chosen after rounding. The double just below 0.0001 rounds up to it and stays fixed,
// and 999999999999999.5 carries to 10^15 and turns scientific. Ties go away from zero:
// 1000000000000005 ends in ...01E15, where rounding to even would give 1E15. The longest text has
// 22 characters: sign, 15 digits, separator, "E", minus and three exponent digits. Minus zero
// loses its sign.
INSTANTIATE_TEST_SUITE_P(
    NumberFormatting, FormatNumberTest,
    ::testing::Values(
        FormatCase{"Zero", 0.0, '.', "0"}, FormatCase{"MinusZero", -0.0, '.', "0"},
        FormatCase{"Integer", 5.0, '.', "5"}, FormatCase{"PaddedInteger", 100.0, '.', "100"},
        FormatCase{"Negative", -2.5, '.', "-2.5"},
        FormatCase{"Fraction", 0x1.34a456d5cfaadp+10, '.', "1234.5678"},
        FormatCase{"OneThird", 0x1.5555555555555p-2, '.', "0.333333333333333"},
        FormatCase{"TwoThirdsRoundUp", 0x1.5555555555555p-1, '.', "0.666666666666667"},
        FormatCase{"SmallestFixed", 0x1.a36e2eb1c432dp-14, '.', "0.0001"},
        FormatCase{"CarryIntoFixedNotation", 0x1.a36e2eb1c432cp-14, '.', "0.0001"},
        FormatCase{"BelowOneTenThousandthIsScientific", 0x1.4f8b588e368f1p-17, '.', "1E-5"},
        FormatCase{"NegativeExponent", 0x1.421f5f40d8376p-23, '.', "1.5E-7"},
        FormatCase{"FifteenNines", 999999999999999.0, '.', "999999999999999"},
        FormatCase{"CarryPastTheFirstDigit", 0x1.c6bf52633ffffp+49, '.', "1E15"},
        FormatCase{"HalfCarriesIntoScientific", 0x1.c6bf52633fffcp+49, '.', "1E15"},
        FormatCase{"FifteenthPowerIsScientific", 1e15, '.', "1E15"},
        FormatCase{"TieAwayFromZero", 1000000000000005.0, '.', "1.00000000000001E15"},
        FormatCase{"NegativeTieAwayFromZero", -1000000000000005.0, '.', "-1.00000000000001E15"},
        FormatCase{"SixteenDigitsRounded", 1234567890123456.0, '.', "1.23456789012346E15"},
        FormatCase{"PowerOfTwenty", 1e20, '.', "1E20"},
        FormatCase{"BelowTenToTheTwentyThree", 0x1.52d02c7e14af6p+76, '.', "1E23"},
        FormatCase{"TwentyDigits", 0x1.56a95319d63e1p+63, '.', "1.23456789012346E19"},
        // Just below 10^153, yet the rounded factors carry D to 10^18.
        FormatCase{"LeadingDigitsReachTenToTheEighteen", 0x1.317e5ef3ab327p+508, '.', "1E153"},
        FormatCase{"LargestDouble", kLargest, '.', "1.79769313486232E308"},
        FormatCase{"SmallestSubnormal", 0x0.0000000000001p-1022, '.', "4.94065645841247E-324"},
        FormatCase{"LongestText", -0x1.1482fe620c5dfp-332, '.', "-1.23456789012346E-100"},
        FormatCase{"OneTenThousandthNegative", -0x1.a36e2eb1c432dp-14, '.', "-0.0001"},
        FormatCase{"CommaOneThird", 0x1.5555555555555p-2, ',', "0,333333333333333"},
        FormatCase{"CommaNegativeExponent", 0x1.421f5f40d8376p-23, ',', "1,5E-7"},
        FormatCase{"CommaFoundScale", 0x1.9b6db6db6db6ep+6, ',', "102,857142857143"},
        FormatCase{"NonFiniteIsNeverAFault", std::numeric_limits<double>::infinity(), '.', "INF"}),
    RowName<FormatCase>);

struct ScaleTextCase {
  const char* name;
  // The denominator, written as it stands after "1/"; a negative one puts its sign behind the
  // slash.
  double value;
  char separator;
  std::string expected;
  friend void PrintTo(const ScaleTextCase& c, std::ostream* os) { *os << c.name; }
};

class ScaleTextTest : public ::testing::TestWithParam<ScaleTextCase> {};

// The number after the slash follows FormatNumber's rules, including the switch to scientific
// notation, and the prefix is two bytes long, as many as ReadScale drops.
TEST_P(ScaleTextTest, IsOneSlashAndTheNumber) {
  const ScaleTextCase& c = GetParam();
  EXPECT_EQ(ScaleText(c.value, NumberFormat(c.separator)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    ScaleText, ScaleTextTest,
    ::testing::Values(ScaleTextCase{"Whole", 144.0, '.', "1/144"},
                      ScaleTextCase{"Negative", -144.0, '.', "1/-144"},
                      ScaleTextCase{"Scientific", 1e20, '.', "1/1E20"},
                      ScaleTextCase{"Fraction", 0x1.9b6db6db6db6ep+6, '.', "1/102.857142857143"},
                      ScaleTextCase{"CommaFraction", 0x1.9b6db6db6db6ep+6, ',',
                                    "1/102,857142857143"},
                      ScaleTextCase{"CommaScientific", 0x1.421f5f40d8376p-23, ',', "1/1,5E-7"}),
    RowName<ScaleTextCase>);

// The text need not come back as it went in: twenty digits return as fifteen, and "3E-324" returns
// as the smallest subnormal, the double it was read as.
TEST(NumberTextRoundTrip, ReadingThenFormattingFollowsTheSeparator) {
  const NumberFormat comma(',');
  EXPECT_EQ(FormatNumber(ReadNumber("2,5", comma) / 7.5, comma), "0,333333333333333");
  const NumberFormat point;
  EXPECT_EQ(FormatNumber(ReadNumber("1E308", point), point), "1E308");
  EXPECT_EQ(FormatNumber(ReadNumber("12345678901234567890", point), point), "1.23456789012346E19");
  EXPECT_EQ(FormatNumber(ReadNumber("3E-324", point), point), "4.94065645841247E-324");
}

// Any one byte the regional settings allow may be the separator, such as
// the middle dot (Windows-1252 0xB7).
TEST(NumberFormat, TheSeparatorIsWhateverByteItWasMadeWith) {
  EXPECT_EQ(NumberFormat().DecimalSeparator(), '.');
  EXPECT_EQ(NumberFormat(',').DecimalSeparator(), ',');
  // Equality goes by the separator alone here: a default format equals one made with a point and
  // differs from one made with a comma.
  EXPECT_EQ(NumberFormat(), NumberFormat('.'));
  EXPECT_NE(NumberFormat(), NumberFormat(','));
  const NumberFormat middle_dot('\xB7');
  // The literal is split because "\xB75" would be taken as one escape. 0xB7 is also negative where
  // char is signed, so the separator is tried outside the ASCII range, in reading here and in
  // writing below.
  EXPECT_EQ(Bits(ReadNumber("2\xB7"
                            "5",
                            middle_dot)),
            Bits(2.5));
  EXPECT_EQ(FormatNumber(-2.5, middle_dot),
            "-2\xB7"
            "5");
}

// ---- equality --------------------------------------------------------------------

struct EqualityCase {
  const char* name;
  std::string a;
  std::string b;
  bool equal;
  friend void PrintTo(const EqualityCase& c, std::ostream* os) { *os << c.name; }
};

class TextEqualsTest : public ::testing::TestWithParam<EqualityCase> {};

// Both orders are tried because a comparison that stopped at the end of its first argument would
// find "?" equal to "? " one way round only.
TEST_P(TextEqualsTest, ComparesEveryByte) {
  EXPECT_EQ(TextEquals(GetParam().a, GetParam().b), GetParam().equal);
  EXPECT_EQ(TextEquals(GetParam().b, GetParam().a), GetParam().equal);
}

// Equality concerns bytes, not numbers, so "0", "00" and "-0" all differ. The EmbeddedNul text is
// two bytes long, and a comparison as C strings would wrongly match it with "0".
INSTANTIATE_TEST_SUITE_P(
    TextEquality, TextEqualsTest,
    ::testing::Values(EqualityCase{"Same", "?", "?", true}, EqualityCase{"BothEmpty", "", "", true},
                      EqualityCase{"TrailingSpace", "?", "? ", false},
                      EqualityCase{"LeadingSpace", "?", " ?", false},
                      EqualityCase{"DoubleZero", "0", "00", false},
                      EqualityCase{"DecimalZero", "0", "0.0", false},
                      EqualityCase{"SpacedZero", "0", " 0", false},
                      EqualityCase{"MinusZero", "0", "-0", false},
                      EqualityCase{"EmptyAgainstZero", "0", "", false},
                      EqualityCase{"CaseMatters", "e", "E", false},
                      EqualityCase{"EmbeddedNul", std::string("0\0", 2), "0", false}),
    RowName<EqualityCase>);

}  // namespace
}  // namespace talvira
