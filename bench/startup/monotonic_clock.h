// Milliseconds on the monotonic clock, the one time base of the probe.
#pragma once

#include <chrono>

namespace startup {

using Clock = std::chrono::steady_clock;

inline double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace startup
