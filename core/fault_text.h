// What the fault report shows for a fault's message, on the desktop and in
// the page alike.
#pragma once

#include <string>
#include <string_view>

namespace talvira {

// The fault report's text for a fault that carries no message of its own.
inline constexpr const char* kUnknownFaultMessage = "Unknown exception";

// The fault's message with a "." appended when the message is not empty and
// its last byte, unsigned, is above "." (0x2E).
//   "Floating point overflow" -> "Floating point overflow."
//   "Listo." -> "Listo.", "(1/0)" -> "(1/0)", "¿Qué?" -> "¿Qué?.", "" -> ""
std::string WithFullStop(std::string_view message);

}  // namespace talvira
