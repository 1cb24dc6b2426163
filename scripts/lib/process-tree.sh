# Ending a process and everything it started, whatever they do with SIGTERM.

# Prints the PID of every live process below ROOT, ROOT included (a process
# that has ended but is not reaped yet is left out).
process_tree() {
  ps -e -o pid= -o ppid= -o stat= | awk -v root="$1" '
    $3 !~ /^Z/ { children[$2] = children[$2] " " $1; alive[$1] = 1 }
    END {
      queue[1] = root; count = 1
      for (at = 1; at <= count; at++) {
        pid = queue[at]
        if (pid in alive) print pid
        n = split(children[pid], below, " ")
        for (i = 1; i <= n; i++) queue[++count] = below[i]
      }
    }'
}

# Prints those of the PIDs given that are still running.
still_running() {
  local pid state
  for pid in "$@"; do
    state=$(ps -o stat= -p "$pid" 2>/dev/null) || continue
    [ "${state#Z}" != "$state" ] || echo "$pid"
  done
}

# Ends ROOT and every process below it: SIGTERM to each, then SIGKILL to any
# still running after GRACE seconds (default 60), and waits until none is
# left. The processes are those of the tree when it is called and any that
# appear below it while it ends, even once their parent has gone (a process
# whose parent ends is handed to another parent, out of ROOT's tree); a
# process that is the first of a PID namespace takes the whole namespace, and
# its mounts, with it. Reaps ROOT when it is the caller's child.
end_process_tree() {
  local root=$1 grace=${2:-60} deadline killed=0
  local -a known
  mapfile -t known < <(process_tree "$root")
  if [ ${#known[@]} -gt 0 ]; then
    kill -TERM "${known[@]}" 2>/dev/null || true
    deadline=$((SECONDS + grace))
    while :; do
      mapfile -t known < <({ process_tree "$root"; still_running "${known[@]}"; } | sort -u)
      [ ${#known[@]} -gt 0 ] || break
      if [ "$killed" -eq 0 ] && [ "$SECONDS" -ge "$deadline" ]; then
        say "${#known[@]} process(es) still running ${grace} s after SIGTERM; sending SIGKILL"
        killed=1
      fi
      [ "$killed" -eq 0 ] || kill -KILL "${known[@]}" 2>/dev/null || true
      sleep 0.2  # the poll interval of this wait
    done
  fi
  wait "$root" 2>/dev/null || true
}
