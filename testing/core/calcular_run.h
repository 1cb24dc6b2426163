// One run of the calculation command as the tests and the fuzzer see it: how
// it ended, and the four number members it left behind.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <ostream>
#include <string>

#include "core/converter.h"
#include "core/faults.h"
#include "testing/core/double_bits.h"

namespace talvira::testing {

enum class Outcome { kCompleted, kZeroDivide, kInvalidOp, kOverflow, kOther };

inline const char* OutcomeName(Outcome outcome) {
  constexpr std::array<const char*, 5> kNames = {"completed", "EZeroDivide", "EInvalidOp",
                                                 "EOverflow", "something else"};
  return kNames[static_cast<std::size_t>(outcome)];
}

// The three faults a run may leave with; anything else is kOther.
inline Outcome RunCalcular(Converter& converter) {
  try {
    converter.Calcular();
    return Outcome::kCompleted;
  } catch (const EZeroDivide&) {
    return Outcome::kZeroDivide;
  } catch (const EInvalidOp&) {
    return Outcome::kInvalidOp;
  } catch (const EOverflow&) {
    return Outcome::kOverflow;
  } catch (...) {
    return Outcome::kOther;
  }
}

// Valor1, Valor2, Escala1 and Escala2, compared bit for bit (-0 is not +0).
struct Members {
  double valor1 = 0.0;
  double valor2 = 0.0;
  double escala1 = 0.0;
  double escala2 = 0.0;

  friend bool operator==(const Members& a, const Members& b) {
    return Bits(a.valor1) == Bits(b.valor1) && Bits(a.valor2) == Bits(b.valor2) &&
           Bits(a.escala1) == Bits(b.escala1) && Bits(a.escala2) == Bits(b.escala2);
  }

  std::string Described() const {
    char text[128];
    std::snprintf(text, sizeof text, "Valor1 %a, Valor2 %a, Escala1 %a, Escala2 %a", valor1, valor2,
                  escala1, escala2);
    return text;
  }
  friend std::ostream& operator<<(std::ostream& os, const Members& m) {
    return os << m.Described();
  }

  static Members Of(const Converter& c) { return {c.Valor1, c.Valor2, c.Escala1, c.Escala2}; }
  void LoadInto(Converter& c) const {
    c.Valor1 = valor1;
    c.Valor2 = valor2;
    c.Escala1 = escala1;
    c.Escala2 = escala2;
  }
};

}  // namespace talvira::testing
