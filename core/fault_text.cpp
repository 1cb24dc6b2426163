/*
 * Closes a fault's message for display.
 */
#include "core/fault_text.h"

namespace talvira {

std::string WithFullStop(std::string_view message) {
  std::string text(message);
  constexpr unsigned char kFullStop = '.';
  // Without the cast, bytes above 0x7F could compare as negative.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > kFullStop) {
    text.push_back('.');
  }
  return text;
}

}  // namespace talvira
