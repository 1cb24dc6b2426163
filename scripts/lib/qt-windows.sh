# Qt for Windows, built once from Debian's own qt6-base source and cached
# under ${XDG_CACHE_HOME:-~/.cache}/talvira/qt-windows, keyed by the Qt
# version, the configure options and the toolchain. Needs messages.sh, and
# `root` set to the source tree.
#
#   qt_prefix            the prefix this tree's Qt has (built or not)
#   qt_configure_line    the configure options, as the licence notice cites them
#   ensure_qt            builds it unless the cache has it (TALVIRA_JOBS jobs)

qt_triplet=x86_64-w64-mingw32
qt_toolchain=$root/cmake/toolchains/$qt_triplet.cmake
qt_cache=${XDG_CACHE_HOME:-$HOME/.cache}/talvira

# Qt for Windows must match the host tools (moc, rcc, uic) of Debian's Qt,
# so its source is the one of the installed qt6-base-dev.
qt_version() { dpkg-query -W -f='${source:Version}' qt6-base-dev; }

# Only what a Widgets program needs, with the third-party code Qt bundles.
# Debian's source drops src/3rdparty/wintab, hence no tablet events. The
# program draws with the raster engine, so no OpenGL either.
qt_options=(
  -release -shared -platform win32-g++
  -nomake examples -nomake tests
  -no-opengl -no-dbus -no-icu -no-glib
  -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
  -no-feature-tabletevent
  -no-feature-network -no-feature-sql -no-feature-xml
  -no-feature-printsupport -no-feature-concurrent
)
qt_configure_line() { echo "configure ${qt_options[*]}"; }

# The key: Qt's version, the options, and the toolchain (its file and the
# versions of the compiler and of the Windows headers and libraries).
qt_key() {
  {
    echo "qt6-base $(qt_version)"
    printf '%s\n' "${qt_options[@]}"
    cat "$qt_toolchain"
    dpkg-query -W -f='${Package} ${Version}\n' g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
  } | sha256sum | cut -c1-12
}

qt_prefix() { echo "$qt_cache/qt-windows/$(qt_version)-$(qt_key)"; }

# apt-get source needs a deb-src entry for the archive and suite that the
# installed Qt came from. Where the machine has none, this writes one, signed
# by the same keyring as that archive's own entry (apt refuses two entries of
# one archive that name different keys), and says so: it is the one change
# the build makes to the machine outside its cache.
qt_source_list=/etc/apt/sources.list.d/talvira-deb-src.sources
ensure_qt_source_index() {
  if apt-cache showsrc qt6-base 2>/dev/null | grep -q "^Version: $(qt_version)$"; then
    return
  fi
  local origin uri suite component keyring sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  origin=$(apt-cache policy qt6-base-dev | awk '/^ \*\*\*/{found=1; next} found && /http/{print $2, $3; exit}')
  uri=${origin% *}
  suite=${origin#* }
  component=${suite#*/}
  suite=${suite%%/*}
  keyring=$(awk -v uri="$uri" '
    /^$/ { if (match_uri && key != "") { print key; exit } match_uri = 0; key = "" }
    $1 == "URIs:" { for (i = 2; i <= NF; i++) if ($i == uri || $i == uri "/") match_uri = 1 }
    $1 == "Signed-By:" { key = $2 }
    END { if (match_uri && key != "") print key }' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n1)
  say "CHANGING THE MACHINE'S APT SOURCES: writing $qt_source_list" \
    "(deb-src $uri $suite $component${keyring:+, signed by $keyring}) to fetch Qt's source;" \
    "remove that file to undo it"
  {
    echo "Types: deb-src"
    echo "URIs: $uri"
    echo "Suites: $suite"
    echo "Components: $component"
    [ -z "$keyring" ] || echo "Signed-By: $keyring"
  } | $sudo tee "$qt_source_list" >/dev/null
  $sudo apt-get update
}

build_qt() {
  local prefix=$1 version src work tree jobs=${TALVIRA_JOBS:-$(nproc)}
  version=$(qt_version)
  src=$qt_cache/src/qt6-base-$version
  if [ ! -f "$src/.complete" ]; then
    ensure_qt_source_index
    rm -rf "$src" && mkdir -p "$src"
    (cd "$src" && apt-get source "qt6-base=$version")
    touch "$src/.complete"
  fi
  tree=$(find "$src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)

  # The prefix keeps its own copy of the toolchain, which Qt's
  # qt.toolchain.cmake chains to when a program is built against it.
  rm -rf "$prefix" && mkdir -p "$prefix/share/talvira"
  cp "$qt_toolchain" "$prefix/share/talvira/toolchain.cmake"
  # Named by the key, so that a build broken off goes on where it stopped.
  work=$qt_cache/qt-windows/build-${prefix##*-}
  mkdir -p "$work"
  say "building Qt $version for Windows in $work with $jobs jobs"
  local start=$SECONDS
  (cd "$work" && "$tree/configure" -prefix "$prefix" "${qt_options[@]}" -- \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/share/talvira/toolchain.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
  cmake --build "$work" --parallel "$jobs"
  cmake --install "$work"
  rm -rf "$work"
  touch "$prefix/.complete"
  say "Qt built in $((SECONDS - start)) s: $prefix"
}

ensure_qt() {
  local prefix
  prefix=$(qt_prefix)
  if [ -f "$prefix/.complete" ]; then
    say "Qt for Windows from the cache: $prefix"
  else
    build_qt "$prefix"
  fi
}
