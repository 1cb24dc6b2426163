# Checks that go on after a failure, for the scripts that check a build: each
# check passes or fails with a line, and the script ends with status 1 when
# any failed. Needs messages.sh.

check_failures=0

# A check that failed: a line on standard error, counted.
fail() {
  say "FAIL: $*"
  check_failures=$((check_failures + 1))
}

# A check that passed: a line on standard output.
pass() {
  echo "${script:-${0##*/}}: ok: $*"
}

# Ends the script: status 1 when a check failed, else 0.
end_checks() {
  [ "$check_failures" -eq 0 ] || die "$check_failures check(s) failed"
  echo "${script:-${0##*/}}: all checks passed"
  exit 0
}

# Passes when the file ACTUAL holds what the file EXPECTED does; else fails
# and shows the difference (- expected, + ADJECTIVE).
#   check_same "$expected_install" "$work/installed" "installed files" installed
check_same() {
  local expected=$1 actual=$2 what=$3 adjective=$4
  if diff -u "$expected" "$actual"; then
    pass "$what match $(basename "$expected")"
  else
    fail "$what differ from $(basename "$expected") (- expected, + $adjective)"
  fi
}
