// Extended against the x87 unit itself: the same operands go to both, and
// the results must agree bit for bit and flag for flag. The hardware runs
// under the Linux default control word (all exceptions masked, 64-bit
// precision, round to nearest), which is exactly what the type models.
#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iomanip>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/extended.h"
#include "testing/core/double_bits.h"
#include "testing/core/extended_hex.h"
#include "testing/core/x87_number_rules.h"

namespace talvira {
namespace {

using testing::Bits;
using testing::FromBits;
using testing::Hex;

#if TALVIRA_HAVE_X87

long double ToNative(Extended x) {
  std::array<unsigned char, sizeof(long double)> bytes{};
  const std::uint64_t significand = x.significand();
  const auto sign_exponent =
      static_cast<std::uint16_t>((x.negative() ? 0x8000U : 0U) | x.biased_exponent());
  std::memcpy(bytes.data(), &significand, 8);
  std::memcpy(bytes.data() + 8, &sign_exponent, 2);
  long double native = 0;
  std::memcpy(&native, bytes.data(), sizeof native);
  return native;
}

Extended FromNative(long double native) {
  std::array<unsigned char, sizeof(long double)> bytes{};
  std::memcpy(bytes.data(), &native, sizeof native);
  std::uint64_t significand = 0;
  std::uint16_t sign_exponent = 0;
  std::memcpy(&significand, bytes.data(), 8);
  std::memcpy(&sign_exponent, bytes.data() + 8, 2);
  return Extended::FromParts((sign_exponent & 0x8000U) != 0,
                             static_cast<std::uint16_t>(sign_exponent & 0x7FFFU), significand);
}

// The status word's exception bits as our flags; the denormal-operand and
// stack-fault bits have no counterpart.
FloatFlags FlagsOf(std::uint16_t status) {
  unsigned bits = 0;
  if ((status & 0x01U) != 0) {
    bits |= FloatFlags::kInvalid;
  }
  if ((status & 0x04U) != 0) {
    bits |= FloatFlags::kDivideByZero;
  }
  if ((status & 0x08U) != 0) {
    bits |= FloatFlags::kOverflow;
  }
  if ((status & 0x10U) != 0) {
    bits |= FloatFlags::kUnderflow;
  }
  if ((status & 0x20U) != 0) {
    bits |= FloatFlags::kInexact;
  }
  return FloatFlags(bits);
}

// Each runs one instruction between clearing and reading the status word, in
// assembly so that the compiler can neither fold nor move it. The operation
// is always ST(0) = ST(0) op ST(1) with a in ST(0).
#define TALVIRA_X87_BINARY(name, instruction)                              \
  Rounded<Extended> name(Extended a, Extended b) {                         \
    const long double x = ToNative(a);                                     \
    const long double y = ToNative(b);                                     \
    long double result = 0;                                                \
    std::uint16_t status = 0;                                              \
    asm volatile("fnclex\n\tfldt %3\n\tfldt %2\n\t" instruction            \
                 " %%st(1), %%st\n\tfstpt %0\n\tfstp %%st(0)\n\tfnstsw %1" \
                 : "=m"(result), "=am"(status)                             \
                 : "m"(x), "m"(y));                                        \
    return {FromNative(result), FlagsOf(status)};                          \
  }

TALVIRA_X87_BINARY(HardwareAdd, "fadd")
TALVIRA_X87_BINARY(HardwareMultiply, "fmul")
TALVIRA_X87_BINARY(HardwareDivide, "fdiv")

Rounded<double> HardwareToDouble(Extended a) {
  const long double x = ToNative(a);
  double result = 0;
  std::uint16_t status = 0;
  asm volatile("fnclex\n\tfldt %2\n\tfstpl %0\n\tfnstsw %1" : "=m"(result), "=am"(status) : "m"(x));
  return {result, FlagsOf(status)};
}

Rounded<Extended> HardwareRoundToInteger(Extended a) {
  const long double x = ToNative(a);
  long double result = 0;
  std::uint16_t status = 0;
  asm volatile("fnclex\n\tfldt %2\n\tfrndint\n\tfstpt %0\n\tfnstsw %1"
               : "=m"(result), "=am"(status)
               : "m"(x));
  return {FromNative(result), FlagsOf(status)};
}

Rounded<Extended> HardwareFromDouble(double d) {
  long double result = 0;
  std::uint16_t status = 0;
  asm volatile("fnclex\n\tfldl %2\n\tfstpt %0\n\tfnstsw %1" : "=m"(result), "=am"(status) : "m"(d));
  return {FromNative(result), FlagsOf(status)};
}

#endif  // TALVIRA_HAVE_X87

// ---------------------------------------------------------------------------
// Operands.

constexpr std::uint16_t kBias = Extended::kExponentBias;
constexpr std::uint16_t kTop = Extended::kMaxBiasedExponent;
constexpr std::uint64_t kOne = Extended::kIntegerBit;
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

// Values where the classes and the rounding boundaries meet.
const std::vector<Extended>& Adversarial() {
  static const std::vector<Extended> values = [] {
    const std::vector<Extended> magnitudes = {
        Extended::FromParts(false, 0, 0),         // zero
        Extended::FromParts(false, 0, 1),         // smallest subnormal
        Extended::FromParts(false, 0, 3),         // odd subnormal
        Extended::FromParts(false, 0, kOne - 1),  // largest subnormal
        Extended::FromParts(false, 0, kOne),      // pseudo-denormal
        Extended::FromParts(false, 1, kOne),      // smallest normal
        Extended::FromParts(false, 1, kAllOnes),  // below 2^-16381
        Extended::FromParts(false, 1, kOne | 1),  // times the next: tiny only before rounding
        Extended::FromParts(false, kBias - 1, kAllOnes - 1),
        Extended::FromParts(false, 2, kOne | 1),                     // near the normal floor
        Extended::FromParts(false, 63, kOne),                        // 2^-16320
        Extended::FromParts(false, kBias - 1, kOne),                 // 0.5
        Extended::FromParts(false, kBias - 1, kOne | 1),             // just above 0.5
        Extended::FromParts(false, kBias, kOne),                     // 1
        Extended::FromParts(false, kBias, kOne | 1),                 // 1 + ulp
        Extended::FromParts(false, kBias, kAllOnes),                 // 2 - ulp
        Extended::FromParts(false, kBias, 0xC000000000000000U),      // 1.5
        Extended::FromParts(false, kBias + 1, 0xA000000000000000U),  // 2.5
        Extended::FromParts(false, kBias + 62, kAllOnes),            // 2^63 - 0.5
        Extended::FromParts(false, kBias + 63, kAllOnes),            // 2^64 - 1
        Extended::FromParts(false, kBias + 64, kOne),                // 2^64
        Extended::FromParts(false, kBias + 1, 0xAAAAAAAAAAAAAAAAU),
        Extended::FromParts(false, kBias - 2, 0xAAAAAAAAAAAAAAABU),  // about 1/3
        Extended::FromParts(false, kTop - 1, kAllOnes),              // largest finite
        Extended::FromParts(false, kTop - 1, kOne),                  // 2^16383
        Extended::FromParts(false, kTop - 64, kAllOnes),
        Extended::FromParts(false, kTop, kOne),                  // infinity
        Extended::FromParts(false, kTop, 0xC000000000000000U),   // quiet NaN
        Extended::FromParts(false, kTop, 0xC000000000000123U),   // quiet NaN, payload
        Extended::FromParts(false, kTop, kOne | 1),              // signaling NaN
        Extended::FromParts(false, kTop, 0xA000000000000000U),   // signaling NaN
        Extended::FromParts(false, kTop, 0),                     // pseudo-infinity
        Extended::FromParts(false, kTop, 0x4000000000000000U),   // pseudo-NaN
        Extended::FromParts(false, kBias, 0x4000000000000000U),  // unnormal
        Extended::FromParts(false, 5, 0),                        // unnormal zero
    };
    std::vector<Extended> both;
    for (const Extended& m : magnitudes) {
      both.push_back(m);
      both.push_back(m.Negated());
    }
    return both;
  }();
  return values;
}

// Significands with long runs of ones and zeros, where carries and ties live.
std::uint64_t RandomSignificand(std::mt19937_64& rng) {
  const std::uint64_t r = rng();
  switch (rng() % 8) {
    case 0:
      return kAllOnes << (rng() % 64);  // ones, then zeros
    case 1:
      return kOne | (kAllOnes >> (rng() % 64));  // one, zeros, ones
    case 2:
      return kOne | (std::uint64_t{1} << (rng() % 63));  // two bits
    case 3:
      return r | 0xFFFFFFFF00000000U;
    default:
      return r;
  }
}

// Mostly well-formed: the integer bit set exactly when the exponent is not 0;
// now and then an unnormal or pseudo-denormal.
Extended RandomWithExponent(std::mt19937_64& rng, int biased_exponent) {
  const int clamped = biased_exponent < 0 ? 0 : (biased_exponent > kTop ? kTop : biased_exponent);
  std::uint64_t significand = RandomSignificand(rng);
  const bool oddity = rng() % 64 == 0;
  if ((clamped != 0) != oddity) {
    significand |= kOne;
  } else {
    significand &= ~kOne;
  }
  return Extended::FromParts((rng() & 1U) != 0, static_cast<std::uint16_t>(clamped), significand);
}

int RandomExponent(std::mt19937_64& rng) {
  return static_cast<int>(rng() % (kTop + 1U));
}

int Near(std::mt19937_64& rng, int centre, int spread) {
  return centre + static_cast<int>(rng() % static_cast<std::uint64_t>(2 * spread + 1)) - spread;
}

// A pair whose exponents are related as the case needs, so that cancellation,
// ties, overflow and underflow come up often rather than never.
using PairMaker = std::function<std::pair<Extended, Extended>(std::mt19937_64&)>;

[[maybe_unused]] std::pair<Extended, Extended> WholeRange(std::mt19937_64& rng) {
  return {RandomWithExponent(rng, RandomExponent(rng)),
          RandomWithExponent(rng, RandomExponent(rng))};
}

[[maybe_unused]] std::pair<Extended, Extended> CloseExponents(std::mt19937_64& rng) {
  const int e = RandomExponent(rng);
  return {RandomWithExponent(rng, e), RandomWithExponent(rng, Near(rng, e, 70))};
}

// The exact result lands near the subnormal range or near overflow; `sign`
// is +1 for a product (exponents add) and -1 for a quotient (they subtract).
[[maybe_unused]] PairMaker ResultAtTheEdges(int sign) {
  return [sign](std::mt19937_64& rng) {
    const int target = (rng() & 1U) != 0 ? Near(rng, 0, 70) : Near(rng, kTop, 8);
    const int a = Near(rng, kBias, 8000);
    const int b = sign * (target - a + kBias);
    return std::pair{RandomWithExponent(rng, a), RandomWithExponent(rng, b)};
  };
}

// ---------------------------------------------------------------------------

struct Operation {
  const char* name;
  Rounded<Extended> (*software)(Extended, Extended);
  Rounded<Extended> (*hardware)(Extended, Extended);
  friend void PrintTo(const Operation& op, std::ostream* os) { *os << op.name; }
};

struct BinaryCase {
  const char* name;
  Operation operation;
  PairMaker pairs;
  friend void PrintTo(const BinaryCase& c, std::ostream* os) { *os << c.name; }
};

// The default run keeps to a second or two; the long sweep, a separate
// build of this file, raises the count and moves to fresh seeds.
#ifndef TALVIRA_X87_RANDOM_CASES
#define TALVIRA_X87_RANDOM_CASES 200000
#endif
constexpr int kRandomCases = TALVIRA_X87_RANDOM_CASES;
constexpr std::uint64_t Seed(std::uint64_t base) {
  return base + static_cast<std::uint64_t>(kRandomCases);
}

void ExpectSame(const Operation& op, Extended a, Extended b, int& mismatches) {
  const Rounded<Extended> mine = op.software(a, b);
  const Rounded<Extended> x87 = op.hardware(a, b);
  if (mine.value == x87.value && mine.flags == x87.flags) {
    return;
  }
  if (++mismatches <= 5) {
    ADD_FAILURE() << op.name << ' ' << Hex(a) << ", " << Hex(b) << ": got " << Hex(mine.value)
                  << " flags " << mine.flags.bits() << ", x87 gives " << Hex(x87.value) << " flags "
                  << x87.flags.bits();
  }
}

class AdversarialAgainstX87 : public ::testing::TestWithParam<Operation> {};

TEST_P(AdversarialAgainstX87, AgreesOnEveryPair) {
  if (!TALVIRA_HAVE_X87) {
    GTEST_SKIP() << "long double is not the x87 format here";
  }
  int mismatches = 0;
  for (const Extended& a : Adversarial()) {
    for (const Extended& b : Adversarial()) {
      ExpectSame(GetParam(), a, b, mismatches);
    }
  }
  EXPECT_EQ(mismatches, 0);
}

class RandomAgainstX87 : public ::testing::TestWithParam<BinaryCase> {};

TEST_P(RandomAgainstX87, AgreesOnSeededPairs) {
  if (!TALVIRA_HAVE_X87) {
    GTEST_SKIP() << "long double is not the x87 format here";
  }
  std::mt19937_64 rng(Seed(20261222));
  int mismatches = 0;
  for (int i = 0; i < kRandomCases; ++i) {
    const auto [a, b] = GetParam().pairs(rng);
    ExpectSame(GetParam().operation, a, b, mismatches);
  }
  EXPECT_EQ(mismatches, 0);
}

#if TALVIRA_HAVE_X87
const Operation kAdd{"Add", &Add, &HardwareAdd};
const Operation kMultiply{"Multiply", &Multiply, &HardwareMultiply};
const Operation kDivide{"Divide", &Divide, &HardwareDivide};

INSTANTIATE_TEST_SUITE_P(Operations, AdversarialAgainstX87,
                         ::testing::Values(kAdd, kMultiply, kDivide),
                         [](const ::testing::TestParamInfo<Operation>& row) {
                           return row.param.name;
                         });

INSTANTIATE_TEST_SUITE_P(
    Operations, RandomAgainstX87,
    ::testing::Values(BinaryCase{"AddWholeRange", kAdd, &WholeRange},
                      BinaryCase{"AddCloseExponents", kAdd, &CloseExponents},
                      BinaryCase{"MultiplyWholeRange", kMultiply, &WholeRange},
                      BinaryCase{"MultiplyAtTheEdges", kMultiply, ResultAtTheEdges(1)},
                      BinaryCase{"DivideWholeRange", kDivide, &WholeRange},
                      BinaryCase{"DivideAtTheEdges", kDivide, ResultAtTheEdges(-1)}),
    [](const ::testing::TestParamInfo<BinaryCase>& row) { return row.param.name; });
#else
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(AdversarialAgainstX87);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RandomAgainstX87);
#endif

// ---------------------------------------------------------------------------

// Operands for the one-operand operations: the adversarial values, then
// random ones across the whole range and around the double and integer limits.
[[maybe_unused]] std::vector<Extended> UnaryOperands() {
  std::vector<Extended> operands = Adversarial();
  std::mt19937_64 rng(Seed(4932));
  constexpr int kDoubleBias = 1023;
  for (int i = 0; i < kRandomCases; ++i) {
    int exponent = 0;
    switch (i % 4) {
      case 0:
        exponent = RandomExponent(rng);
        break;
      case 1:
        exponent = Near(rng, kBias - kDoubleBias - 52, 70);
        break;  // double subnormals
      case 2:
        exponent = Near(rng, kBias + kDoubleBias, 3);
        break;  // double overflow
      default:
        exponent = Near(rng, kBias + 30, 40);
        break;  // integer rounding
    }
    operands.push_back(RandomWithExponent(rng, exponent));
  }
  return operands;
}

TEST(UnaryAgainstX87, ToDoubleAgrees) {
  if (!TALVIRA_HAVE_X87) {
    GTEST_SKIP() << "long double is not the x87 format here";
  }
#if TALVIRA_HAVE_X87
  int mismatches = 0;
  for (const Extended& x : UnaryOperands()) {
    const Rounded<double> mine = ToDouble(x);
    const Rounded<double> x87 = HardwareToDouble(x);
    if (Bits(mine.value) == Bits(x87.value) && mine.flags == x87.flags) {
      continue;
    }
    if (++mismatches <= 5) {
      ADD_FAILURE() << Hex(x) << ": got " << std::hex << Bits(mine.value) << " flags "
                    << mine.flags.bits() << ", x87 gives " << Bits(x87.value) << " flags "
                    << x87.flags.bits();
    }
  }
  EXPECT_EQ(mismatches, 0);
#endif
}

TEST(UnaryAgainstX87, RoundToIntegerAgrees) {
  if (!TALVIRA_HAVE_X87) {
    GTEST_SKIP() << "long double is not the x87 format here";
  }
#if TALVIRA_HAVE_X87
  int mismatches = 0;
  for (const Extended& x : UnaryOperands()) {
    const Rounded<Extended> mine = RoundToInteger(x);
    const Rounded<Extended> x87 = HardwareRoundToInteger(x);
    if (mine.value == x87.value && mine.flags == x87.flags) {
      continue;
    }
    if (++mismatches <= 5) {
      ADD_FAILURE() << Hex(x) << ": got " << Hex(mine.value) << " flags " << mine.flags.bits()
                    << ", x87 gives " << Hex(x87.value) << " flags " << x87.flags.bits();
    }
  }
  EXPECT_EQ(mismatches, 0);
#endif
}

// Loading a double is exact; only a signaling NaN raises a flag on the x87,
// which FromDouble has no way to report, so for those only the value counts.
TEST(UnaryAgainstX87, FromDoubleAgrees) {
  if (!TALVIRA_HAVE_X87) {
    GTEST_SKIP() << "long double is not the x87 format here";
  }
#if TALVIRA_HAVE_X87
  std::mt19937_64 rng(Seed(1074));
  std::vector<std::uint64_t> patterns = {
      0,
      0x8000000000000000U,
      1,                    // smallest subnormal
      0x000FFFFFFFFFFFFFU,  // largest subnormal
      0x0010000000000000U,  // smallest normal
      0x7FEFFFFFFFFFFFFFU,  // largest finite
      0x7FF0000000000000U,  // infinity
      0xFFF8000000000000U,  // default NaN
      0x7FF0000000000001U,  // signaling NaN
      0x7FF4000000000000U,  // signaling NaN, high payload
  };
  for (int i = 0; i < kRandomCases; ++i) {
    const std::uint64_t r = rng();
    patterns.push_back(i % 2 == 0 ? r : r & 0x800FFFFFFFFFFFFFU);  // every other one subnormal
  }
  int mismatches = 0;
  for (const std::uint64_t bits : patterns) {
    const double d = FromBits(bits);
    const Extended mine = Extended::FromDouble(d);
    const Rounded<Extended> x87 = HardwareFromDouble(d);
    if (mine == x87.value && (x87.flags == FloatFlags() || mine.IsNaN())) {
      continue;
    }
    if (++mismatches <= 5) {
      ADD_FAILURE() << std::hex << bits << ": got " << Hex(mine) << ", x87 gives " << Hex(x87.value)
                    << " flags " << x87.flags.bits();
    }
  }
  EXPECT_EQ(mismatches, 0);
#endif
}

}  // namespace
}  // namespace talvira
