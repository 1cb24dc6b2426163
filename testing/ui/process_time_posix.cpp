// The process's time from getrusage.
#include <sys/resource.h>

#include "testing/ui/process_time.h"

namespace talvira::testing {

double ProcessorSeconds() {
  // Starts at zero, so a failed getrusage reads as 0 seconds.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) {
    // Microseconds are scaled to seconds: tv_sec 2 and tv_usec 500000 give 2.5.
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace talvira::testing
