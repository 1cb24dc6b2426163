# A walk through a program with Orca listening, cut into named steps by
# where each begins in Orca's debug log. Needs wait.sh and messages.sh, and
# log (Orca's debug log) and steps (the file of step marks) set.
#
#   spoken_from OFFSET PATTERN   whether Orca has spoken words matching the
#                                Perl regular expression PATTERN in its log
#                                from byte OFFSET on (bytes: the log's lines
#                                can hold any byte)
#   step NAME                    ends the step before once Orca has spoken
#                                all it caused, and begins NAME: one line
#                                "OFFSET<tab>NAME" in steps
#   hear PATTERN [LIMIT]         waits up to LIMIT seconds (walk_limit by
#                                default) for Orca to speak PATTERN in this
#                                step; the walk goes on either way, and the
#                                checks at the end judge what was said
#
# walk_limit (default 10) is how long, in seconds, a wait for Orca lasts.

spoken_from() {
  tail -c +"$(($1 + 1))" "$log" 2>/dev/null | LC_ALL=C grep -a "SPEECH OUTPUT: '" |
    LC_ALL=C grep -aqP -- "$2"
}

# Orca echoes a key as it handles it, after the events that came before the
# key: once it has echoed a press of Shift, it has spoken all before it.
shift_echo='left shift|mayúsculas izquierda|Shift'
settled() {
  local from
  from=$(stat -c %s "$log")
  xdotool key shift
  wait_until "${walk_limit:-10}" spoken_from "$from" "$shift_echo" ||
    say "step \"$step_name\": Orca did not echo a key within ${walk_limit:-10} s"
}

mark=0
step_name=
step() {
  [ -z "$step_name" ] || settled
  mark=$(stat -c %s "$log")
  step_name=$1
  printf '%s\t%s\n' "$mark" "$1" >>"$steps"
}

hear() {
  local limit=${2:-${walk_limit:-10}}
  wait_until "$limit" spoken_from "$mark" "$1" ||
    say "step \"$step_name\": not heard within $limit s: $1"
}
