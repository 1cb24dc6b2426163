# Messages and failure for the project's scripts. Source it after setting
# `script` to the name that prefixes every line, e.g.
#   script=build-windows; . "$(dirname "$0")/lib/messages.sh"

# Prints a line to standard error, prefixed with the script's name.
say() {
  echo "${script:-${0##*/}}: $*" >&2
}

# Prints a line and ends the script with status 1.
die() {
  say "$*"
  exit 1
}

# Makes SIGINT, SIGTERM and SIGHUP end the script with 130, 143 and 129, so
# that its EXIT trap runs on them as well.
exit_on_signals() {
  trap 'exit 130' INT
  trap 'exit 143' TERM
  trap 'exit 129' HUP
}
