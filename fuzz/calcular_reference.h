// What one run of the calculation command must do with four field texts,
// worked out afresh from the rules of the two modes: the core's readings for
// the numbers, and the x87 extended format of long double as the oracle for
// the two operations and their single rounding to double.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/converter.h"
#include "talvira/testing/double_bits.h"

namespace talvira::fuzz {

enum class CalcularFault { kNone, kZeroDivide, kInvalidOp, kOverflow };

struct NumberMembers {
  double valor1 = 0.0;
  double valor2 = 0.0;
  double escala1 = 0.0;
  double escala2 = 0.0;

  friend bool operator==(const NumberMembers& a, const NumberMembers& b) {
    using testing::Bits;
    return Bits(a.valor1) == Bits(b.valor1) && Bits(a.valor2) == Bits(b.valor2) &&
           Bits(a.escala1) == Bits(b.escala1) && Bits(a.escala2) == Bits(b.escala2);
  }
};

struct CalcularOutcome {
  std::vector<std::string> events;  // as RecordingFields records them
  CalcularFault fault = CalcularFault::kNone;
  NumberMembers members;
};

// The texts are ComboBox1, ComboBox2, Edit1, Edit2; `members` are those
// before the run (a member that is not read keeps its value).
CalcularOutcome ExpectedCalcular(const std::array<std::string, 4>& texts, NumberMembers members);

std::string Describe(CalcularFault fault);
std::string Describe(const std::vector<std::string>& events);
std::string Describe(const NumberMembers& members);

}  // namespace talvira::fuzz
