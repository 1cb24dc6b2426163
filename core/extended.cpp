#include "core/extended.h"

#include <bit>
#include <cassert>
#include <cstring>
#include <utility>

#include "core/wide_integer.h"

namespace talvira {
namespace {

// ---------------------------------------------------------------------------
// Rounding to nearest, ties to even. Every rounding of the type goes through
// ShiftRightRounding; RoundAndPack adds the exponent range on top of it.

struct ShiftedRounding {
  std::uint64_t truncated;  // x >> count
  bool round_up;            // add one to truncated for the nearest value
  bool inexact;             // some non-zero bit was shifted out
};

inline ShiftedRounding ShiftRightRounding(Wide x, int count) {
  std::uint64_t truncated = 0;
  std::uint64_t rest = 0;  // the bits shifted out, top-aligned, sticky in bit 0
  if (count == 0) {
    truncated = x.hi;
    rest = x.lo;
  } else if (count < 64) {
    truncated = x.hi >> count;
    rest = (x.hi << (64 - count)) | (x.lo != 0 ? 1U : 0U);
  } else if (count == 64) {
    rest = x.hi | (x.lo != 0 ? 1U : 0U);
  } else {
    rest = (x.hi | x.lo) != 0 ? 1U : 0U;  // below half an ulp
  }
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
  const bool round_up = rest > kHalf || (rest == kHalf && (truncated & 1U) != 0);
  return {truncated, round_up, rest != 0};
}

struct Format {
  int precision;     // significand bits, the integer bit included
  int bias;          // biased exponent of 1.0
  int max_exponent;  // biased exponent of the infinities
};

constexpr Format kExtendedFormat{64, Extended::kExponentBias, Extended::kMaxBiasedExponent};
constexpr Format kDoubleFormat{53, 1023, 0x7FF};

// A rounded finite result in the fields of its format: the significand holds
// the integer bit at precision - 1 (clear for subnormals).
struct Packed {
  bool negative = false;
  int biased_exponent = 0;
  std::uint64_t significand = 0;
  FloatFlags flags;
};

template <Format format>
constexpr std::uint64_t kFormatIntegerBit = std::uint64_t{1} << (format.precision - 1);

template <Format format>
Packed Overflowed(bool negative) {
  return {negative, format.max_exponent, kFormatIntegerBit<format>,
          FloatFlags(FloatFlags::kOverflow | FloatFlags::kInexact)};
}

// The part of RoundAndPack below the normal range, kept out of line.
template <Format format>
[[gnu::noinline]] Packed RoundSubnormal(bool negative, int biased, Wide sig) {
  assert(biased < 1);
  constexpr int excess = 64 - format.precision;
  constexpr std::uint64_t integer_bit = kFormatIntegerBit<format>;
  const ShiftedRounding rounding = ShiftRightRounding(sig, excess + 1 - biased);
  const std::uint64_t significand = rounding.truncated + (rounding.round_up ? 1U : 0U);
  // The x87 with underflow masked raises it for a result that is tiny and
  // inexact, tiny meaning below the smallest normal even once rounded to the
  // full precision with an unbounded exponent: only all ones just below the
  // smallest normal can round up out of it.
  bool tiny = true;
  if (biased == 0) {
    const ShiftedRounding unbounded = ShiftRightRounding(sig, excess);
    tiny = !(unbounded.round_up && unbounded.truncated == (integer_bit - 1) * 2 + 1);
  }
  FloatFlags flags;
  if (rounding.inexact) {
    flags = FloatFlags(tiny ? FloatFlags::kInexact | FloatFlags::kUnderflow : FloatFlags::kInexact);
  }
  // A subnormal that rounds up to the integer bit is the smallest normal.
  return {negative, (significand & integer_bit) != 0 ? 1 : 0, significand, flags};
}

// Rounds (sig.hi + sig.lo / 2^64) × 2^(exponent − 63), with sig.hi's top bit
// set, to the format: gradual underflow below the normal range, an infinity
// above it.
template <Format format>
inline Packed RoundAndPack(bool negative, int exponent, Wide sig) {
  assert((sig.hi & Extended::kIntegerBit) != 0);
  constexpr std::uint64_t integer_bit = kFormatIntegerBit<format>;
  int biased = exponent + format.bias;
  if (biased < 1) {
    return RoundSubnormal<format>(negative, biased, sig);
  }
  const ShiftedRounding rounding = ShiftRightRounding(sig, 64 - format.precision);
  std::uint64_t significand = rounding.truncated + (rounding.round_up ? 1U : 0U);
  if ((significand & integer_bit) == 0) {
    // The rounding carried out of the top: all ones became a power of two.
    significand = integer_bit;
    ++biased;
  }
  if (biased >= format.max_exponent) {
    return Overflowed<format>(negative);
  }
  return {negative, biased, significand,
          rounding.inexact ? FloatFlags(FloatFlags::kInexact) : FloatFlags()};
}

Rounded<Extended> ToExtended(const Packed& packed) {
  return {Extended::FromParts(packed.negative, static_cast<std::uint16_t>(packed.biased_exponent),
                              packed.significand),
          packed.flags};
}

// ---------------------------------------------------------------------------
// Operand classes as the x87 sees them.

enum class Kind { kZero, kFinite, kInfinity, kNaN, kUnsupported };

constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

Kind Classify(Extended x) {
  const bool integer_bit = (x.significand() & Extended::kIntegerBit) != 0;
  if (x.biased_exponent() == 0) {
    return x.significand() == 0 ? Kind::kZero : Kind::kFinite;
  }
  // An unnormal, pseudo-infinity or pseudo-NaN: the x87 refuses them.
  if (!integer_bit) {
    return Kind::kUnsupported;
  }
  if (x.biased_exponent() == Extended::kMaxBiasedExponent) {
    return x.significand() == Extended::kIntegerBit ? Kind::kInfinity : Kind::kNaN;
  }
  return Kind::kFinite;
}

bool IsSignaling(Extended nan) {
  return (nan.significand() & kQuietBit) == 0;
}

Extended Quieted(Extended nan) {
  return Extended::FromParts(nan.negative(), nan.biased_exponent(), nan.significand() | kQuietBit);
}

// The x87 "real indefinite".
constexpr Extended kDefaultNaN =
    Extended::FromParts(true, Extended::kMaxBiasedExponent, Extended::kIntegerBit | kQuietBit);

constexpr FloatFlags kInvalidFlag(FloatFlags::kInvalid);

Extended Infinity(bool negative) {
  return Extended::FromParts(negative, Extended::kMaxBiasedExponent, Extended::kIntegerBit);
}

Extended Zero(bool negative) {
  return Extended::FromParts(negative, 0, 0);
}

// The result of an operation with a NaN or an unsupported operand: a
// signaling NaN or an unsupported operand is invalid, and of two NaNs a quiet
// one beats a signaling one, and then the larger significand wins.
Rounded<Extended> PropagateNaN(Extended a, Kind ka, Extended b, Kind kb) {
  if (ka == Kind::kUnsupported || kb == Kind::kUnsupported) {
    return {kDefaultNaN, kInvalidFlag};
  }
  FloatFlags flags;
  if ((ka == Kind::kNaN && IsSignaling(a)) || (kb == Kind::kNaN && IsSignaling(b))) {
    flags = kInvalidFlag;
  }
  if (ka != Kind::kNaN) {
    return {Quieted(b), flags};
  }
  if (kb != Kind::kNaN) {
    return {Quieted(a), flags};
  }
  if (IsSignaling(a) != IsSignaling(b)) {
    return {IsSignaling(a) ? b : a, flags};
  }
  const Extended qa = Quieted(a);
  const Extended qb = Quieted(b);
  if (qa.significand() != qb.significand()) {
    return {qa.significand() > qb.significand() ? qa : qb, flags};
  }
  return {qa.negative() ? qb : qa, flags};
}

// A finite non-zero value as sig × 2^(exponent − 63) with sig's top bit set.
struct Unpacked {
  bool negative;
  int exponent;
  std::uint64_t significand;
};

Unpacked Unpack(Extended x) {
  assert(x.significand() != 0);
  const int biased = x.biased_exponent() == 0 ? 1 : x.biased_exponent();
  const int shift = std::countl_zero(x.significand());
  return {x.negative(), biased - Extended::kExponentBias - shift, x.significand() << shift};
}

// A finite value whose fields need no normalising: the common case, which
// every operation tests for first.
bool IsNormal(Extended x) {
  return static_cast<unsigned>(x.biased_exponent() - 1) < Extended::kMaxBiasedExponent - 1U &&
         (x.significand() & Extended::kIntegerBit) != 0;
}

Unpacked UnpackNormal(Extended x) {
  return {x.negative(), x.biased_exponent() - Extended::kExponentBias, x.significand()};
}

// A wide result that is not zero, normalised and rounded.
Rounded<Extended> NormaliseRoundAndPack(bool negative, int exponent, Wide sig) {
  assert(sig.hi != 0 || sig.lo != 0);
  const int shift = CountLeadingZeros(sig);
  return ToExtended(
      RoundAndPack<kExtendedFormat>(negative, exponent - shift, ShiftLeft(sig, shift)));
}

Rounded<Extended> AddFinite(Unpacked x, Unpacked y) {
  if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) {
    std::swap(x, y);
  }
  const Wide big{x.significand, 0};
  const Wide small = ShiftRightJamming({y.significand, 0}, x.exponent - y.exponent);
  if (x.negative == y.negative) {
    Wide sum{big.hi + small.hi, big.lo + small.lo};
    if (sum.lo < big.lo) {
      ++sum.hi;
    }
    if (sum.hi >= big.hi) {
      return ToExtended(RoundAndPack<kExtendedFormat>(x.negative, x.exponent, sum));
    }
    // The carry out of the top: one more bit of exponent.
    const Wide halved = ShiftRightJamming(sum, 1);
    return ToExtended(RoundAndPack<kExtendedFormat>(
        x.negative, x.exponent + 1, {halved.hi | Extended::kIntegerBit, halved.lo}));
  }
  const Wide difference{big.hi - small.hi - (big.lo < small.lo ? 1U : 0U), big.lo - small.lo};
  if (difference.hi == 0 && difference.lo == 0) {
    return {Zero(false), {}};
  }
  return NormaliseRoundAndPack(x.negative, x.exponent, difference);
}

// The product of two significands has its top bit at 127 or 126.
Rounded<Extended> RoundProduct(bool negative, Unpacked x, Unpacked y) {
  const Wide product = MultiplyFull(x.significand, y.significand);
  const unsigned shift = static_cast<unsigned>(product.hi >> 63) ^ 1U;
  const Wide normalised{(product.hi << shift) | ((product.lo >> 63) & shift), product.lo << shift};
  return ToExtended(RoundAndPack<kExtendedFormat>(
      negative, x.exponent + y.exponent + 1 - static_cast<int>(shift), normalised));
}

Rounded<Extended> RoundQuotient(bool negative, Unpacked x, Unpacked y) {
  // The quotient of the significands lies in [1/2, 2); keep 64 bits of it.
  const bool at_least_one = x.significand >= y.significand;
  const QuotientRemainder q =
      at_least_one ? DivideWide(x.significand >> 1, x.significand << 63, y.significand)
                   : DivideWide(x.significand, 0, y.significand);
  // The remainder only matters as below, at or above half of the divisor.
  std::uint64_t rest = 0;
  if (q.remainder != 0) {
    const std::uint64_t other = y.significand - q.remainder;
    rest = q.remainder > other    ? 0xC000000000000000U
           : q.remainder == other ? 0x8000000000000000U
                                  : 0x4000000000000000U;
  }
  return ToExtended(RoundAndPack<kExtendedFormat>(
      negative, x.exponent - y.exponent - (at_least_one ? 0 : 1), {q.quotient, rest}));
}

std::uint64_t DoubleBits(const Packed& p) {
  return (std::uint64_t{p.negative} << 63) | (static_cast<std::uint64_t>(p.biased_exponent) << 52) |
         (p.significand & ((std::uint64_t{1} << 52) - 1));
}

double FromBits(std::uint64_t bits) {
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace

// ---------------------------------------------------------------------------

Extended Extended::FromDouble(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const bool negative = (bits >> 63) != 0;
  const auto exponent = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (exponent == 0x7FF) {
    // Loading quiets a signaling NaN, as the x87 does.
    const std::uint64_t nan_bits = fraction == 0 ? 0 : kQuietBit | (fraction << 11);
    return FromParts(negative, kMaxBiasedExponent, kIntegerBit | nan_bits);
  }
  if (exponent == 0) {
    if (fraction == 0) {
      return Zero(negative);
    }
    const int shift = std::countl_zero(fraction);
    return FromParts(negative, static_cast<std::uint16_t>(kExponentBias - 1011 - shift),
                     fraction << shift);
  }
  return FromParts(negative, static_cast<std::uint16_t>(exponent - 1023 + kExponentBias),
                   kIntegerBit | (fraction << 11));
}

Extended Extended::FromInteger(std::uint64_t value) {
  if (value == 0) {
    return {};
  }
  const int shift = std::countl_zero(value);
  return FromParts(false, static_cast<std::uint16_t>(kExponentBias + 63 - shift), value << shift);
}

Rounded<Extended> Add(Extended a, Extended b) {
  if (IsNormal(a) && IsNormal(b)) {
    return AddFinite(UnpackNormal(a), UnpackNormal(b));
  }
  const Kind ka = Classify(a);
  const Kind kb = Classify(b);
  if (ka >= Kind::kNaN || kb >= Kind::kNaN) {
    return PropagateNaN(a, ka, b, kb);
  }
  if (ka == Kind::kInfinity || kb == Kind::kInfinity) {
    if (ka == kb && a.negative() != b.negative()) {
      return {kDefaultNaN, kInvalidFlag};
    }
    return {ka == Kind::kInfinity ? a : b, {}};
  }
  if (ka == Kind::kZero && kb == Kind::kZero) {
    return {Zero(a.negative() && b.negative()), {}};
  }
  if (ka == Kind::kZero || kb == Kind::kZero) {
    const Unpacked x = Unpack(ka == Kind::kZero ? b : a);
    return ToExtended(RoundAndPack<kExtendedFormat>(x.negative, x.exponent, {x.significand, 0}));
  }
  return AddFinite(Unpack(a), Unpack(b));
}

Rounded<Extended> Multiply(Extended a, Extended b) {
  if (IsNormal(a) && IsNormal(b)) {
    return RoundProduct(a.negative() != b.negative(), UnpackNormal(a), UnpackNormal(b));
  }
  const Kind ka = Classify(a);
  const Kind kb = Classify(b);
  if (ka >= Kind::kNaN || kb >= Kind::kNaN) {
    return PropagateNaN(a, ka, b, kb);
  }
  const bool negative = a.negative() != b.negative();
  if (ka == Kind::kInfinity || kb == Kind::kInfinity) {
    if (ka == Kind::kZero || kb == Kind::kZero) {
      return {kDefaultNaN, kInvalidFlag};
    }
    return {Infinity(negative), {}};
  }
  if (ka == Kind::kZero || kb == Kind::kZero) {
    return {Zero(negative), {}};
  }
  return RoundProduct(negative, Unpack(a), Unpack(b));
}

Rounded<Extended> Divide(Extended a, Extended b) {
  if (IsNormal(a) && IsNormal(b)) {
    return RoundQuotient(a.negative() != b.negative(), UnpackNormal(a), UnpackNormal(b));
  }
  const Kind ka = Classify(a);
  const Kind kb = Classify(b);
  if (ka >= Kind::kNaN || kb >= Kind::kNaN) {
    return PropagateNaN(a, ka, b, kb);
  }
  const bool negative = a.negative() != b.negative();
  if (ka == Kind::kInfinity) {
    if (kb == Kind::kInfinity) {
      return {kDefaultNaN, kInvalidFlag};
    }
    return {Infinity(negative), {}};
  }
  if (kb == Kind::kInfinity) {
    return {Zero(negative), {}};
  }
  if (kb == Kind::kZero) {
    if (ka == Kind::kZero) {
      return {kDefaultNaN, kInvalidFlag};
    }
    return {Infinity(negative), FloatFlags(FloatFlags::kDivideByZero)};
  }
  if (ka == Kind::kZero) {
    return {Zero(negative), {}};
  }
  return RoundQuotient(negative, Unpack(a), Unpack(b));
}

Rounded<double> ToDouble(Extended x) {
  if (IsNormal(x)) {
    const Unpacked u = UnpackNormal(x);
    const Packed p = RoundAndPack<kDoubleFormat>(u.negative, u.exponent, {u.significand, 0});
    return {FromBits(DoubleBits(p)), p.flags};
  }
  std::uint64_t bits = 0;
  FloatFlags flags;
  switch (Classify(x)) {
    case Kind::kUnsupported:
      bits = 0xFFF8000000000000U;
      flags = kInvalidFlag;
      break;
    case Kind::kNaN:
      if (IsSignaling(x)) {
        flags = kInvalidFlag;
      }
      bits = (std::uint64_t{x.negative()} << 63) | 0x7FF8000000000000U |
             ((x.significand() >> 11) & ((std::uint64_t{1} << 52) - 1));
      break;
    case Kind::kInfinity:
      bits = (std::uint64_t{x.negative()} << 63) | 0x7FF0000000000000U;
      break;
    case Kind::kZero:
      bits = std::uint64_t{x.negative()} << 63;
      break;
    case Kind::kFinite: {
      const Unpacked u = Unpack(x);
      const Packed p = RoundAndPack<kDoubleFormat>(u.negative, u.exponent, {u.significand, 0});
      bits = DoubleBits(p);
      flags = p.flags;
      break;
    }
  }
  return {FromBits(bits), flags};
}

Rounded<Extended> RoundToInteger(Extended x) {
  const Kind kind = Classify(x);
  if (kind >= Kind::kNaN) {
    return PropagateNaN(x, kind, x, kind);
  }
  if (kind != Kind::kFinite) {
    return {x, {}};
  }
  const Unpacked u = Unpack(x);
  if (u.exponent >= 63) {
    return {x, {}};
  }
  const ShiftedRounding rounding = ShiftRightRounding({u.significand, 0}, 63 - u.exponent);
  const std::uint64_t magnitude = rounding.truncated + (rounding.round_up ? 1U : 0U);
  const Extended integral = Extended::FromInteger(magnitude);
  const FloatFlags flags = rounding.inexact ? FloatFlags(FloatFlags::kInexact) : FloatFlags();
  return {u.negative ? integral.Negated() : integral, flags};
}

std::uint64_t IntegerMagnitude(Extended integral) {
  if (integral.IsZero()) {
    return 0;
  }
  const Unpacked u = Unpack(integral);
  if (u.exponent < 0) {
    return 0;
  }
  if (u.exponent > 63) {
    return ~std::uint64_t{0};
  }
  return u.significand >> (63 - u.exponent);
}

}  // namespace talvira
