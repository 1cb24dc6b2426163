# Package installation for the project's scripts: installs whatever Debian
# packages of a list are missing. Needs messages.sh.

# Installs the packages named in LIST (one per line; '#' starts a comment)
# that are not installed yet, with sudo unless the caller is root.
install_missing_packages() {
  local list=$1 pkg sudo=""
  local -a wanted missing=()
  mapfile -t wanted < <(grep -v -E '^\s*(#|$)' "$list")
  for pkg in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$pkg")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  say "installing ${missing[*]}"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}
