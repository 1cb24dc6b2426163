# A desktop of its own for the project's scripts: a session bus, a virtual X
# server on a display number it picks itself, and a window manager that has
# taken over the screen. Needs messages.sh and wait.sh.
#
#   start_desktop WM SCREEN DPI   e.g. start_desktop openbox 1024x768x24 96
#   ...                           DISPLAY and the bus are exported
#   stop_desktop                  ends what start_desktop started
#
# WM is openbox, or another window manager that announces itself as the EWMH
# asks (fluxbox, metacity...), or none for a bare X server, or weston for a
# Wayland desktop: weston's desktop shell in a window that fills the X
# server's screen, and DISPLAY then names no X server, so that programs are
# Wayland clients of weston only. The caller calls stop_desktop from its exit
# trap. Each start waits for what it starts: the bus's address, the display
# number Xvfb writes once it accepts clients, the window manager's check
# window on the root window, weston's socket.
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
  case "$1" in
    none) ;;
    weston) tools+=(weston) ;;
    *) tools+=("$1" xprop) ;;
  esac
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

  case "$wm" in
    none) ;;
    weston) start_weston "$screen" ;;
    *) start_window_manager "$wm" ;;
  esac
}

# Whether weston, of pid $2, has made its socket $1, or has ended.
weston_listening() {
  [ -S "$1" ] || ! kill -0 "$2" 2>/dev/null
}

# weston on its X11 backend: a Wayland compositor whose seat has the X
# server's keyboard and pointer, so that a window it activates gets the
# keyboard's focus (its headless backend has no seat). With no window
# manager the X server's focus follows the pointer, which stands in the
# middle of the screen, on weston's window.
start_weston() {
  local size=${1%x*} options=(--backend=x11-backend.so --use-pixman) socket
  # weston 12 names its backends without the file, and gave the renderer an
  # option of its own.
  [ "$(weston --version | sed -n 's/^weston \([0-9]*\).*/\1/p')" -lt 12 ] ||
    options=(--backend=x11 --renderer=pixman)
  export XDG_RUNTIME_DIR=$desktop_work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  socket=$XDG_RUNTIME_DIR/wayland-desktop
  weston "${options[@]}" --no-config --idle-time=0 \
    --socket="${socket##*/}" --width="${size%x*}" --height="${size#*x}" \
    >"$desktop_work/weston.log" 2>&1 &
  desktop_pids+=($!)
  # A client that connects once the socket is there is answered as soon as
  # weston has loaded its shell and runs.
  wait_until "$desktop_wait_limit" weston_listening "$socket" "${desktop_pids[-1]}" &&
    kill -0 "${desktop_pids[-1]}" 2>/dev/null ||
    { cat "$desktop_work/weston.log" >&2; die "weston did not start"; }
  export WAYLAND_DISPLAY=${socket##*/} QT_QPA_PLATFORM=wayland
  unset DISPLAY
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
