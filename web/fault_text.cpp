/*
 * Ends a fault's message with a full stop, comparing bytes unsigned so that a last byte of 0x80 or
 * above gets one too.
 */
#include "web/fault_text.h"

namespace talvira::web {

std::string FaultReportText(std::string_view message) {
  std::string text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) {
    text += '.';
  }
  return text;
}

}  // namespace talvira::web
