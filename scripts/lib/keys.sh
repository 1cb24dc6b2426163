# Key presses and pointer buttons sent with xdotool to a program on a virtual
# desktop, each followed by a wait until the screen holds still, so that
# what it set off has been drawn before the next goes (wine drops keys that
# come faster). Needs wait.sh and messages.sh.
#
#   send_keys TOKEN...   xdotool key names, type:TEXT, click, down and up
#                        (the left button); a caller's own tokens are handled
#                        by its key_token function, when it defines one and
#                        that returns 0
#   settle               the wait alone
#
# key_delay (default 40) paces xdotool within a token, in milliseconds.

# The screen shows the same picture as at the last look.
screen_unchanged() {
  local now
  now=$(import -window root rgb:- | md5sum)
  [ "$now" = "${last_screen:-}" ] && return 0
  last_screen=$now
  return 1
}
settle() {
  last_screen=""
  wait_until 10 screen_unchanged || say "the screen kept changing"
}

send_keys() {
  local token delay=${key_delay:-40}
  for token in "$@"; do
    if ! { declare -F key_token >/dev/null && key_token "$token"; }; then
      case "$token" in
        type:*) xdotool type --delay "$delay" "${token#type:}" ;;
        click) xdotool click 1 ;;
        down) xdotool mousedown 1 ;;
        up) xdotool mouseup 1 ;;
        *) xdotool key --delay "$delay" "$token" ;;
      esac
    fi
    settle
  done
}
