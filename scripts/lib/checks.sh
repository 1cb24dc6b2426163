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
