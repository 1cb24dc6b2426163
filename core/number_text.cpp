/*
 * Compares two texts by length and bytes, embedded nulls included.
 */
#include "core/number_text.h"

namespace talvira {

bool TextEquals(std::string_view a, std::string_view b) {
  return a == b;
}

}  // namespace talvira
