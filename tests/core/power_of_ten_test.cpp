/*
 * Checks scaling by powers of ten against arithmetic done separately here. Powers are built
 * exactly in 32-bit limbs, rounded once to 64 bits and compared with the entries that
 * ScaleByPowerOfTen uses, which are read by scaling 1. A second check climbs from 1 by repeated
 * multiplication, and a table of cases then pins value and flags for whole scalings, including
 * overflow, subnormal results and exponents past the tables. Values are compared as hex text, so a
 * mismatch shows sign, exponent and significand.
 */
#include "core/power_of_ten.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/extended.h"
#include "testing/core/extended_hex.h"

namespace talvira {
namespace {

using testing::Hex;

// 10^j exactly, as little-endian 32-bit limbs: slow and obviously right.
std::vector<std::uint32_t> ExactPowerOfTen(int j) {
  std::vector<std::uint32_t> limbs{1};
  for (int i = 0; i < j; ++i) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs) {
      // A limb times 10 plus a carry of at most 9 stays below 10 × 2^32, so the next carry is
      // again at most 9 and nothing is lost in 64 bits.
      const std::uint64_t product = std::uint64_t{limb} * 10 + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    // The vector grows only after the loop over it has ended, as push_back may invalidate the
    // references. 10^10 is the first power with a second limb: {1410065408, 2}.
    if (carry != 0) {
      limbs.push_back(static_cast<std::uint32_t>(carry));
    }
  }
  return limbs;
}

// Positions below bit 0 or above the top limb read as 0, so a number shorter than 64 bits is
// padded with zeros on the right.
bool Bit(const std::vector<std::uint32_t>& limbs, long index) {
  if (index < 0) {
    return false;
  }
  const auto limb = static_cast<std::size_t>(index / 32);
  return limb < limbs.size() && ((limbs[limb] >> (index % 32)) & 1U) != 0;
}

// The extended value nearest to an exact integer: 64 leading bits, then the
// next bit and whether any bit below it is set decide the rounding.
Extended NearestExtended(const std::vector<std::uint32_t>& limbs) {
  long length = static_cast<long>(limbs.size()) * 32;
  // Needs a nonzero number, since only a set bit ends the search. For 10 the length drops from 32
  // to 4, which gives exponent 3 and significand 0xA000000000000000.
  while (!Bit(limbs, length - 1)) {
    --length;
  }
  std::uint64_t significand = 0;
  for (long i = length - 1; i >= length - 64; --i) {
    significand = (significand << 1) | (Bit(limbs, i) ? 1U : 0U);
  }
  const bool half = Bit(limbs, length - 65);
  bool below_half = false;
  for (long i = length - 66; i >= 0 && !below_half; --i) {
    below_half = Bit(limbs, i);
  }
  long exponent = length - 1;
  // Above half rounds up; exactly half rounds up only from an odd significand, which is ties to
  // even.
  if (half && (below_half || (significand & 1U) != 0)) {
    ++significand;
    // Adding 1 to 64 set bits wraps to 0: the value has reached the next power of two, so the
    // integer bit is set and the exponent grows by one.
    if (significand == 0) {
      significand = Extended::kIntegerBit;
      ++exponent;
    }
  }
  return Extended::FromParts(false, static_cast<std::uint16_t>(exponent + 16383), significand);
}

// The 56 exponents held by the three tables: 0 to 31, multiples of 32 up to 480, and multiples of
// 512 up to 4608.
std::vector<int> TableExponents() {
  std::vector<int> exponents;
  exponents.reserve(32 + 15 + 9);
  for (int j = 0; j < 32; ++j) {
    exponents.push_back(j);
  }
  for (int j = 32; j <= 480; j += 32) {
    exponents.push_back(j);
  }
  for (int j = 512; j <= 4608; j += 512) {
    exponents.push_back(j);
  }
  return exponents;
}

constexpr Extended kOne = Extended::FromParts(false, 0x3FFF, Extended::kIntegerBit);

// A table entry as scaling uses it: for an exponent that one table holds, 1 is
// multiplied by that entry alone (and by 10^0 before it), which is exact.
Extended TableEntry(int j) {
  const Rounded<Extended> scaled = ScaleByPowerOfTen(kOne, j);
  // Any flag here would mean that the value is a rounded product and not the entry itself.
  EXPECT_EQ(scaled.flags, FloatFlags()) << "10^" << j;
  return scaled.value;
}

TEST(PowerOfTenTest, EveryEntryIsTheNearestExtended) {
  for (const int j : TableExponents()) {
    EXPECT_EQ(Hex(TableEntry(j)), Hex(NearestExtended(ExactPowerOfTen(j)))) << "10^" << j;
  }
}

// From 10^0 = 1 on, each entry up to 10^27 is ten times the one before,
// exactly; ten times 10^27 needs 65 bits, so 10^28 is rounded.
TEST(PowerOfTenTest, ExactUpToTwentySevenAndNotBeyond) {
  const Extended ten = Extended::FromInteger(10);
  EXPECT_EQ(Hex(TableEntry(0)), Hex(kOne));
  for (int j = 0; j < 27; ++j) {
    const Rounded<Extended> next = Multiply(TableEntry(j), ten);
    EXPECT_EQ(next.flags, FloatFlags()) << "10 × 10^" << j;
    EXPECT_EQ(Hex(next.value), Hex(TableEntry(j + 1))) << "10^" << j + 1;
  }
  // 10^27 is held exactly, so this product is rounded only once and must give the same bits as the
  // entry nearest to 10^28.
  const Rounded<Extended> beyond = Multiply(TableEntry(27), ten);
  EXPECT_EQ(beyond.flags, FloatFlags(FloatFlags::kInexact));
  EXPECT_EQ(Hex(beyond.value), Hex(TableEntry(28)));
  // A fixed value as an anchor: 0x4058 − 0x3FFF is 89, and 10^27 lies between 2^89 and 2^90.
  EXPECT_EQ(Hex(TableEntry(27)), "+4058:CECB8F27F4200F3A");
}

// ---------------------------------------------------------------------------

constexpr unsigned kNone = 0;
// Plain bit masks, so that a case can join them with | and compare them with flags.bits().
constexpr unsigned kOverflow = FloatFlags::kOverflow;
constexpr unsigned kUnderflow = FloatFlags::kUnderflow;
constexpr unsigned kInexact = FloatFlags::kInexact;

struct ScaleCase {
  const char* name;
  Extended y;
  int n;
  Extended expected;
  unsigned flags;
  // GoogleTest finds this by argument-dependent lookup and prints the case name in place of the
  // raw bytes of the struct.
  friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }
};

