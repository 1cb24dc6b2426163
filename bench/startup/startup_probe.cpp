// Starts one program under the running X server and reports, on one line,
//   map_ms=<ms> paint_ms=<ms> rss_kib=<KiB> hwm_kib=<KiB> size=<w>x<h>
// the time from spawn to the first map of its top-level window, to its first
// paint that is not one flat colour, and its resident memory after it has sat
// idle; then ends the program by its pid.
//
//   startup_probe [--timeout MS] [--idle MS] [--snapshot FILE.ppm] [--] PROGRAM [ARG...]
//
// Exit status 0 with the line printed, 1 when the program could not be
// measured (it ended, or its window did not map or paint in time), 2 for a
// command line it cannot read.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "child_process.h"
#include "monotonic_clock.h"
#include "probe_error.h"
#include "window_watch.h"

namespace {

struct ProbeOptions {
  int timeout_ms = 10000;     // for the window to map and paint
  int idle_ms = 500;          // after the paint, before memory is read
  std::string snapshot_path;  // where to keep the first paint, if anywhere
  std::vector<std::string> program;
};

// A command line the probe cannot read; answered with the usage text.
class UsageError : public startup::ProbeError {
 public:
  using ProbeError::ProbeError;
};

constexpr std::string_view kUsage =
    "usage: startup_probe [--timeout MS] [--idle MS] [--snapshot FILE.ppm] [--] PROGRAM "
    "[ARG...]\n";

int MillisecondsArgument(std::string_view option, const char* value) {
  const std::string text = value != nullptr ? value : "";
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos ||
      text.size() > 7) {
    throw UsageError(std::string(option) + " needs a whole number of milliseconds");
  }
  return std::stoi(text);
}

ProbeOptions ParseOptions(int argc, char** argv) {
  ProbeOptions options;
  int i = 1;
  for (; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") {
      ++i;
      break;
    }
    if (arg == "--timeout") {
      options.timeout_ms = MillisecondsArgument(arg, argv[++i]);
    } else if (arg == "--idle") {
      options.idle_ms = MillisecondsArgument(arg, argv[++i]);
    } else if (arg == "--snapshot") {
      if (argv[i + 1] == nullptr) {
        throw UsageError("--snapshot needs a file name");
      }
      options.snapshot_path = argv[++i];
    } else if (arg.starts_with("--")) {
      throw UsageError("unknown option " + std::string(arg));
    } else {
      break;
    }
  }
  options.program.assign(argv + i, argv + argc);
  if (options.program.empty()) {
    throw UsageError("no program given");
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const ProbeOptions options = ParseOptions(argc, argv);
    startup::WindowWatch watch;
    const startup::Clock::time_point spawned = startup::Clock::now();
    startup::ChildProcess child(options.program);
    const startup::WindowTimes times =
        watch.WaitForWindow(child, spawned, options.timeout_ms, options.snapshot_path);
    watch.Drain(options.idle_ms);
    if (child.HasExited()) {
      throw startup::ProbeError("the program ended while it sat idle");
    }
    const startup::ResidentMemory memory = child.ReadResidentMemory();
    child.End(2000);
    std::printf("map_ms=%.3f paint_ms=%.3f rss_kib=%ld hwm_kib=%ld size=%dx%d\n", times.map_ms,
                times.paint_ms, memory.vm_rss_kib, memory.vm_hwm_kib, times.width, times.height);
    return 0;
  } catch (const UsageError& error) {
    std::fprintf(stderr, "startup_probe: %s\n%s", error.what(), kUsage.data());
    return 2;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "startup_probe: %s\n", error.what());
    return 1;
  }
}
