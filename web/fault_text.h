// What the fault report shows for a fault's message.
#pragma once

#include <string>
#include <string_view>

namespace talvira::web {

// The message with a "." appended when its last byte, unsigned, comes after
// "." (0x2E); a message that ends in "." or a lower byte, or is empty, is
// shown as it stands.
//   "Floating point overflow" -> "Floating point overflow."
//   "Done." -> "Done.", "Why?" -> "Why?.", "Stop!" -> "Stop!", "" -> ""
std::string FaultReportText(std::string_view message);

}  // namespace talvira::web
