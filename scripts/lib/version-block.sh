# The Windows version block as a user sees it in a file's properties, read
# back from a compiled resource (.res) or from the executable itself and
# compared with resources/windows/expected-versioninfo.txt. Needs `root`.
#
#   version_block_differences FILE   prints a diff and fails when they differ

version_block_differences() {
  local file=$1 decompiled status=0
  decompiled=$(mktemp)
  # Debian's cross windres has no cross compiler to preprocess with; the host
  # cpp does, since the script includes no SDK headers.
  if ! x86_64-w64-mingw32-windres --preprocessor=cpp -i "$file" -O rc -o "$decompiled"; then
    rm -f "$decompiled"
    echo "windres cannot read $file"
    return 1
  fi
  awk '/^\/\* Type: version/ {on = 1} on' "$decompiled" |
    diff -u --label expected "$root/resources/windows/expected-versioninfo.txt" --label "$file" - || status=$?
  rm -f "$decompiled"
  return "$status"
}
