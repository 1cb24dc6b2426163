// What one run of the calculation command must do with four field texts,
// worked out afresh from the rules of the two modes: the core's readings for
// the numbers, and the x87 extended format of long double as the oracle for
// the two operations and their single rounding to double.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "core/converter.h"

namespace talvira::fuzz {

enum class CalcularFault { kNone, kZeroDivide, kInvalidOp, kOverflow };

struct NumberMembers {
  double valor1 = 0.0;
  double valor2 = 0.0;
  double escala1 = 0.0;
  double escala2 = 0.0;

  friend bool operator==(const NumberMembers& a, const NumberMembers& b) {
    return std::bit_cast<std::uint64_t>(a.valor1) == std::bit_cast<std::uint64_t>(b.valor1) &&
           std::bit_cast<std::uint64_t>(a.valor2) == std::bit_cast<std::uint64_t>(b.valor2) &&
           std::bit_cast<std::uint64_t>(a.escala1) == std::bit_cast<std::uint64_t>(b.escala1) &&
           std::bit_cast<std::uint64_t>(a.escala2) == std::bit_cast<std::uint64_t>(b.escala2);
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
