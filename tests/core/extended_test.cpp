// Worked cases of the extended type with their exact expected bits. They
// hold on every platform; the x87 differential test covers the bulk.
#include "core/extended.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <string>

#include "testing/core/double_bits.h"
#include "testing/core/extended_hex.h"

namespace talvira {
namespace {

using testing::Bits;
using testing::Hex;

// The significand's top bit is stored explicitly, so this pattern alone stands for 1.0 before
// scaling. It serves as the significand of every power of two below, not just of the value one.
constexpr std::uint64_t kOne = Extended::kIntegerBit;
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

// Takes the raw fields, so the exponent is biased by 0x3FFF and the significand must include its
// integer bit. A normal value is significand / 2^63 × 2^(biased_exponent - 0x3FFF). No normalizing
// is asked for here, which lets the tables spell subnormals, NaNs and unnormals directly.
constexpr Extended Pos(std::uint16_t biased_exponent, std::uint64_t significand) {
  return Extended::FromParts(false, biased_exponent, significand);
}
constexpr Extended Neg(std::uint16_t biased_exponent, std::uint64_t significand) {
  return Extended::FromParts(true, biased_exponent, significand);
}

// The two zeros differ in the sign bit alone, and several cases below turn on which of them comes
// back.
constexpr Extended kPlusZero = Pos(0, 0);
constexpr Extended kMinusZero = Neg(0, 0);
constexpr Extended kOneValue = Pos(0x3FFF, kOne);
constexpr Extended kTwo = Pos(0x4000, kOne);
// The top two bits set make 1.5, and the exponent 0x4000 - 0x3FFF = 1 doubles it to 3.
constexpr Extended kThree = Pos(0x4000, 0xC000000000000000U);
constexpr Extended kHalf = Pos(0x3FFE, kOne);
// Infinity needs the integer bit as well as the top exponent. With a zero significand the same
// exponent would be a pseudo-infinity, which is a different encoding.
constexpr Extended kInfinity = Pos(0x7FFF, kOne);
// Bit 62, just under the integer bit, is what makes a NaN quiet.
constexpr Extended kQuietNaN = Pos(0x7FFF, 0xC000000000000000U);
// Bit 62 is clear and the rest is not zero, so this one signals. The 5 is a payload: the multiply
// case expects it back under the quiet bit, as 0xC000000000000005.
constexpr Extended kSignalingNaN = Pos(0x7FFF, kOne | 5);
// The default NaN, with its sign set. The cases below expect it from an invalid operation when
// neither operand is itself a NaN.
constexpr Extended kIndefinite = Neg(0x7FFF, 0xC000000000000000U);
// 0x7FFE is the highest finite exponent, since 0x7FFF is kept for infinities and NaNs.
constexpr Extended kLargest = Pos(0x7FFE, kAllOnes);
constexpr Extended kSmallestNormal = Pos(1, kOne);
// Biased exponent 0 scales like exponent 1, only without the integer bit. The lowest bit is
// therefore worth 2^(-16382 - 63) = 2^-16445.
constexpr Extended kSmallestSubnormal = Pos(0, 1);

// The flags are combined with | in the tables and compared as a whole set, so a flag too many
// fails a case just as a missing one does.
constexpr unsigned kNone = 0;
constexpr unsigned kInvalid = FloatFlags::kInvalid;
constexpr unsigned kDivideByZero = FloatFlags::kDivideByZero;
constexpr unsigned kOverflow = FloatFlags::kOverflow;
constexpr unsigned kUnderflow = FloatFlags::kUnderflow;
constexpr unsigned kInexact = FloatFlags::kInexact;

// ---------------------------------------------------------------------------

struct BinaryCase {
  const char* name;
  // Add, Multiply and Divide share this signature, which lets one table and one test body serve
  // all three.
  Rounded<Extended> (*operation)(Extended, Extended);
  Extended a;
  Extended b;
  Extended expected;
  // The exact set of flags that the operation must return, not a minimum.
  unsigned flags;
  // GoogleTest finds this friend by argument-dependent lookup and prints the row's name instead of
  // a dump of the struct's bytes.
  friend void PrintTo(const BinaryCase& c, std::ostream* os) { *os << c.name; }
};

class BinaryOperationTest : public ::testing::TestWithParam<BinaryCase> {};

TEST_P(BinaryOperationTest, GivesTheExpectedBitsAndFlags) {
  const BinaryCase& c = GetParam();
  const Rounded<Extended> result = c.operation(c.a, c.b);
  // Comparing the hex text puts NaN results on the same footing as numbers and shows both
  // encodings when a case fails.
  EXPECT_EQ(Hex(result.value), Hex(c.expected));
  EXPECT_EQ(result.flags.bits(), c.flags);
}

// A tiny result raises underflow only if it is also inexact: half the smallest normal is exact and
// raises nothing, while half the smallest subnormal is a tie that goes to zero and raises both
// flags. One third shows ordinary rounding: its bits repeat 1010 without end, the part past bit 64
// is more than half a unit, and so the last digit goes from A to B. Each row's name becomes part
// of the test's name, so it must be unique within the table and use only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, BinaryOperationTest,
    ::testing::Values(
        BinaryCase{"OneAndTwoAddExactly", &Add, kOneValue, kTwo, kThree, kNone},
        BinaryCase{"ExactCancellationIsPlusZero", &Add, kThree, kThree.Negated(), kPlusZero, kNone},
        BinaryCase{"MinusZeroPlusMinusZeroStaysMinus", &Add, kMinusZero, kMinusZero, kMinusZero,
                   kNone},
        BinaryCase{"MinusZeroPlusZeroIsPlus", &Add, kMinusZero, kPlusZero, kPlusZero, kNone},
        // 2^64 + 1 lies halfway between 2^64 and 2^64 + 2: the even one wins.
        BinaryCase{"AddTieGoesToEvenBelow", &Add, Pos(0x403F, kOne), kOneValue, Pos(0x403F, kOne),
                   kInexact},
        BinaryCase{"AddTieGoesToEvenAbove", &Add, Pos(0x403F, kOne | 1), kOneValue,
                   Pos(0x403F, kOne | 2), kInexact},
        // (2^64 - 1) + 0.5 ties between an odd significand and 2^64.
        BinaryCase{"RoundingCarriesIntoTheExponent", &Add, Pos(0x403E, kAllOnes), kHalf,
                   Pos(0x403F, kOne), kInexact},
        BinaryCase{"FarSmallerAddendOnlyMakesItInexact", &Add, kOneValue, kSmallestSubnormal,
                   kOneValue, kInexact},
        BinaryCase{"SubnormalsAddExactly", &Add, kSmallestSubnormal, Pos(0, kOne - 2),
                   Pos(0, kOne - 1), kNone},
        BinaryCase{"SubnormalsCarryIntoTheNormalRange", &Add, kSmallestSubnormal, Pos(0, kOne - 1),
                   kSmallestNormal, kNone},
        BinaryCase{"InfinityMinusInfinityIsInvalid", &Add, kInfinity, kInfinity.Negated(),
                   kIndefinite, kInvalid},
        BinaryCase{"InfinityPlusFiniteIsInfinity", &Add, kInfinity.Negated(), kLargest,
                   kInfinity.Negated(), kNone},
        BinaryCase{"LargestPlusLargestOverflows", &Add, kLargest, kLargest, kInfinity,
                   kOverflow | kInexact},

        BinaryCase{"ThreeTimesHalf", &Multiply, kThree, kHalf, Pos(0x3FFF, 0xC000000000000000U),
                   kNone},
        BinaryCase{"SignsMultiply", &Multiply, kThree.Negated(), kTwo.Negated(),
                   Pos(0x4001, 0xC000000000000000U), kNone},
        BinaryCase{"ZeroTakesTheSignOfTheProduct", &Multiply, kMinusZero, kThree, kMinusZero,
                   kNone},
        // (2^64 - 1)^2 = 2^128 - 2^65 + 1: the top 64 bits are all ones but the
        // lowest, and the rest is just above zero.
        BinaryCase{"AllOnesSquared", &Multiply, Pos(0x3FFF, kAllOnes), Pos(0x3FFF, kAllOnes),
                   Pos(0x4000, kAllOnes - 1), kInexact},
        BinaryCase{"ZeroTimesInfinityIsInvalid", &Multiply, kPlusZero, kInfinity, kIndefinite,
                   kInvalid},
        BinaryCase{"LargestTimesTwoOverflows", &Multiply, kLargest, kTwo, kInfinity,
                   kOverflow | kInexact},
        BinaryCase{"NegativeOverflowIsMinusInfinity", &Multiply, kLargest.Negated(), kLargest,
                   kInfinity.Negated(), kOverflow | kInexact},
        BinaryCase{"HalvingTheSmallestNormalIsExact", &Multiply, kSmallestNormal, kHalf,
                   Pos(0, 0x4000000000000000U), kNone},
        BinaryCase{"HalvingTheSmallestSubnormalTiesToZero", &Multiply, kSmallestSubnormal, kHalf,
                   kPlusZero, kUnderflow | kInexact},
        // (1 - 2^-64) × 2^-16382 is exact at 64 bits, hence tiny, but as a
        // subnormal it ties up to the smallest normal.
        BinaryCase{"TinyValueRoundsUpToTheSmallestNormal", &Multiply, Pos(1, kAllOnes), kHalf,
                   kSmallestNormal, kUnderflow | kInexact},
        // (1 - 2^-126) × 2^-16382 rounds to 2^-16382 even at 64 bits: not tiny
        // once rounded, so no underflow.
        BinaryCase{"NotTinyAfterRoundingRaisesNoUnderflow", &Multiply, Pos(1, kOne | 1),
                   Pos(0x3FFE, kAllOnes - 1), kSmallestNormal, kInexact},

        BinaryCase{"OneThird", &Divide, kOneValue, kThree, Pos(0x3FFD, 0xAAAAAAAAAAAAAAABU),
                   kInexact},
        BinaryCase{"TwoThirds", &Divide, kTwo, kThree, Pos(0x3FFE, 0xAAAAAAAAAAAAAAABU), kInexact},
        BinaryCase{"SixOverThreeIsExact", &Divide, Pos(0x4001, 0xC000000000000000U), kThree, kTwo,
                   kNone},
        BinaryCase{"ZeroOverZeroIsInvalid", &Divide, kPlusZero, kMinusZero, kIndefinite, kInvalid},
        BinaryCase{"InfinityOverInfinityIsInvalid", &Divide, kInfinity, kInfinity, kIndefinite,
                   kInvalid},
        BinaryCase{"NonZeroOverZeroIsASignedInfinity", &Divide, kThree, kMinusZero,
                   kInfinity.Negated(), kDivideByZero},
        BinaryCase{"SubnormalOverZeroIsADivisionByZero", &Divide, kSmallestSubnormal, kPlusZero,
                   kInfinity, kDivideByZero},
        BinaryCase{"ZeroOverNonZeroIsZero", &Divide, kMinusZero, kThree.Negated(), kPlusZero,
                   kNone},
        BinaryCase{"FiniteOverInfinityIsZero", &Divide, kThree, kInfinity.Negated(), kMinusZero,
                   kNone},
        BinaryCase{"LargestOverAHalfOverflows", &Divide, kLargest, kHalf, kInfinity,
                   kOverflow | kInexact},
        BinaryCase{"SmallestSubnormalOverThreeVanishes", &Divide, kSmallestSubnormal, kThree,
                   kPlusZero, kUnderflow | kInexact},

        BinaryCase{"QuietNaNPassesWithoutInvalid", &Add, kQuietNaN, kOneValue, kQuietNaN, kNone},
        BinaryCase{"SignalingNaNIsQuietedAndInvalid", &Multiply, kTwo, kSignalingNaN,
                   Pos(0x7FFF, 0xC000000000000005U), kInvalid},
        BinaryCase{"UnnormalOperandIsInvalid", &Divide, Pos(0x3FFF, 0x4000000000000000U), kOneValue,
                   kIndefinite, kInvalid}),
    [](const ::testing::TestParamInfo<BinaryCase>& row) { return row.param.name; });

// ---------------------------------------------------------------------------

struct ToDoubleCase {
  const char* name;
  Extended x;
  // Held as an integer so that the sign of a zero and the payload of a NaN can be stated exactly.
  std::uint64_t expected_bits;
  unsigned flags;
  friend void PrintTo(const ToDoubleCase& c, std::ostream* os) { *os << c.name; }
};

class ToDoubleTest : public ::testing::TestWithParam<ToDoubleCase> {};

TEST_P(ToDoubleTest, RoundsOnceToTheNearestDouble) {
  // The rounding must happen in one step, straight to the precision the result has. Take 2^-1075 ×
  // (1 + 2^-63): rounded to 53 bits first, it would become exactly 2^-1075, then tie to zero.
  // Rounded once, it lies above the tie and gives the smallest subnormal, as
  // AboveHalfTheSmallestSubnormalRoundsUp expects.
  const Rounded<double> result = ToDouble(GetParam().x);
  // Compared as bits because == on doubles would take -0.0 for 0.0 and would never accept a NaN.
  EXPECT_EQ(Bits(result.value), GetParam().expected_bits) << std::hex << Bits(result.value);
  EXPECT_EQ(result.flags.bits(), GetParam().flags);
}

// A normal double keeps 53 of the 64 significand bits, so the low 11 are rounded away: 0x800 is
// one unit of the double and 0x400 is half of one. Thus 0x400 ties down to 0, 0xC00 (one and a
// half units) ties up to 2, and 0x401 goes up to 1. At exponent 0x43FE, a tail of 0x400 above an
// all-ones double ties up to 2^1024 and overflows, while 0x3FF stays finite. NaN payloads lose the
// same 11 bits: 0x800 arrives as 1, and the 5 in kSignalingNaN disappears.
INSTANTIATE_TEST_SUITE_P(
    Conversion, ToDoubleTest,
    ::testing::Values(
        ToDoubleCase{"OneIsExact", kOneValue, 0x3FF0000000000000U, kNone},
        ToDoubleCase{"MinusZeroKeepsItsSign", kMinusZero, 0x8000000000000000U, kNone},
        ToDoubleCase{"OneThird", Pos(0x3FFD, 0xAAAAAAAAAAAAAAABU), 0x3FD5555555555555U, kInexact},
        ToDoubleCase{"TieGoesToEvenBelow", Pos(0x3FFF, kOne | 0x400), 0x3FF0000000000000U,
                     kInexact},
        ToDoubleCase{"TieGoesToEvenAbove", Pos(0x3FFF, kOne | 0xC00), 0x3FF0000000000002U,
                     kInexact},
        ToDoubleCase{"JustAboveATieRoundsUp", Pos(0x3FFF, kOne | 0x401), 0x3FF0000000000001U,
                     kInexact},
        ToDoubleCase{"LargestDoubleIsExact", Pos(0x43FE, 0xFFFFFFFFFFFFF800U), 0x7FEFFFFFFFFFFFFFU,
                     kNone},
        ToDoubleCase{"JustBelowTheOverflowTieStaysFinite", Pos(0x43FE, 0xFFFFFFFFFFFFFBFFU),
                     0x7FEFFFFFFFFFFFFFU, kInexact},
        ToDoubleCase{"RoundingUpPastTheLargestOverflows", Pos(0x43FE, 0xFFFFFFFFFFFFFC00U),
                     0x7FF0000000000000U, kOverflow | kInexact},
        ToDoubleCase{"BeyondTheDoubleRangeOverflows", Neg(0x43FF, kOne), 0xFFF0000000000000U,
                     kOverflow | kInexact},
        ToDoubleCase{"SmallestSubnormalIsExact", Pos(0x3BCD, kOne), 1, kNone},
        ToDoubleCase{"HalfTheSmallestSubnormalTiesToZero", Pos(0x3BCC, kOne), 0,
                     kUnderflow | kInexact},
        ToDoubleCase{"AboveHalfTheSmallestSubnormalRoundsUp", Pos(0x3BCC, kOne | 1), 1,
                     kUnderflow | kInexact},
        ToDoubleCase{"ThreeQuartersOfTheSmallestSubnormal", Pos(0x3BCC, 0xC000000000000000U), 1,
                     kUnderflow | kInexact},
        ToDoubleCase{"ExtendedSubnormalVanishes", Neg(0, 1), 0x8000000000000000U,
                     kUnderflow | kInexact},
        ToDoubleCase{"InfinityStaysInfinite", kInfinity, 0x7FF0000000000000U, kNone},
        ToDoubleCase{"QuietNaNKeepsItsPayload", Pos(0x7FFF, 0xC000000000000800U),
                     0x7FF8000000000001U, kNone},
        ToDoubleCase{"SignalingNaNIsInvalid", kSignalingNaN, 0x7FF8000000000000U, kInvalid}),
    [](const ::testing::TestParamInfo<ToDoubleCase>& row) { return row.param.name; });

// ---------------------------------------------------------------------------

struct UnaryCase {
  // Used as a test name too, so the same limits on uniqueness and characters apply.
  const char* name;
  Extended x;
  // The rounded integer is still an Extended, so a result of zero has a sign to check.
  Extended expected;
  unsigned flags;
  friend void PrintTo(const UnaryCase& c, std::ostream* os) { *os << c.name; }
};

class RoundToIntegerTest : public ::testing::TestWithParam<UnaryCase> {};

TEST_P(RoundToIntegerTest, RoundsToTheNearestIntegerTiesToEven) {
  const Rounded<Extended> result = RoundToInteger(GetParam().x);
  EXPECT_EQ(Hex(result.value), Hex(GetParam().expected));
  EXPECT_EQ(result.flags.bits(), GetParam().flags);
}

// The lowest significand bit weighs 2^(exponent - 63). At 0x403D the exponent is 62 and that bit
// is worth one half. From 0x403E up it is worth at least 1, so such values are already integers
// and must come back unchanged and without flags. Dropping a fraction raises only inexact: even a
// subnormal that becomes zero raises no underflow. Rounding 3.5 up to 4 also carries into the
// exponent, from 0x4000 to 0x4001.
INSTANTIATE_TEST_SUITE_P(
    Rounding, RoundToIntegerTest,
    ::testing::Values(
        UnaryCase{"IntegerIsUnchanged", kThree, kThree, kNone},
        UnaryCase{"TwoAndAHalfGoesDownToEven", Pos(0x4000, 0xA000000000000000U), kTwo, kInexact},
        UnaryCase{"ThreeAndAHalfGoesUpToEven", Pos(0x4000, 0xE000000000000000U), Pos(0x4001, kOne),
                  kInexact},
        UnaryCase{"MinusAHalfIsMinusZero", kHalf.Negated(), kMinusZero, kInexact},
        UnaryCase{"JustAboveAHalfIsOne", Pos(0x3FFE, kOne | 1), kOneValue, kInexact},
        UnaryCase{"SubnormalIsZero", kSmallestSubnormal, kPlusZero, kInexact},
        // 2^62 + 0.5: the half is the last bit of the significand.
        UnaryCase{"TieAtTheLastBit", Pos(0x403D, kOne | 1), Pos(0x403D, kOne), kInexact},
        UnaryCase{"LargeValuesAreIntegers", Pos(0x4100, kAllOnes), Pos(0x4100, kAllOnes), kNone},
        UnaryCase{"InfinityIsUnchanged", kInfinity.Negated(), kInfinity.Negated(), kNone}),
    [](const ::testing::TestParamInfo<UnaryCase>& row) { return row.param.name; });

// ---------------------------------------------------------------------------

TEST(ExtendedConstructionTest, FromIntegerIsExact) {
  // Zero has no leading bit to normalize on, so it must come out with exponent and significand
  // both 0.
  EXPECT_EQ(Hex(Extended::FromInteger(0)), Hex(kPlusZero));
  EXPECT_EQ(Hex(Extended::FromInteger(1)), Hex(kOneValue));
  // 10 is binary 1010, or 1.25 × 2^3: the leading bit moves up to bit 63 and the exponent is
  // 0x3FFF + 3.
  EXPECT_EQ(Hex(Extended::FromInteger(10)), Hex(Pos(0x4002, 0xA000000000000000U)));
  // The largest 64-bit integer fills the significand completely, so even here nothing is rounded.
  EXPECT_EQ(Hex(Extended::FromInteger(kAllOnes)), Hex(Pos(0x403E, kAllOnes)));
}

TEST(ExtendedConstructionTest, FromDoubleIsExact) {
  EXPECT_EQ(Hex(Extended::FromDouble(1.0)), Hex(kOneValue));
  EXPECT_EQ(Hex(Extended::FromDouble(-0.0)), Hex(kMinusZero));
  // The result carries the double's own rounding of 0.1, hence the D followed by zeros. One tenth
  // rounded directly to 64 bits would end in CCCD instead.
  EXPECT_EQ(Hex(Extended::FromDouble(0.1)), Hex(Pos(0x3FFB, 0xCCCCCCCCCCCCD000U)));
  EXPECT_EQ(Hex(Extended::FromDouble(0x1.fffffffffffffp+1023)),
            Hex(Pos(0x43FE, 0xFFFFFFFFFFFFF800U)));
  // Double subnormals become normal extended values.
  EXPECT_EQ(Hex(Extended::FromDouble(0x1p-1074)), Hex(Pos(0x3BCD, kOne)));
  // The largest double subnormal has 52 one bits, the highest worth 2^-1023. Normalizing moves
  // them to the top, leaving 12 zero bits, with exponent 0x3FFF - 1023 = 0x3C00.
  EXPECT_EQ(Hex(Extended::FromDouble(0x0.fffffffffffffp-1022)),
            Hex(Pos(0x3C00, 0xFFFFFFFFFFFFF000U)));
}

TEST(ExtendedConstructionTest, IntegerMagnitudeReadsIntegralValues) {
  EXPECT_EQ(IntegerMagnitude(kPlusZero), 0U);
  EXPECT_EQ(IntegerMagnitude(kOneValue), 1U);
  // The sign is dropped, so a caller that needs it must read it separately.
  EXPECT_EQ(IntegerMagnitude(kOneValue.Negated()), 1U);
  EXPECT_EQ(IntegerMagnitude(kThree.Negated()), 3U);
  // 10^18 has its leading bit at 59 = 0x403A - 0x3FFF, so the significand moves right by 63 - 59 =
  // 4 bits, one hex digit.
  EXPECT_EQ(IntegerMagnitude(Pos(0x403A, 0xDE0B6B3A76400000U)), 1000000000000000000U);
  // At exponent 63 the significand is the integer itself, the largest magnitude that fits without
  // saturating.
  EXPECT_EQ(IntegerMagnitude(Pos(0x403E, kAllOnes)), kAllOnes);
  EXPECT_EQ(IntegerMagnitude(Pos(0x403F, kOne)), kAllOnes);  // 2^64 saturates
}

// Each flag its own bit, so that no fault can pass for another.
TEST(FloatFlagsTest, FiveDistinctBits) {
  const unsigned flags[] = {kInvalid, kDivideByZero, kOverflow, kUnderflow, kInexact};
  unsigned seen = 0;
  for (const unsigned flag : flags) {
    // Rules out a flag of zero, which could never be seen, as well as one spanning several bits.
    EXPECT_EQ(std::popcount(flag), 1) << flag;
    // Overlapping flags would make a combined set such as kOverflow | kInexact ambiguous in the
    // tables above.
    EXPECT_EQ(seen & flag, 0U) << flag;
    seen |= flag;
  }
  EXPECT_EQ(std::popcount(seen), 5);
}

// Every value above the double range converts back through FromDouble only
// when it fits; a round trip through both is the identity on doubles.
TEST(ExtendedConstructionTest, DoublesSurviveTheRoundTrip) {
  // 0x1p-1074 and 0x1.8p-1030 are double subnormals: they are normalized on the way up and must be
  // shifted back into subnormal form on the way down without losing a bit.
  for (const double d : {0.1, -2.5, 1e308, 0x1p-1074, 0x1.8p-1030, 123456789.0}) {
    const Rounded<double> back = ToDouble(Extended::FromDouble(d));
    EXPECT_EQ(Bits(back.value), Bits(d)) << d;
    // Underflow must stay clear too, even for the subnormals, because their conversion back is
    // exact.
    EXPECT_FALSE(back.flags.Any()) << d;
  }
}

}  // namespace
}  // namespace talvira
