# A program's two standard streams, passed on and kept, for the launchers
# that look at what a test program printed (scripts/sanitizer-run,
# scripts/wine-run).
#
#   run_keeping_streams FILE COMMAND [ARGUMENT...]
#
# Runs COMMAND with its standard output and its standard error reaching the
# caller as they come, each on its own stream, and keeps both in FILE
# (emptied first) in the order they came. Returns COMMAND's status.
run_keeping_streams() {
  local file=$1
  shift
  local -
  set -o pipefail
  : >"$file"
  { "$@" 2>&1 1>&3 3>&- | tee -a "$file" >&2; } 3>&1 | tee -a "$file"
}
