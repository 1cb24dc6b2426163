// The 80-bit extended format of the x87 unit, in software: a sign, a 15-bit
// biased exponent and a 64-bit significand with an explicit integer bit.
// Every operation rounds to nearest with ties to even at 64 bits, underflows
// gradually, and returns the IEEE status flags it raised with its result
// instead of trapping, so the caller decides which flags are faults.
#pragma once

#include <cstdint>

namespace talvira {

// Sticky IEEE exception flags.
class FloatFlags {
 public:
  enum Flag : unsigned {
    kInvalid = 1U << 0,
    kDivideByZero = 1U << 1,
    kOverflow = 1U << 2,
    kUnderflow = 1U << 3,
    kInexact = 1U << 4,
  };

  constexpr FloatFlags() = default;
  constexpr explicit FloatFlags(unsigned bits) : bits_(bits) {}

  constexpr unsigned bits() const { return bits_; }
  constexpr bool Has(Flag flag) const { return (bits_ & flag) != 0; }
  constexpr bool Any() const { return bits_ != 0; }
  constexpr FloatFlags& operator|=(FloatFlags other) {
    bits_ |= other.bits_;
    return *this;
  }
  friend constexpr FloatFlags operator|(FloatFlags a, FloatFlags b) { return a |= b; }
  friend constexpr bool operator==(FloatFlags, FloatFlags) = default;

 private:
  unsigned bits_ = 0;
};

class Extended {
 public:
  static constexpr std::uint16_t kExponentBias = 16383;
  static constexpr std::uint16_t kMaxBiasedExponent = 0x7FFF;  // infinities and NaNs
  static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

  constexpr Extended() = default;  // +0

  // The raw fields, as the x87 stores them in memory.
  static constexpr Extended FromParts(bool negative, std::uint16_t biased_exponent,
                                      std::uint64_t significand) {
    return Extended(negative, biased_exponent, significand);
  }
  // Exact. FromDouble(0.1) is +3FFB:CCCCCCCCCCCCD000; a double subnormal
  // becomes a normal extended value; a signaling NaN is quieted, as loading
  // it into the x87 does.
  static Extended FromDouble(double value);
  // Exact. FromInteger(10) is +4002:A000000000000000, FromInteger(0) is +0.
  static Extended FromInteger(std::uint64_t value);

  constexpr bool negative() const { return negative_; }
  constexpr std::uint16_t biased_exponent() const { return biased_exponent_; }
  constexpr std::uint64_t significand() const { return significand_; }

  constexpr bool IsZero() const { return biased_exponent_ == 0 && significand_ == 0; }
  constexpr bool IsNaN() const {
    return biased_exponent_ == kMaxBiasedExponent && significand_ != kIntegerBit;
  }
  constexpr Extended Negated() const {
    return Extended(!negative_, biased_exponent_, significand_);
  }

  // Bitwise identity: +0 and -0 differ.
  friend constexpr bool operator==(const Extended&, const Extended&) = default;

 private:
  constexpr Extended(bool negative, std::uint16_t biased_exponent, std::uint64_t significand)
      : negative_(negative), biased_exponent_(biased_exponent), significand_(significand) {}

  bool negative_ = false;
  std::uint16_t biased_exponent_ = 0;
  std::uint64_t significand_ = 0;
};

template <typename T>
struct Rounded {
  T value;
  FloatFlags flags;
};

// Each is the x87 operation with all exceptions masked: on overflow the value
// is an infinity, on an invalid operation the default NaN (-7FFF:C000...0), on
// division of a non-zero value by zero a signed infinity, and the flags say
// which occurred. A quiet NaN operand passes through without kInvalid; a
// signaling one, an unnormal or a pseudo-NaN raises it.
// Divide(1, 3) is +3FFD:AAAAAAAAAAAAAAAB with kInexact; Divide(0, 0) is the
// default NaN with kInvalid; Divide(-3, 0) is -infinity with kDivideByZero;
// Multiply(largest, 2) is +infinity with kOverflow | kInexact; a result below
// the normal range is subnormal, with kUnderflow only when it is inexact.
Rounded<Extended> Add(Extended a, Extended b);
Rounded<Extended> Multiply(Extended a, Extended b);
Rounded<Extended> Divide(Extended a, Extended b);

// To the nearest double, ties to even, rounded once from the exact value, with
// double subnormals; overflow gives an infinity and kOverflow | kInexact, as
// storing the x87 register to a double does. 1/3 in extended gives
// 0x3FD5555555555555 with kInexact; 2^1024 gives +infinity.
Rounded<double> ToDouble(Extended x);

// To the nearest integral value, ties to even (the x87 FRNDINT): 2.5 gives 2,
// 3.5 gives 4, -0.5 gives -0, each with kInexact.
Rounded<Extended> RoundToInteger(Extended x);

// The magnitude of an integral value below 2^64 (as from RoundToInteger):
// -3 gives 3. Values of 2^64 and above give 2^64 - 1.
std::uint64_t IntegerMagnitude(Extended integral);

}  // namespace talvira
