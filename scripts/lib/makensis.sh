# makensis with its temporary files where TMPDIR says. Needs messages.sh.
#
#   run_makensis ARG...   makensis ARG...
#
# makensis 3.08 makes its temporary files (the uninstaller and the installer
# while they are handed to !finalize, its data blocks) in /tmp whatever
# TMPDIR says: mkstemp("/tmp/makensisXXXXXX") and tmpfile(). Where TMPDIR
# names a folder outside /tmp, makensis therefore runs in a mount namespace
# of its own in which that folder is mounted on /tmp. It runs as it is when
# TMPDIR is /tmp or inside it (the same file system), when a path it is
# given (the script, WORK, OUTDIR, the signer and what the signer reads and
# writes) lies under /tmp, which the mount would hide, and where no mount
# namespace can be made (no root and no user namespaces); the last two say so.
run_makensis() {
  local tmp arg value root_map=()
  tmp=$(realpath -m "${TMPDIR:-/tmp}")
  case $tmp in
    /tmp | /tmp/*)
      makensis "$@"
      return
      ;;
  esac
  for arg in "$@" "${TALVIRA_SIGN_PKCS12:-}" "${TALVIRA_SIGNED_COPIES:-}"; do
    value=${arg#*=}
    [[ $value == /* ]] || continue
    value=$(realpath -m "$value")
    case $value in
      /tmp/*)
        say "makensis: $value lies under /tmp, so its temporary files stay in /tmp, not in $tmp"
        makensis "$@"
        return
        ;;
    esac
  done
  [ "$(id -u)" -eq 0 ] || root_map=(--map-root-user)
  if ! unshare --mount "${root_map[@]}" true 2>/dev/null; then
    say "makensis: no mount namespace can be made here, so its temporary files stay in /tmp, not in $tmp"
    makensis "$@"
    return
  fi
  # shellcheck disable=SC2016 # expanded by the shell inside the namespace
  unshare --mount --propagation private "${root_map[@]}" \
    sh -c 'mount --bind "$1" /tmp && shift && exec makensis "$@"' run-makensis "$tmp" "$@"
}
