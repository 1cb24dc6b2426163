/*
 * Reports a failed property on stderr and aborts, and renders raw bytes for such reports.
 */
#include "fuzz/fuzz_check.h"

#include <cstdio>
#include <cstdlib>

namespace talvira::fuzz {

void FuzzFailure(std::string_view property, std::string_view detail) {
  // The explicit lengths are needed because a string_view need not end in a null byte.
  std::fprintf(stderr, "\n*** property failed: %.*s\n    %.*s\n", static_cast<int>(property.size()),
               property.data(), static_cast<int>(detail.size()), detail.data());
  std::abort();
}

// Quote and backslash are escaped as well, so different texts cannot look alike: a quote inside
// becomes \x22.
std::string Quoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string quoted = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
      quoted += c;
    } else {
      quoted += "\\x";
      quoted += kHex[byte >> 4U];
      quoted += kHex[byte & 0xFU];
    }
  }
  quoted += '"';
  return quoted;
}

}  // namespace talvira::fuzz
