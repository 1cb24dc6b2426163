#include "core/decimal_exponent.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>

#include "talvira/testing/row_name.h"

namespace talvira {
namespace {

using testing::RowName;

// With rounding upwards, strtod gives the smallest double >= 10^k: an
// oracle for the boundaries that shares nothing with the table.
class UpwardRounding {
 public:
  UpwardRounding() { std::fesetround(FE_UPWARD); }
  ~UpwardRounding() { std::fesetround(FE_TONEAREST); }
  UpwardRounding(const UpwardRounding&) = delete;
  UpwardRounding& operator=(const UpwardRounding&) = delete;
};

double SmallestDoubleAtLeastPowerOfTen(int k) {
  const UpwardRounding upward;
  const std::string text = "1e" + std::to_string(k);
  return std::strtod(text.c_str(), nullptr);
}

TEST(DecimalExponent, ChangesExactlyAtEveryPowerOfTen) {
  for (int k = -323; k <= 308; ++k) {
    const double first = SmallestDoubleAtLeastPowerOfTen(k);
    const double below = std::nextafter(first, 0.0);
    ASSERT_EQ(DecimalExponent(first), k + 1) << "10^" << k;
    ASSERT_EQ(DecimalExponent(below), k) << "just below 10^" << k;
    ASSERT_EQ(DecimalExponent(-first), k + 1) << "-10^" << k;
  }
}

struct ExponentCase {
  const char* name;
  double value;
  int exponent;
  friend void PrintTo(const ExponentCase& c, std::ostream* os) { *os << c.name; }
};

class DecimalExponentTest : public ::testing::TestWithParam<ExponentCase> {};

TEST_P(DecimalExponentTest, Spot) {
  EXPECT_EQ(DecimalExponent(GetParam().value), GetParam().exponent);
}

INSTANTIATE_TEST_SUITE_P(
    DecimalExponent, DecimalExponentTest,
    ::testing::Values(ExponentCase{"One", 1.0, 1}, ExponentCase{"AlmostTen", 9.99, 1},
                      ExponentCase{"Ten", 10.0, 2}, ExponentCase{"Thousandth", 0.001, -2},
                      ExponentCase{"NearestToTenToTheTwentyThreeIsBelowIt", 1e23, 23},
                      ExponentCase{"SmallestSubnormal", 0x0.0000000000001p-1022, -323},
                      ExponentCase{"LargestDouble", std::numeric_limits<double>::max(), 309},
                      ExponentCase{"Negative", -150.0, 3}),
    RowName<ExponentCase>);

}  // namespace
}  // namespace talvira
