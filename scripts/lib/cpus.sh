# How many CPUs this process may use: `nproc` (its affinity: taskset, a
# container's cpuset), lowered to a CPU quota of its cgroup when it has one
# (a container started with a CPU limit sees every core of the host but gets
# the time of only a few; as many jobs as cores there would starve each other
# and every test that waits on another process would wait far longer).
#
#   usable_cpus [ROOT]   the count; ROOT is where /proc and /sys are found
#                        (default /), for a test to give a cgroup of its own
#   use_usable_cpus      exports CTEST_PARALLEL_LEVEL (one test job per usable
#                        CPU) unless the caller set it and, under a quota,
#                        CMAKE_BUILD_PARALLEL_LEVEL too (Ninja's own default
#                        counts every core)
usable_cpus() {
  local root=${1:-} cpus quota
  cpus=$(nproc)
  quota=$(cgroup_cpu_quota "$root")
  if [ -n "$quota" ] && [ "$quota" -lt "$cpus" ]; then cpus=$quota; fi
  echo "$cpus"
}

use_usable_cpus() {
  local cpus
  cpus=$(usable_cpus)
  export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$cpus}
  if [ "$cpus" -lt "$(nproc)" ]; then
    export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$cpus}
  fi
}

# The quota of the process's own cgroup and of each cgroup above it, the
# smallest, in whole CPUs rounded up (at least 1); nothing when there is none.
# cgroup v2: cpu.max ("max 100000" or "200000 100000"); v1: cpu.cfs_quota_us
# (-1 for none) over cpu.cfs_period_us.
cgroup_cpu_quota() {
  local root=$1 id controllers group mount path best="" quota period cpus
  [ -r "$root/proc/self/cgroup" ] || return 0
  while IFS=: read -r id controllers group; do
    if [ "$id" = 0 ]; then
      mount="$root/sys/fs/cgroup"
    elif [[ ,$controllers, == *,cpu,* ]]; then
      mount="$root/sys/fs/cgroup/cpu"
    else
      continue
    fi
    # Inside a container the group is often named as the host names it, and
    # only its mount's top is there: every level that exists is read.
    path=$mount${group%/}
    while :; do
      quota="" period=""
      if [ -r "$path/cpu.max" ]; then
        read -r quota period <"$path/cpu.max" || true
      elif [ -r "$path/cpu.cfs_quota_us" ] && [ -r "$path/cpu.cfs_period_us" ]; then
        read -r quota <"$path/cpu.cfs_quota_us" || true
        read -r period <"$path/cpu.cfs_period_us" || true
      fi
      if [[ $quota =~ ^[1-9][0-9]*$ && $period =~ ^[1-9][0-9]*$ ]]; then
        cpus=$(((quota + period - 1) / period))
        if [ -z "$best" ] || [ "$cpus" -lt "$best" ]; then best=$cpus; fi
      fi
      [ "$path" != "$mount" ] || break
      path=${path%/*}
    done
  done <"$root/proc/self/cgroup"
  echo "$best"
}