// Biased exponent 0 gives zero and the subnormals, with Pos(0, 1) the smallest positive value;
// 0x7FFF with the integer bit alone is infinity.
constexpr Extended Pos(std::uint16_t biased_exponent, std::uint64_t significand) {
  return Extended::FromParts(false, biased_exponent, significand);
}

// Arithmetic on a signaling NaN would quiet it and raise a flag, so getting it back unchanged
// shows that exponent 0 performs no operation.
constexpr Extended kSignalingNaN = Pos(0x7FFF, Extended::kIntegerBit | 1);

class ScaleByPowerOfTenTest : public ::testing::TestWithParam<ScaleCase> {};

// Negative exponents divide by the positive powers. 1 / 10 has the repeating bits 1100, and what
// follows the 64th bit is above half, so the last hex digit goes from C to D. 10^-4950 is about
// 2.74 times the smallest subnormal and becomes 3.
TEST_P(ScaleByPowerOfTenTest, RoundsEachTableStep) {
  const Rounded<Extended> result = ScaleByPowerOfTen(GetParam().y, GetParam().n);
  EXPECT_EQ(Hex(result.value), Hex(GetParam().expected));
  EXPECT_EQ(result.flags.bits(), GetParam().flags);
}

// The expected values follow the steps with exact rational arithmetic: 10^308
// is 1 × P(20) × P(288), 10^-5000 is 1 / P(8) / P(384) / P(4608).
INSTANTIATE_TEST_SUITE_P(
    Scaling, ScaleByPowerOfTenTest,
    ::testing::Values(
        ScaleCase{"ZeroExponentTouchesNothing", kSignalingNaN, 0, kSignalingNaN, kNone},
        ScaleCase{"ThreeHundred", Extended::FromInteger(3), 2, Extended::FromInteger(300), kNone},
        ScaleCase{"TenToTheTwentySevenIsExact", kOne, 27, Pos(0x4058, 0xCECB8F27F4200F3AU), kNone},
        ScaleCase{"TenToThe308", kOne, 308, Pos(0x43FE, 0x8E679C2F5E44FF8FU), kInexact},
        ScaleCase{"TenToTheMinus308", kOne, -308, Pos(0x3BFF, 0xE61ACF033D1A45E0U), kInexact},
        ScaleCase{"OneTenth", kOne, -1, Pos(0x3FFB, 0xCCCCCCCCCCCCCCCDU), kInexact},
        ScaleCase{"TwentyDigitsScaledDown", Extended::FromInteger(12345678901234567890U), -19,
                  Pos(0x3FFF, 0x9E06521462CFDB8DU), kInexact},
        ScaleCase{"TenToThe4932StillFits", kOne, 4932, Pos(0x7FFE, 0xD72CB2A95C7EF6CDU), kInexact},
        ScaleCase{"TenToThe4933Overflows", kOne, 4933, Pos(0x7FFF, Extended::kIntegerBit),
                  kOverflow | kInexact},
        ScaleCase{"BeyondTheTablesOverflows", kOne, 6000, Pos(0x7FFF, Extended::kIntegerBit),
                  kOverflow | kInexact},
        // 10^5119 is still in the tables; from 10^5120 on, even the smallest
        // value overflows, which takes all three factors of 10^4608.
        ScaleCase{"LastExponentOfTheTables", Pos(0, 1), 5119, Pos(0x422E, 0xF743FE4E6485DE9CU),
                  kInexact},
        ScaleCase{"SmallestValueBeyondTheTablesOverflows", Pos(0, 1), 5120,
                  Pos(0x7FFF, Extended::kIntegerBit), kOverflow | kInexact},
        ScaleCase{"TenToTheMinus4940IsSubnormal", kOne, -4940, Pos(0, 0x0000000663278E62U),
                  kUnderflow | kInexact},
        ScaleCase{"TenToTheMinus4950IsThreeUnitsOfTheLast", kOne, -4950, Pos(0, 3),
                  kUnderflow | kInexact},
        ScaleCase{"TenToTheMinus5000Underflows", kOne, -5000, Pos(0, 0), kUnderflow | kInexact},
        ScaleCase{"From5120OnItIsZeroWithNoOperation", Extended::FromInteger(7).Negated(), -5120,
                  Extended::FromParts(true, 0, 0), kNone},
        ScaleCase{"TheMostNegativeExponentIsZeroToo", kOne, -2147483647 - 1, Pos(0, 0), kNone}),
    [](const ::testing::TestParamInfo<ScaleCase>& row) { return row.param.name; });

// 10^4932 fits the extended range but not a double.
TEST(ScaledValueTest, TenToThe4932OverflowsADouble) {
  // The overflow arises in the narrowing to double, as the scaling itself raises only inexact for
  // this exponent.
  const Rounded<double> d = ToDouble(ScaleByPowerOfTen(kOne, 4932).value);
  EXPECT_TRUE(d.flags.Has(FloatFlags::kOverflow));
}

}  // namespace
}  // namespace talvira
