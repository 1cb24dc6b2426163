# A desktop of its own for the project's scripts: a session bus, a virtual X
# server on a display number it picks itself, and a window manager that has
# taken over the screen. Needs messages.sh.
#
#   start_desktop WM SCREEN DPI   e.g. start_desktop openbox 1024x768x24 96
#   ...                           DISPLAY and the bus are exported
#   stop_desktop                  ends what start_desktop started
#
# WM is openbox, or another window manager that announces itself as the EWMH
# asks (fluxbox, metacity...), or none for a bare X server. The caller calls
# stop_desktop from its exit trap. Each start waits for what it starts: the
# bus's address, the display number Xvfb writes once it accepts clients, the
# window manager's check window on the root window.
#
# A desktop has a session bus, and Qt on X talks to it (accessibility, the
# global menu, the desktop's settings), so a program gets one of its own: it
# meets neither the caller's desktop nor the missing bus of a bare machine,
# where a failed connection leaves QtDBus's reader thread holding a buffer at
# exit.

desktop_pids=()
desktop_work=""
# Only a broken start-up reaches this: a window manager takes over in well
# under a second, and in seconds on a loaded machine.
desktop_wait_limit=300

# Prints the first of the tools a desktop with WM needs that is not installed.
desktop_missing_tool() {
  local tool tools=(Xvfb dbus-daemon)
  [ "$1" = none ] || tools+=("$1" xprop)
  for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool"; return; }
  done
}

# Reads one line from the named pipe $1 into $2; an empty line when the
# writer closes the pipe first.
desktop_read_pipe() {
  local -n into=$2
  into=""
  read -r into <"$1" || true
}

start_desktop() {
  local wm=$1 screen=$2 dpi=$3 address number
  desktop_work=$(mktemp -d "${TMPDIR:-/tmp}/desktop.XXXXXX")
  mkfifo "$desktop_work/bus" "$desktop_work/display"

  # The bus first, so that the window manager is on it as well.
  dbus-daemon --session --nofork --nopidfile --print-address=9 9>"$desktop_work/bus" \
    >"$desktop_work/bus.log" 2>&1 &
  desktop_pids+=($!)
  desktop_read_pipe "$desktop_work/bus" address
  [ -n "$address" ] || { cat "$desktop_work/bus.log" >&2; die "the session bus did not start"; }
  export DBUS_SESSION_BUS_ADDRESS=$address

  # Xvfb writes the display number it took to the pipe once it accepts
  # clients, and closes it should it fail first.
  Xvfb -displayfd 9 -screen 0 "$screen" -dpi "$dpi" -nolisten tcp -noreset \
    9>"$desktop_work/display" >"$desktop_work/xvfb.log" 2>&1 &
  desktop_pids+=($!)
  desktop_read_pipe "$desktop_work/display" number
  [ -n "$number" ] || { cat "$desktop_work/xvfb.log" >&2; die "Xvfb did not start"; }
  export DISPLAY=:$number
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb

  [ "$wm" = none ] || start_window_manager "$wm"
}

# A window manager that manages the screen names its check window on the
# root window. The spy is listening before the window manager starts, and its
# first line is the state before; a window shown earlier than the change
# would be left unframed.
start_window_manager() {
  local wm=$1 wm_pid line="" deadline
  mkfifo "$desktop_work/root"
  xprop -spy -root _NET_SUPPORTING_WM_CHECK >"$desktop_work/root" 2>/dev/null &
  desktop_pids+=($!)
  exec 8<"$desktop_work/root"
  read -r _ <&8
  "$wm" >"$desktop_work/wm.log" 2>&1 &
  wm_pid=$!
  desktop_pids+=("$wm_pid")
  deadline=$((SECONDS + desktop_wait_limit))
  until [ "$line" != "${line#*window id}" ]; do
    # Woken by the change itself; the one-second slices only notice a window
    # manager that died, or a change made before the spy was listening.
    if ! IFS= read -r -t 1 line <&8; then
      if ! kill -0 "$wm_pid" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
        cat "$desktop_work/wm.log" >&2
        die "$wm did not take over the screen"
      fi
      line=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null || true)
    fi
  done
  exec 8<&-
}

stop_desktop() {
  local index
  for ((index = ${#desktop_pids[@]} - 1; index >= 0; index--)); do
    kill "${desktop_pids[index]}" 2>/dev/null || true
  done
  for ((index = ${#desktop_pids[@]} - 1; index >= 0; index--)); do
    wait "${desktop_pids[index]}" 2>/dev/null || true
  done
  desktop_pids=()
  [ -z "$desktop_work" ] || rm -rf "$desktop_work"
  desktop_work=""
}
