// The program under measurement: started by the probe, read through /proc and
// ended by its pid, never by its name.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace startup {

// Resident memory of a process, from /proc/<pid>/status.
struct ResidentMemory {
  long vm_rss_kib = 0;  // resident now
  long vm_hwm_kib = 0;  // resident at its peak so far
};

class ChildProcess {
 public:
  // Starts `argv[0]` (searched in PATH) with `argv`; throws ProbeError.
  explicit ChildProcess(const std::vector<std::string>& argv);
  // Ends the program if it still runs (SIGTERM, then SIGKILL).
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  // True once the program has ended on its own (reaped here).
  bool HasExited();
  // Throws ProbeError when /proc has no status for the program.
  ResidentMemory ReadResidentMemory() const;
  // SIGTERM, up to `grace_ms` to end, then SIGKILL; always reaps.
  void End(int grace_ms);

 private:
  pid_t pid_ = -1;
  bool reaped_ = false;
};

}  // namespace startup
