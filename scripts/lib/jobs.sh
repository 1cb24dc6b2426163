# How many compile jobs the Windows build runs: what the caller asked for,
# else what the machine lets this process use.
#
#   windows_build_jobs   TALVIRA_JOBS when set; else CMAKE_BUILD_PARALLEL_LEVEL,
#                        the limit a caller already gives every CMake build;
#                        else the CPUs this process may use (usable_cpus of
#                        cpus.sh: its affinity, lowered to a cgroup's quota)
windows_build_jobs() {
  local jobs=${TALVIRA_JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-}}
  [ -n "$jobs" ] || jobs=$(usable_cpus)
  [[ $jobs =~ ^[1-9][0-9]*$ ]] || die "the number of build jobs must be a positive whole number, not \"$jobs\""
  echo "$jobs"
}
