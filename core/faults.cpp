/*
 * Builds the text of a conversion fault by quoting the rejected input unchanged, so an empty input
 * shows as two adjacent quotes before the tail.
 */
#include "core/faults.h"

namespace talvira {

namespace {

std::string ConvertErrorMessage(std::string_view text) {
  constexpr std::string_view kTail = "' is not a valid floating point value";
  std::string message;
  message.reserve(1 + text.size() + kTail.size());
  message.push_back('\'');
  message.append(text);
  message.append(kTail);
  return message;
}

}  // namespace

EConvertError::EConvertError(std::string_view text) : Exception(ConvertErrorMessage(text)) {}

}  // namespace talvira
