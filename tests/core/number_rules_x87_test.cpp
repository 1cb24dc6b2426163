// Reading and formatting against the same rules run on the x87 hardware.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include "core/faults.h"
#include "core/number_text.h"
#include "testing/core/double_bits.h"
#include "testing/core/row_name.h"
#include "testing/core/x87_number_rules.h"

namespace talvira {
namespace {

using testing::Bits;
using testing::RowName;
namespace x87 = testing::x87;

class X87Test : public ::testing::Test {
 protected:
  // A skip raised in SetUp keeps the test body from running, so each test built on this fixture
  // may call the x87 functions without a check of its own. The parameterized suites below derive
  // from this class and take WithParamInterface as a second base to get the same guard.
  void SetUp() override {
    if (!x87::kAvailable) {
      GTEST_SKIP() << "long double is not the x87 extended format here";
    }
  }
};

using x87::NumberParts;

// Compares ReadNumber with the hardware, outcome and bits.
void ExpectReadsLikeTheHardware(const NumberParts& parts, char separator) {
  const std::string text = parts.Text(separator);
  const NumberFormat format(separator);
  const x87::ReadResult expected = x87::Read(parts);
  // The order of the branches matters. The overflowed flag is tested first and means a conversion
  // error, whatever the value holds; only then does an infinite value mean that the number did not
  // fit a double.
  if (expected.overflowed) {
    EXPECT_THROW(ReadNumber(text, format), EConvertError) << text;
  } else if (std::isinf(expected.value)) {
    EXPECT_THROW(ReadNumber(text, format), EOverflow) << text;
  } else {
    // Bits are compared, not doubles, so a result of -0.0 does not pass for 0.0 and an error in
    // the last place shows.
    EXPECT_EQ(Bits(ReadNumber(text, format)), Bits(expected.value)) << text;
  }
}

// ---- texts where reading and a correctly rounding reader part -------------

struct DifferingCase {
  const char* name;
  NumberParts parts;
  friend void PrintTo(const DifferingCase& c, std::ostream* os) { *os << c.name; }
};

// WithParamInterface supplies the row and X87Test the skip; TestWithParam would bring in a second
// ::testing::Test base.
class ReadingDiffersFromStrtodTest : public ::testing::WithParamInterface<DifferingCase>,
                                     public X87Test {};

TEST_P(ReadingDiffersFromStrtodTest, FollowsTheRulesNotCorrectRounding) {
  const NumberParts& parts = GetParam().parts;
  const std::string text = parts.Text('.');
  const double rules = x87::Read(parts).value;
  // Guards the row itself: if strtod gave the same bits, the next check could not tell the two
  // ways of rounding apart. Being an ASSERT, it ends the test there.
  ASSERT_NE(Bits(rules), Bits(std::strtod(text.c_str(), nullptr))) << "not a differing case";
  EXPECT_EQ(Bits(ReadNumber(text, NumberFormat())), Bits(rules)) << text;
}

// The parts are sign, integer digits, fraction digits and exponent, so {false, "449755", "580919",
// 0} stands for 449755.580919 and {false, "32093", "", -6} for 32093E-6.
INSTANTIATE_TEST_SUITE_P(
    NumberReading, ReadingDiffersFromStrtodTest,
    ::testing::Values(DifferingCase{"FiveDigitsSmallExponent", {false, "32093", "", -6}},
                      DifferingCase{"FourDigitsTinyExponent", {false, "8151", "", -21}},
                      DifferingCase{"SevenDigitsLargeExponent", {false, "6196212", "", 29}},
                      DifferingCase{"TwelveDigitFraction", {false, "449755", "580919", 0}},
                      DifferingCase{"NegativeTwelveDigitFraction", {true, "794829", "838162", 0}},
                      DifferingCase{"TwentyOneDigits", {false, "110180638795062430395", "", 3}},
                      DifferingCase{"TwentyTwoDigits", {false, "9776636498059744772382", "", 0}}),
    RowName<DifferingCase>);

// The number is 10^4811 scaled by 10^-4999, that is 10^-188, well within a double. The 120
// fractional zeros and the exponent make a scale of 120 + 4999 = 5119, one short of the 5120 at
// which the result becomes zero.
TEST_F(X87Test, OneFractionalZeroLessKeepsTheValue) {
  const NumberParts parts{false, "1" + std::string(4811, '0'), std::string(120, '0'), -4999};
  const double value = ReadNumber(parts.Text('.'), NumberFormat());
  EXPECT_GT(value, 0.0);
  ExpectReadsLikeTheHardware(parts, '.');
}

// ---- whole texts, as the fuzzer reads them ------------------------------------

struct TextCase {
  const char* name;
  std::string text;
  // Defaulted so that rows may leave it out; just the comma rows name a separator.
  char separator = '.';
  friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
};

class ReadingOfWholeTextsTest : public ::testing::WithParamInterface<TextCase>, public X87Test {};

// The oracle's own syntax against the reader's, on texts that no parts
// build: spaces, signs, a lower-case "e", an exponent cut at 500.
TEST_P(ReadingOfWholeTextsTest, AgreesWithTheHardware) {
  const std::string& text = GetParam().text;
  const NumberFormat format(GetParam().separator);
  const std::optional<x87::ReadResult> expected = x87::ReadText(text, GetParam().separator);
  // Text that the oracle cannot parse and text beyond its range both have to end in the same
  // conversion error, hence one branch. The optional is tested first because the later branches
  // dereference it.
  if (!expected || expected->overflowed) {
    EXPECT_THROW(ReadNumber(text, format), EConvertError) << text;
  } else if (std::isinf(expected->value)) {
    EXPECT_THROW(ReadNumber(text, format), EOverflow) << text;
  } else {
    EXPECT_EQ(Bits(ReadNumber(text, format)), Bits(expected->value)) << text;
  }
}

// In "0E5000" the mantissa is zero, so the size of the number cannot decide the outcome; the
// exponent's digits do. NulInside passes an explicit length because a plain C string would end at
// the NUL and leave just "1".
INSTANTIATE_TEST_SUITE_P(
    NumberReading, ReadingOfWholeTextsTest,
    ::testing::Values(TextCase{"SpacesAround", "  +12.5e3  "}, TextCase{"LoneSeparator", "-."},
                      TextCase{"ExponentWithoutDigits", "5E+ "}, TextCase{"OnlySpaces", "   "},
                      TextCase{"SpaceInside", "1 2"}, TextCase{"SpaceAfterTheSign", "- 5"},
                      TextCase{"TwoSeparators", "1.2.3"}, TextCase{"NoMantissa", "E5"},
                      TextCase{"ExponentStopsAt500", "0E5000"}, TextCase{"ExponentOf500", "1E-500"},
                      TextCase{"LeadingZerosOfTheExponent", "7E-000000000000000000000000001"},
                      TextCase{"BeyondTheDoubleRange", "2E308"},
                      TextCase{"BeyondTheExtendedRange", "1" + std::string(4940, '0')},
                      TextCase{"NulInside", std::string("1\0", 2)},
                      TextCase{"CommaSpacesAround", "  +12,5e3  ", ','},
                      TextCase{"CommaLoneSeparator", "-,", ','},
                      TextCase{"CommaTwoSeparators", "1,2,3", ','},
                      TextCase{"PointWhereSeparatorIsComma", "12.5", ','}),
    RowName<TextCase>);

// ---- seeded sweeps --------------------------------------------------------------

std::string RandomDigits(std::mt19937_64& random, std::size_t count) {
  // A count of 0 gives an empty string, and leading zeros are as likely as other digits, so
  // callers also get texts without digits on one side of the separator.
  std::uniform_int_distribution<int> digit(0, 9);
  std::string digits;
  for (std::size_t i = 0; i < count; ++i) {
    digits += static_cast<char>('0' + digit(random));
  }
  return digits;
}

// The fixed seed makes a failure repeatable, and the sweep stops at the first one. Signs
// alternate, and every third text uses the comma. Both digit strings may be empty, which leaves a
// text without any digits in its mantissa.
TEST_F(X87Test, ReadingAgreesOnRandomTexts) {
  std::mt19937_64 random(20261222);
  std::uniform_int_distribution<std::size_t> length(0, 30);
  std::uniform_int_distribution<int> exponent(-420, 420);
  std::uniform_int_distribution<int> any_exponent(-4999, 4999);
  for (int i = 0; i < 20000; ++i) {
    NumberParts parts;
    parts.negative = (i & 1) != 0;
    parts.integer_digits = RandomDigits(random, length(random));
    parts.fraction_digits = RandomDigits(random, length(random));
    // One text in eight draws from the full four-digit exponent range; the rest stay within 420 of
    // zero, where more of the results are finite doubles other than zero.
    parts.exponent = i % 8 == 0 ? any_exponent(random) : exponent(random);
    ExpectReadsLikeTheHardware(parts, i % 3 == 0 ? ',' : '.');
    if (HasFailure()) {
      return;
    }
  }
}

TEST_F(X87Test, ReadingAgreesNearTheDoubleLimits) {
  std::mt19937_64 random(7);
  const int exponents[] = {-345, -330, -324, -323, -308, -307, 290, 291, 292, 293, 4931, 4932};
  for (const int e : exponents) {
    for (int i = 0; i < 300; ++i) {
      NumberParts parts;
      parts.integer_digits = RandomDigits(random, 1 + static_cast<std::size_t>(i % 25));
      // Shifts the exponent by the digit count so that the leading digit lands at 10^(e-1), 10^e
      // or 10^(e+1) as i % 3 goes 0, 1, 2. For e = -324 and i = 1 there are two digits and the
      // exponent is -325, so the first digit stands at 10^-324.
      parts.exponent = e - static_cast<int>(parts.integer_digits.size()) + 1 + i % 3 - 1;
      ExpectReadsLikeTheHardware(parts, '.');
      if (HasFailure()) {
        return;
      }
    }
  }
}

void ExpectFormatsLikeTheHardware(double x, char separator) {
  EXPECT_EQ(FormatNumber(x, NumberFormat(separator)), x87::Format(x, separator))
      << std::hexfloat << x;
}

TEST_F(X87Test, FormattingAgreesOnRandomDoubles) {
  std::mt19937_64 random(42);
  for (int i = 0; i < 20000; ++i) {
    // Random bit patterns spread evenly over the binary exponents, so tiny and huge values come up
    // as often as ordinary ones. Infinities and NaNs are passed over and still use up a turn.
    const double x = testing::FromBits(random());
    if (!std::isfinite(x)) {
      continue;
    }
    ExpectFormatsLikeTheHardware(x, i % 2 == 0 ? '.' : ',');
    if (HasFailure()) {
      return;
    }
  }
}

TEST_F(X87Test, FormattingAgreesNearPowersOfTenAndHalves) {
  std::mt19937_64 random(3);
  // From -323 because 1e-324 already rounds to zero as a double, up to 308, the last power of ten
  // a double holds. The 9.999999999999995 text has 16 digits, so rounding it to 15 carries all the
  // way up to 10^k.
  for (int k = -323; k <= 308; ++k) {
    // Around 10^k, and around a 16th digit of 5 (the rounding decision).
    const std::string around[] = {
        "1e" + std::to_string(k), "9.999999999999995e" + std::to_string(k - 1),
        RandomDigits(random, 1) + "." + RandomDigits(random, 14) + "5e" + std::to_string(k)};
    for (const std::string& text : around) {
      double x = std::strtod(text.c_str(), nullptr);
      // Steps down up to three neighbouring doubles, stopping at zero. The finiteness test matters
      // at k = 308, where the random text can exceed the largest double and strtod returns
      // infinity.
      for (int step = 0; step < 3 && x != 0.0 && std::isfinite(x); ++step) {
        x = std::nextafter(x, 0.0);
      }
      // Walks up six neighbours from there, so the usual run is three values below the start, the
      // start itself and two above. Zero is stepped over without a check, and the walk ends if it
      // reaches infinity.
      for (int step = 0; step < 6 && std::isfinite(x); ++step) {
        if (x != 0.0) {
          ExpectFormatsLikeTheHardware(x, '.');
          ExpectFormatsLikeTheHardware(-x, ',');
        }
        x = std::nextafter(x, HUGE_VAL);
      }
    }
    if (HasFailure()) {
      return;
    }
  }
}

}  // namespace
}  // namespace talvira
