// The default fault report: what the user sees when a fault escapes a
// command or start-up.
#pragma once

#include <string>
#include <string_view>

namespace talvira {

// The fault's message with a "." appended when the message is not empty and
// its last byte, unsigned, is above "." (0x2E).
//   "Floating point overflow" -> "Floating point overflow."
//   "Listo." -> "Listo.", "(1/0)" -> "(1/0)", "¿Qué?" -> "¿Qué?.", "" -> ""
std::string WithFullStop(std::string_view message);

// A modal message box captioned "Talvira" (the system's own on Windows, the
// toolkit's elsewhere) with the error icon, the message
// (Windows-1252 bytes) after WithFullStop and a single OK button; returns
// once the user has dismissed it. Built for this one fault.
void ShowFaultReport(std::string_view message);

}  // namespace talvira
