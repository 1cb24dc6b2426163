# Qt for Windows, built once from Debian's own qt6-base source and cached
# under ${XDG_CACHE_HOME:-~/.cache}/talvira/qt-windows, keyed by the Qt
# version, the configure options and the toolchain. Needs messages.sh and
# jobs.sh, and `root` set to the source tree.
#
#   qt_prefix            the prefix this tree's Qt has (built or not)
#   qt_configure_line    the configure options, as the licence notice cites them
#   ensure_qt            builds it unless the cache has it (windows_build_jobs jobs)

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

# What keeps the builder out of the binaries: the linker writes no time stamp
# into the PE headers, and the cache's own folder (which holds the source,
# the build and the prefix) is written as /talvira-cache wherever a path
# reaches a file (__FILE__ in assertions and warnings, debug information).
# Given the cache folder, the CMake options that say so; given the word
# CACHE, the same options as the key and the licence notice cite them.
qt_reproducible_options() {
  local cache=$1 map real link=-Wl,--no-insert-timestamp
  map="-ffile-prefix-map=$cache=/talvira-cache"
  # The same folder as the compiler may meet it, through no symbolic link.
  if [[ $cache == /* ]]; then
    real=$(realpath -m "$cache")
    [ "$real" = "$cache" ] || map+=" -ffile-prefix-map=$real=/talvira-cache"
  fi
  printf '%s\n' "-DCMAKE_C_FLAGS=$map" "-DCMAKE_CXX_FLAGS=$map" \
    "-DCMAKE_SHARED_LINKER_FLAGS=$link" "-DCMAKE_MODULE_LINKER_FLAGS=$link" "-DCMAKE_EXE_LINKER_FLAGS=$link"
}
qt_configure_line() {
  local cmake_options
  mapfile -t cmake_options < <(qt_reproducible_options CACHE)
  echo "configure ${qt_options[*]} -- ${cmake_options[*]}"
}

# What the source's files and the generated resources are dated with (rcc
# stores the date of every file, and dpkg-source dates the patched ones by
# when it unpacked them): the date of the source package's last changelog
# entry, as Debian's own builds do.
qt_source_epoch() { dpkg-parsechangelog -l "$1/debian/changelog" -S Timestamp; }

# The key: Qt's version, the options (the same wherever the cache is), and
# the toolchain (its file and the versions of the compiler and of the
# Windows headers and libraries).
qt_key() {
  {
    echo "qt6-base $(qt_version)"
    printf '%s\n' "${qt_options[@]}"
    qt_reproducible_options CACHE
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
  local prefix=$1 version src work tree jobs cmake_options
  jobs=$(windows_build_jobs)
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
  mapfile -t cmake_options < <(qt_reproducible_options "$qt_cache")
  (
    export SOURCE_DATE_EPOCH
    SOURCE_DATE_EPOCH=$(qt_source_epoch "$tree")
    cd "$work"
    "$tree/configure" -prefix "$prefix" "${qt_options[@]}" -- "${cmake_options[@]}" \
      -DCMAKE_TOOLCHAIN_FILE="$prefix/share/talvira/toolchain.cmake" \
      -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    cmake --build "$work" --parallel "$jobs"
    cmake --install "$work"
  )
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
