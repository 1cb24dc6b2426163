/*
 * Runs one child process from spawn to reaping: posix_spawnp starts it, /proc/<pid>/status gives
 * its memory, and signals end it. The kernel keeps the pid reserved until waitpid collects the
 * child, so reaped_ records that moment, and no signal or wait uses the pid afterwards.
 */
#include "child_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <string_view>
#include <thread>

#include "monotonic_clock.h"
#include "probe_error.h"

namespace startup {

namespace {

// "VmRSS:\t   34000 kB" -> 34000
long KibAfter(std::string_view line, std::string_view key) {
  if (line.substr(0, key.size()) != key) {
    return -1;
  }
  return std::stol(std::string(line.substr(key.size())));
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv) {
  if (argv.empty()) {
    throw ProbeError("no program to start");
  }
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& arg : argv) {
    // The pointers borrow from argv's strings, which outlive the spawn call.
    args.push_back(const_cast<char*>(arg.c_str()));
  }
  args.push_back(nullptr);
  const int status = posix_spawnp(&pid_, args[0], nullptr, nullptr, args.data(), environ);
  // posix_spawnp returns the error number itself, so errno is not consulted.
  if (status != 0) {
    throw ProbeError("cannot start " + argv[0] + ": " + std::strerror(status));
  }
}

ChildProcess::~ChildProcess() {
  if (!reaped_) {
    // With no grace the deadline has passed at once, and SIGKILL follows SIGTERM almost
    // immediately.
    End(0);
  }
}

bool ChildProcess::HasExited() {
  if (reaped_) {
    return true;
  }
  int status = 0;
  // WNOHANG makes waitpid return 0 while the child still runs.
  if (waitpid(pid_, &status, WNOHANG) == pid_) {
    reaped_ = true;
  }
  return reaped_;
}

ResidentMemory ChildProcess::ReadResidentMemory() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  if (!status) {
    throw ProbeError("no /proc status for pid " + std::to_string(pid_));
  }
  ResidentMemory memory;
  std::string line;
  while (std::getline(status, line)) {
    if (const long rss = KibAfter(line, "VmRSS:"); rss >= 0) {
      memory.vm_rss_kib = rss;
    } else if (const long hwm = KibAfter(line, "VmHWM:"); hwm >= 0) {
      memory.vm_hwm_kib = hwm;
    }
  }
  return memory;
}

void ChildProcess::End(int grace_ms) {
  if (HasExited()) {
    return;
  }
  kill(pid_, SIGTERM);
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(grace_ms);
  while (!HasExited() && Clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (!reaped_) {
    kill(pid_, SIGKILL);
    int status = 0;
    // SIGKILL cannot be caught, so this blocking wait ends; a signal to the probe only restarts
    // it.
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    reaped_ = true;
  }
}

}  // namespace startup
