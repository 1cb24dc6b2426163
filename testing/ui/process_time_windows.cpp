// The process's time from GetProcessTimes, counted in 100 ns steps.
#include <windows.h>

#include "testing/ui/process_time.h"

namespace talvira::testing {

double ProcessorSeconds() {
  FILETIME creation{};
  FILETIME exit{};
  FILETIME kernel{};
  FILETIME user{};
  // The call fills all four times; only kernel and user are summed.
  GetProcessTimes(GetCurrentProcess(), &creation, &exit, &kernel, &user);
  const auto seconds = [](const FILETIME& time) {
    // Joins the two 32-bit halves into one 64-bit count: high 1, low 0 is 4294967296 steps, about
    // 429.5 s.
    ULARGE_INTEGER value{};
    value.LowPart = time.dwLowDateTime;
    value.HighPart = time.dwHighDateTime;
    return static_cast<double>(value.QuadPart) * 1e-7;
  };
  return seconds(kernel) + seconds(user);
}

}  // namespace talvira::testing
