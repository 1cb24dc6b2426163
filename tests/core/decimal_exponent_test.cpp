#include "core/decimal_exponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "testing/core/row_name.h"

namespace talvira {
namespace {

using testing::RowName;

// Whole numbers of any size, as 32-bit limbs from the least significant up:
// just enough to compare a double with a power of ten exactly.
class Natural {
 public:
  explicit Natural(std::uint64_t value)
      : limbs_{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)} {
    Trim();
  }

  // Multiplies by base^exponent, in steps of the largest power of the base
  // that fits a limb.
  void MultiplyByPower(std::uint32_t base, int exponent) {
    std::uint32_t step = 1;
    int per_step = 0;
    while (step <= std::numeric_limits<std::uint32_t>::max() / base) {
      step *= base;
      ++per_step;
    }
    for (; exponent >= per_step; exponent -= per_step) {
      Multiply(step);
    }
    for (; exponent > 0; --exponent) {
      Multiply(base);
    }
  }

  friend bool operator>=(const Natural& a, const Natural& b) {
    if (a.limbs_.size() != b.limbs_.size()) {
      return a.limbs_.size() > b.limbs_.size();
    }
    return !std::lexicographical_compare(a.limbs_.rbegin(), a.limbs_.rend(), b.limbs_.rbegin(),
                                         b.limbs_.rend());
  }

 private:
  void Multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(carry));
    }
  }
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) {
      limbs_.pop_back();
    }
  }

  std::vector<std::uint32_t> limbs_;
};

// x >= 10^k for a positive or zero double x, in whole numbers: with
// x = m * 2^e and 10^k = 2^k * 5^k, each power goes to the side where its
// exponent is not negative.
bool AtLeastPowerOfTen(double x, int k) {
  int e = 0;
  const double fraction = std::frexp(x, &e);
  const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  e -= 53;
  Natural left(m);
  Natural right(1);
  if (e >= k) {
    left.MultiplyByPower(2, e - k);
  } else {
    right.MultiplyByPower(2, k - e);
  }
  if (k >= 0) {
    right.MultiplyByPower(5, k);
  } else {
    left.MultiplyByPower(5, -k);
  }
  return left >= right;
}

// The smallest double >= 10^k, settled by exact comparison from the C
// library's reading of "1ek", so that neither its rounding nor the table
// under test decides the answer.
double SmallestDoubleAtLeastPowerOfTen(int k) {
  const std::string text = "1e" + std::to_string(k);
  double first = std::strtod(text.c_str(), nullptr);
  const double infinity = std::numeric_limits<double>::infinity();
  while (!AtLeastPowerOfTen(first, k)) {
    first = std::nextafter(first, infinity);
  }
  while (AtLeastPowerOfTen(std::nextafter(first, 0.0), k)) {
    first = std::nextafter(first, 0.0);
  }
  return first;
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
