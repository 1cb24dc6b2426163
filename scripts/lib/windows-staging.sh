# The installed folder of the Windows program, staged once and then packed
# both by the installer and into the portable zip. Needs messages.sh and
# qt-windows.sh, and `root`, `qt` (the Qt prefix) and `triplet` set.

deploy_list=$root/resources/windows/deploy-files.txt
licence_list=$root/resources/windows/licences.txt
# The program's own licence, for the file the list does not name.
program_licence=Talvira.txt

listed() { grep -v -E '^\s*(#|$)' "$1"; }

gcc_dir() { dirname "$("$triplet-g++-posix" -print-file-name=libstdc++-6.dll)"; }

deploy_source() {
  case $1 in
    qt/*) echo "$qt/${1#qt/}" ;;
    gcc/*) echo "$(gcc_dir)/${1#gcc/}" ;;
    mingw/*) echo "/usr/$triplet/${1#mingw/}" ;;
    translations/*) echo "/usr/share/qt6/translations/${1#translations/}" ;;
    windows/*) echo "$root/resources/windows/${1#windows/}" ;;
    *) die "deploy-files.txt: $1 names no known origin" ;;
  esac
}

# The stripped program and every file of the list, into FOLDER (made anew).
stage_program() {
  local exe=$1 files=$2 dest origin source
  rm -rf "$files" && mkdir -p "$files"
  "$triplet-strip" -o "$files/talvira.exe" "$exe"
  while read -r dest origin _; do
    mkdir -p "$files/$(dirname "$dest")"
    source=$(deploy_source "$origin")
    case $dest in
      *.dll) "$triplet-strip" --strip-unneeded -o "$files/$dest" "$source" ;;
      *) cp "$source" "$files/$dest" ;;
    esac
  done < <(listed "$deploy_list")
}

# Which Qt is shipped, what built it and where its source is: what the
# LGPL asks a distributor of Qt's libraries to tell.
qt_source_notice() {
  local version
  version=$(qt_version)
  cat <<EOF
Qt para Windows en Talvira
==========================

Los archivos Qt6Core.dll, Qt6Gui.dll y Qt6Widgets.dll y los complementos de
las carpetas platforms, imageformats y styles son Qt 6, de The Qt Company y
otros autores, bajo la licencia GNU LGPL versión 3 (LGPL-3.0.txt, que
completa la GNU GPL versión 3 de GPL-3.0.txt). El código de terceros que Qt
lleva dentro (zlib, libpng, libjpeg, FreeType, HarfBuzz, PCRE2 y otros) y sus
licencias figuran en copyright.txt.

Se compilaron sin cambios del paquete fuente de Debian qt6-base, versión
$version, con g++-mingw-w64-x86-64-posix $(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)
y estas opciones, en las que CACHE es la carpeta donde se compiló:

  $(qt_configure_line)

Ese código fuente se obtiene:
  - en Debian, con: apt-get source qt6-base=$version
  - en la red: https://snapshot.debian.org/package/qt6-base/$version/

Talvira carga estas bibliotecas de su propia carpeta: puede sustituirlas por
otras compatibles, compiladas por usted a partir de ese código.
EOF
}

licence_source() {
  case $1 in
    program/*) echo "$root/${1#program/}" ;;
    common/*) echo "/usr/share/common-licenses/${1#common/}" ;;
    doc/*) echo "/usr/share/doc/${1#doc/}" ;;
    *) die "licences.txt: $1 names no known origin" ;;
  esac
}

# Every licence of the list into FOLDER.
stage_licences() {
  local folder=$1 dest origin source
  rm -rf "$folder"
  while read -r dest origin; do
    mkdir -p "$folder/$(dirname "$dest")"
    case $origin in
      notice/qt-source) qt_source_notice >"$folder/$dest" ;;
      *)
        source=$(licence_source "$origin")
        [ -f "$source" ] || die "licences.txt: no $source for $dest"
        cp "$source" "$folder/$dest"
        ;;
    esac
    as_notepad_text "$folder/$dest"
  done < <(listed "$licence_list")
}

# Rewrites the text FILE as every Notepad reads it: UTF-8 with its mark,
# lines ended by CRLF.
as_notepad_text() {
  local file=$1
  { printf '\xef\xbb\xbf'; sed '1s/^\xef\xbb\xbf//; s/\r$//; s/$/\r/' "$file"; } >"$file.crlf"
  mv "$file.crlf" "$file"
}

# Every staged file but the licences themselves has a licence that is
# staged: the program its own, each file of the list the one it names.
check_licence_entries() {
  local files=$1 file licence problems=0
  declare -A licence_of=([talvira.exe]=$program_licence)
  while read -r dest _ licence; do licence_of[$dest]=$licence; done < <(listed "$deploy_list")
  while read -r file; do
    licence=${licence_of[$file]:-}
    if [ -z "$licence" ]; then
      say "$file is shipped with no licence: name one in resources/windows/deploy-files.txt"
      problems=$((problems + 1))
    elif [ ! -e "$files/licencias/$licence" ]; then
      say "$file names the licence $licence, which licencias\\ lacks (resources/windows/licences.txt)"
      problems=$((problems + 1))
    fi
  done < <(cd "$files" && find . -type f -not -path './licencias/*' -printf '%P\n' | LC_ALL=C sort)
  [ "$problems" -eq 0 ] || die "$problems staged file(s) without a licence"
}

# Every import of every staged file, followed through the staged DLLs: one
# that Qt or the run time provides must be staged, and a staged DLL must be
# imported by something. Whatever neither provides is Windows' own.
check_imports() {
  local files=$1 gcc pe import key name problems=0
  gcc=$(gcc_dir)
  lower() { tr '[:upper:]' '[:lower:]'; }
  provided_here() {
    find "$qt/bin" "$gcc" "/usr/$triplet/lib" -maxdepth 1 -iname "$1" -print -quit | grep -q .
  }
  declare -A staged_dll=() used=() system=()
  while read -r name; do staged_dll[$name]=1; done < <(find "$files" -maxdepth 1 -iname '*.dll' -printf '%f\n' | lower)
  while read -r pe; do
    while read -r import; do
      key=$(lower <<<"$import")
      if [ -n "${staged_dll[$key]:-}" ]; then
        used[$key]=1
      elif provided_here "$import"; then
        say "${pe#"$files"/} imports $import, which resources/windows/deploy-files.txt lacks"
        problems=$((problems + 1))
      else
        system[$import]=1
      fi
    done < <(LC_ALL=C "$triplet-objdump" -p "$pe" | awk '/DLL Name:/ {print $3}')
  done < <(find "$files" -type f \( -iname '*.exe' -o -iname '*.dll' \) | sort)
  for name in "${!staged_dll[@]}"; do
    if [ -z "${used[$name]:-}" ]; then
      say "$name is staged but nothing imports it"
      problems=$((problems + 1))
    fi
  done
  [ "$problems" -eq 0 ] || die "$problems problem(s) with the imports of the staged files"
  say "imports beyond the staged files, Windows' own: $(printf '%s\n' "${!system[@]}" | sort -f | paste -sd' ')"
}

# Signs FILE in place when a certificate is given (scripts/sign-windows-file).
sign_file() {
  [ -n "${TALVIRA_SIGN_PKCS12:-}" ] || return 0
  "$root/scripts/sign-windows-file" "$1"
}

# The installer's lists of what to install and what it installed, from the
# staged folder: one line a file, in one order whatever the file system's.
#   install-files.nsh   the File commands, into the folder the installer
#                       fills beside the installed one ($Staging)
#   each-file.nsh       the files, for the check that they can be written
#                       over an install from before the record
#   install-record.txt  the record installed with them (uninstall.lst): the
#                       files, then the folders, deepest first, each with a
#                       closing "\"; CRLF
write_file_lists() {
  local files=$1 out=$2
  {
    find "$files" -type f -printf '%h\n' | LC_ALL=C sort -u | while read -r dir; do
      rel=${dir#"$files"}
      echo "SetOutPath \"\$Staging${rel//\//\\}\""
      find "$dir" -maxdepth 1 -type f | LC_ALL=C sort | sed 's/.*/File "&"/'
    done
  } >"$out/install-files.nsh"
  (cd "$files" && find . -type f -printf '%P\n' | LC_ALL=C sort) | sed 's|/|\\|g' |
    sed 's/.*/!insertmacro FOR_EACH_FILE "&"/' >"$out/each-file.nsh"
  {
    (cd "$files" && find . -type f -printf '%P\n' | LC_ALL=C sort)
    (cd "$files" && find . -mindepth 1 -type d -printf '%P/\n' | LC_ALL=C sort -r)
  } | sed 's|/|\\|g; s/$/\r/' >"$out/install-record.txt"
}

# The installer's licence page: the program's licence, then where the
# others are. UTF-8 with its mark and CRLF, as the page reads it.
licence_page() {
  {
    printf '\xef\xbb\xbf'
    cat "$root/LICENSE"
    cat <<'EOF_PAGE'

-------------------------------------------------------------------------------
Talvira se distribuye con bibliotecas de otros autores, cada una bajo su
licencia, cuyos textos se instalan en la carpeta "licencias":

  Qt 6 (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll y sus complementos):
    GNU LGPL versión 3. Dónde obtener su código fuente y cómo se compiló:
    licencias\Qt\FUENTE.txt
  Traducciones de Qt (translations\*.qm): licencias\Qt-traducciones
  libstdc++ y libgcc (libstdc++-6.dll, libgcc_s_seh-1.dll): GNU GPL versión 3
    con la excepción de biblioteca de ejecución de GCC: licencias\GCC
  winpthreads (libwinpthread-1.dll), de mingw-w64: licencias\mingw-w64
EOF_PAGE
  } | sed 's/$/\r/'
}
