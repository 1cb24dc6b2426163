// The outcome of one number or scale reading, so that readings of related
// texts can be compared: a double (compared bit for bit, so -0 is not +0), the
// conversion error or the overflow fault. Any other exception leaves Attempt
// and ends the fuzz run as a crash.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/faults.h"
#include "testing/core/double_bits.h"

namespace talvira::fuzz {

struct ReadOutcome {
  enum class Kind { kNumber, kConvertError, kOverflow };
  Kind kind = Kind::kNumber;
  double value = 0.0;
  std::string message;

  std::uint64_t bits() const { return testing::Bits(value); }
};

// Same kind and, for a number, the same bits. Messages are not compared.
bool SameResult(const ReadOutcome& a, const ReadOutcome& b);

std::string Describe(const ReadOutcome& outcome);

template <typename Read>
ReadOutcome Attempt(Read&& read) {
  try {
    return {ReadOutcome::Kind::kNumber, std::forward<Read>(read)(), {}};
  } catch (const EConvertError& error) {
    return {ReadOutcome::Kind::kConvertError, 0.0, error.what()};
  } catch (const EOverflow& fault) {
    return {ReadOutcome::Kind::kOverflow, 0.0, fault.what()};
  }
}

}  // namespace talvira::fuzz
