# Waiting on a condition rather than for a time.

# Runs COMMAND every tenth of a second until it succeeds, for SECONDS at the
# most; returns 1 when it never did.
#   wait_until 10 xprop -id "$window" _NET_FRAME_EXTENTS
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}
