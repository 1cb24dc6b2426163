# Run by cpack after it made the .deb (CPACK_POST_BUILD_SCRIPTS). CPack gives
# the package's three ar members the modes of the files it wrote them from,
# which follow the umask of whoever runs it, so the same tree packaged under
# umask 002 and 022 gave different bytes. dpkg-deb writes 100644 for every
# member; this writes that mode into each member's header.
#
# An ar member's header is 60 bytes of text: name (16), date (12), owner (6),
# group (6), mode (8, octal), size (10), then the data, padded to an even size.
foreach(_deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT _deb MATCHES "\\.deb$")
    continue()
  endif()
  file(READ "${_deb}" _magic LIMIT 8)
  if(NOT _magic STREQUAL "!<arch>\n")
    message(FATAL_ERROR "${_deb} is not an ar archive")
  endif()
  file(SIZE "${_deb}" _total)
  set(_at 8)
  while(_at LESS _total)
    file(READ "${_deb}" _header OFFSET ${_at} LIMIT 60)
    string(SUBSTRING "${_header}" 48 10 _size)
    string(STRIP "${_size}" _size)
    if(NOT _size MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${_deb}: no ar member header at byte ${_at}")
    endif()
    math(EXPR _mode_at "${_at} + 40")
    execute_process(
      COMMAND printf "%-8s" 100644
      COMMAND dd "of=${_deb}" bs=1 seek=${_mode_at} conv=notrunc status=none
      COMMAND_ERROR_IS_FATAL ANY)
    math(EXPR _at "${_at} + 60 + ${_size} + ${_size} % 2")
  endwhile()
endforeach()
