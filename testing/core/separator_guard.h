// Sets the process-wide decimal separator for one test and puts "." back.
#pragma once

#include "core/number_text.h"

namespace talvira::testing {

class SeparatorGuard {
 public:
  explicit SeparatorGuard(char separator) { SetDecimalSeparator(separator); }
  ~SeparatorGuard() { SetDecimalSeparator('.'); }
  SeparatorGuard(const SeparatorGuard&) = delete;
  SeparatorGuard& operator=(const SeparatorGuard&) = delete;
};

}  // namespace talvira::testing
