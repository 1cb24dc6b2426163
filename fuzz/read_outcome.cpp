/*
 * Compares and describes reading outcomes; the value takes part only when a number was read.
 */
#include "fuzz/read_outcome.h"

#include <cstdio>

#include "fuzz/fuzz_check.h"

namespace talvira::fuzz {

bool SameResult(const ReadOutcome& a, const ReadOutcome& b) {
  // Two errors of the same kind are equal whatever their messages, so texts that differ in wording
  // can still be compared.
  return a.kind == b.kind && (a.kind != ReadOutcome::Kind::kNumber || a.bits() == b.bits());
}

std::string Describe(const ReadOutcome& outcome) {
  switch (outcome.kind) {
    case ReadOutcome::Kind::kNumber: {
      char text[64];
      std::snprintf(text, sizeof text, "%.17g (0x%016llX)", outcome.value,
                    static_cast<unsigned long long>(outcome.bits()));
      return text;
    }
    case ReadOutcome::Kind::kConvertError:
      return "EConvertError " + Quoted(outcome.message);
    case ReadOutcome::Kind::kOverflow:
      return "EOverflow";
  }
  // Reached only by a value outside the three enumerators.
  return "?";
}

}  // namespace talvira::fuzz
