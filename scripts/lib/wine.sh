# The wine prefix for the project's scripts, made in one way wherever it is
# made. Needs messages.sh.
#
#   use_wine_prefix DIR   exports WINEPREFIX=DIR with the settings below and
#                         makes the prefix if it is not there yet
#   add_windows_fonts     copies the Windows fonts wine ships into it

# A 64-bit prefix, quiet, with no prompts to fetch wine's .NET and HTML
# engines (the program needs neither) and no menu entries made on the host
# from its Start menu.
wine_settings() {
  export WINEARCH=win64
  export WINEDEBUG="${WINEDEBUG:--all}"
  export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}"
}

# Makes the prefix once: several programs may ask at the same moment (CTest
# runs tests in parallel), so one makes it while the others wait for it.
use_wine_prefix() {
  export WINEPREFIX=$1
  wine_settings
  [ -f "$WINEPREFIX/system.reg" ] && return 0
  mkdir -p "$WINEPREFIX"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      say "making the wine prefix $WINEPREFIX"
      wineboot -i </dev/null >/dev/null 2>&1
      timeout 300 wineserver -w
    fi
  ) 9>"$WINEPREFIX.lock"
}

# Windows' own fonts (Tahoma, MS Sans Serif, ...) as wine ships them: Debian's
# wine leaves them out of a new prefix, whose dialogs would then fall back to
# a serif face no Windows shows.
add_windows_fonts() {
  cp -n /usr/share/wine/fonts/*.ttf /usr/share/wine/fonts/*.fon "$WINEPREFIX/drive_c/windows/Fonts/"
}
