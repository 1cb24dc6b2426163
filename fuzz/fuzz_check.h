// What the fuzz targets do when a property fails: print what was expected and
// abort, so that libFuzzer keeps the input as a crash artifact.
#pragma once

#include <string>
#include <string_view>

namespace talvira::fuzz {

[[noreturn]] void FuzzFailure(std::string_view property, std::string_view detail);

inline void Require(bool holds, std::string_view property, std::string_view detail) {
  if (!holds) {
    FuzzFailure(property, detail);
  }
}

// The bytes of a text with everything outside printable ASCII escaped, so
// that a report shows exactly which input failed.
std::string Quoted(std::string_view text);

}  // namespace talvira::fuzz
