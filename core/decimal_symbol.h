// The decimal symbol of the user's regional settings, read the way the
// platform keeps it. One source file per platform defines it; the build
// picks the one that fits the target.
#pragma once

#include <optional>

namespace talvira {

// The symbol when the setting can be read and is one byte long; nothing when
// it cannot be read, is empty or is longer.
std::optional<char> ReadUserDecimalSymbol();

}  // namespace talvira
