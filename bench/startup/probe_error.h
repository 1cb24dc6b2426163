// The one failure of the start-up probe: the program could not be started,
// watched or measured. main() turns it into a message and a non-zero status.
#pragma once

#include <stdexcept>
#include <string>

namespace startup {

class ProbeError : public std::runtime_error {
 public:
  explicit ProbeError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace startup
