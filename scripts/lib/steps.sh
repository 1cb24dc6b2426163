# A run of named steps, as CI runs them: each step's status and time are
# recorded and a table of them is printed when the run ends, however it ends
# (every step passed, one failed, or the run was interrupted). The run stops
# at the first failure and exits with that step's status (130, 143 or 129
# when it was interrupted first). Needs messages.sh and process-tree.sh.
#
# The table, one step a line ('#' starts a comment):
#   NAME   COMMAND       runs COMMAND and waits for it
#   NAME & COMMAND       starts COMMAND in the background and goes on; it is
#                        waited for after the last step, and a failure of it
#                        stops the run as soon as it happens
# COMMAND is a line of shell, run by `bash -euo pipefail -c` with no input.
# $CI_WORK in it is a scratch folder of the run (under TMPDIR, else
# /var/tmp), removed at the end. A background step's output goes to a log
# there, printed when the step has ended or been ended.
#
# Each step runs in a process group of its own and ends when the run ends
# (SIGTERM, then SIGKILL to its whole process tree); should the run itself be
# killed outright, each step's first process gets SIGKILL.

step_names=()
step_background=()
step_commands=()
step_status=()  # passed, failed, stopped, interrupted, or empty: not run
step_exit=()
step_started=()
step_ended=()
step_pid=()
first_failure=""
run_status=0
run_started=$SECONDS

# Reads the table into the step arrays.
read_steps() {
  local line name mode command
  while IFS= read -r line; do
    line=${line%%#*}
    [ -n "${line//[[:space:]]/}" ] || continue
    read -r name mode command <<<"$line"
    if [ "$mode" != "&" ]; then
      command="$mode${command:+ $command}"
      mode=""
    fi
    [ -n "$command" ] || die "step $name has no command"
    step_names+=("$name")
    step_background+=("${mode:+1}")
    step_commands+=("$command")
    step_status+=("")
    step_exit+=("")
    step_started+=("")
    step_ended+=("")
    step_pid+=("")
  done <<<"$1"
}

duration() {
  printf '%dm%02ds' $(($1 / 60)) $(($1 % 60))
}

# Starts step $1, with its output to the log when it runs in the background.
start_step() {
  local index=$1 name=${step_names[$1]}
  say "step $name: ${step_commands[index]}${step_background[index]:+ (in the background)}"
  step_started[index]=$SECONDS
  if [ -n "${step_background[index]}" ]; then
    setpriv --pdeathsig KILL -- bash -euo pipefail -c "${step_commands[index]}" \
      </dev/null >"$CI_WORK/$name.log" 2>&1 &
  else
    setpriv --pdeathsig KILL -- bash -euo pipefail -c "${step_commands[index]}" </dev/null &
  fi
  step_pid[index]=$!
}

# Records that step $1 ended with exit status $2.
record_step() {
  local index=$1 status=$2
  step_ended[index]=$SECONDS
  step_exit[index]=$status
  step_pid[index]=""
  if [ "$status" -eq 0 ]; then
    step_status[index]=passed
  else
    step_status[index]=failed
    if [ -z "$first_failure" ]; then
      first_failure=$index
      run_status=$status
    fi
  fi
  say "step ${step_names[index]}: ${step_status[index]} after" \
    "$(duration $((step_ended[index] - step_started[index])))"
}

# The index of the running step whose first process is $1.
step_of() {
  local index
  for index in "${!step_pid[@]}"; do
    [ "${step_pid[index]}" != "$1" ] || { echo "$index"; return; }
  done
}

# Waits until step $1 has ended, or until a background step fails. Returns 1
# when a step failed.
await_step() {
  local target=$1 index pid status ended
  local -a running
  while [ -n "${step_pid[target]}" ]; do
    running=()
    for pid in "${step_pid[@]}"; do [ -z "$pid" ] || running+=("$pid"); done
    ended=""
    status=0
    wait -n -p ended "${running[@]}" || status=$?
    [ -n "$ended" ] || continue
    index=$(step_of "$ended")
    record_step "$index" "$status"
    [ "$status" -eq 0 ] || return 1
  done
}

# Ends the steps still running, marking them $1 (stopped, interrupted).
end_running_steps() {
  local index
  for index in "${!step_pid[@]}"; do
    [ -n "${step_pid[index]}" ] || continue
    say "ending step ${step_names[index]} and every process it started"
    end_process_tree "${step_pid[index]}"
    step_pid[index]=""
    step_ended[index]=$SECONDS
    step_status[index]=$1
  done
}

print_summary() {
  local index status time
  printf '\n%-20s %-22s %s\n' step status time >&2
  for index in "${!step_names[@]}"; do
    status=${step_status[index]:-not run}
    [ "$status" != failed ] || status="FAILED (exit ${step_exit[index]})"
    time=""
    [ -z "${step_ended[index]}" ] ||
      time=$(duration $((step_ended[index] - step_started[index])))
    printf '%-20s %-22s %s\n' "${step_names[index]}${step_background[index]:+ &}" "$status" "$time" >&2
  done
  if [ -n "$first_failure" ]; then
    say "failed at step ${step_names[first_failure]} (exit $run_status) after $(duration $((SECONDS - run_started)))"
  elif [ "$run_status" -ne 0 ]; then
    say "interrupted (exit $run_status) after $(duration $((SECONDS - run_started)))"
  else
    say "every step passed in $(duration $((SECONDS - run_started)))"
  fi
}

# The end of every run: the steps still running ended, the background logs
# printed, the scratch folder removed, the table printed.
finish_steps() {
  local index log
  trap - EXIT
  trap '' INT TERM HUP
  # The steps' ends are reported below, not as jobs.
  set +m
  if [ -n "$first_failure" ]; then end_running_steps stopped; else end_running_steps interrupted; fi
  for index in "${!step_names[@]}"; do
    log=$CI_WORK/${step_names[index]}.log
    [ -n "${step_background[index]}" ] && [ -f "$log" ] || continue
    say "output of step ${step_names[index]} (${step_status[index]}):"
    cat "$log" >&2
  done
  if [ -n "$(findmnt -rn -o TARGET | awk -v work="$CI_WORK" 'index($0, work) == 1')" ]; then
    say "something is still mounted under $CI_WORK; left in place"
  else
    rm -rf --one-file-system "$CI_WORK"
  fi
  print_summary
  exit "$run_status"
}

interrupt_steps() {
  [ -n "$first_failure" ] || run_status=$1
  say "interrupted"
  exit "$1"
}

# Runs the steps of TABLE (see above); never returns.
run_steps() {
  local index
  read_steps "$1"
  CI_WORK=$(mktemp -d "${TMPDIR:-/var/tmp}/talvira-ci.XXXXXX")
  export CI_WORK
  trap finish_steps EXIT
  trap 'interrupt_steps 130' INT
  trap 'interrupt_steps 143' TERM
  trap 'interrupt_steps 129' HUP
  # Job control: each step in a process group of its own, with SIGINT as
  # its programs expect it (not ignored, as it is in a script's background).
  set -m
  for index in "${!step_names[@]}"; do
    start_step "$index"
    if [ -z "${step_background[index]}" ]; then
      await_step "$index" || exit "$run_status"
    fi
  done
  for index in "${!step_names[@]}"; do
    await_step "$index" || exit "$run_status"
  done
  exit 0
}
