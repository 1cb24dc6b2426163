# The documents a Debian package carries, each made from one source in the
# tree: the copyright file from LICENSE, the changelog from CHANGELOG.md and
# the manual pages from docs/man. Included by TalviraInstall.cmake after
# GNUInstallDirs. Sets TALVIRA_RELEASE_DATE, the date of this version, and
# TALVIRA_METAINFO_RELEASES, the metainfo's <release> elements, both read from
# CHANGELOG.md by scripts/debian-changelog.py.

set(_talvira_docs_generated "${PROJECT_BINARY_DIR}/packaging/doc")
set(_talvira_docs_dir "${CMAKE_INSTALL_DATADIR}/doc/${TALVIRA_PACKAGE_NAME}")

# Copyright ---------------------------------------------------------------------

# LICENSE holds the holders after "Copyright (c)" and the licence text after
# them; the copyright file indents that text and marks its blank lines " .".
set(_talvira_license "${PROJECT_SOURCE_DIR}/LICENSE")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_talvira_license}")
file(READ "${_talvira_license}" _talvira_license_text)
if(NOT _talvira_license_text MATCHES "\nCopyright \\(c\\) ([^\n]+)\n\n(.+[^\n])\n*$")
  message(FATAL_ERROR "LICENSE: no \"Copyright (c) ...\" line followed by the licence text")
endif()
set(TALVIRA_COPYRIGHT "${CMAKE_MATCH_1}")
set(TALVIRA_LICENSE_TEXT "${CMAKE_MATCH_2}")
if(NOT TALVIRA_COPYRIGHT MATCHES "^[0-9]+(-[0-9]+)? (.+)$"
    OR NOT CMAKE_MATCH_2 STREQUAL TALVIRA_MAKER)
  message(FATAL_ERROR
    "LICENSE names \"${TALVIRA_COPYRIGHT}\", not the years and ${TALVIRA_MAKER}")
endif()
string(REGEX REPLACE "\n\n" "\n.\n" TALVIRA_LICENSE_TEXT "${TALVIRA_LICENSE_TEXT}")
string(REGEX REPLACE "\n" "\n " TALVIRA_LICENSE_TEXT " ${TALVIRA_LICENSE_TEXT}")

configure_file("${PROJECT_SOURCE_DIR}/resources/debian/copyright.in"
  "${_talvira_docs_generated}/copyright" @ONLY)
install(FILES "${_talvira_docs_generated}/copyright" DESTINATION "${_talvira_docs_dir}")

# Changelog ---------------------------------------------------------------------

# scripts/debian-changelog.py writes the changelog, the newest entry's version
# with the release's suffix and every entry for TALVIRA_DEBIAN_CODENAME
# (TalviraDebianRelease.cmake), and the release facts (TALVIRA_RELEASE_DATE,
# TALVIRA_RELEASE_EPOCH, TALVIRA_METAINFO_RELEASES).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(_talvira_changelog "${PROJECT_SOURCE_DIR}/CHANGELOG.md")
set(_talvira_changelog_tool "${PROJECT_SOURCE_DIR}/scripts/debian-changelog.py")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  "${_talvira_changelog}" "${_talvira_changelog_tool}")
execute_process(
  COMMAND "${Python3_EXECUTABLE}" "${_talvira_changelog_tool}" "${_talvira_changelog}"
    --package "${TALVIRA_PACKAGE_NAME}" --version "${PROJECT_VERSION}"
    --maintainer "${TALVIRA_MAKER} <${TALVIRA_CONTACT_MAIL_ADDRESS}>"
    --distribution "${TALVIRA_DEBIAN_CODENAME}"
    --newest-suffix "${TALVIRA_DEBIAN_VERSION_SUFFIX}"
    --changelog "${_talvira_docs_generated}/changelog"
    --facts "${_talvira_docs_generated}/changelog-facts.cmake"
  RESULT_VARIABLE _talvira_changelog_status)
if(NOT _talvira_changelog_status EQUAL 0)
  message(FATAL_ERROR "CHANGELOG.md could not be turned into the Debian changelog")
endif()
include("${_talvira_docs_generated}/changelog-facts.cmake")

find_program(TALVIRA_GZIP gzip REQUIRED)
find_program(TALVIRA_SCDOC scdoc REQUIRED)

# Compressed as Debian wants it: the best compression, and neither the name nor
# the time of the file in the header, so that every build gives the same bytes.
add_custom_command(OUTPUT "${_talvira_docs_generated}/changelog.gz"
  COMMAND "${TALVIRA_GZIP}" -9nkf "${_talvira_docs_generated}/changelog"
  DEPENDS "${_talvira_docs_generated}/changelog"
  COMMENT "Compressing the changelog" VERBATIM)
install(FILES "${_talvira_docs_generated}/changelog.gz" DESTINATION "${_talvira_docs_dir}")

# Manual pages ------------------------------------------------------------------

# scdoc dates a page by SOURCE_DATE_EPOCH: the day of this release.
set(_talvira_man_pages "")
foreach(_talvira_lang IN ITEMS en es)
  if(_talvira_lang STREQUAL "en")
    set(_talvira_source "${PROJECT_SOURCE_DIR}/docs/man/talvira.1.scd.in")
    set(_talvira_man_dir "${CMAKE_INSTALL_MANDIR}/man1")
  else()
    set(_talvira_source "${PROJECT_SOURCE_DIR}/docs/man/talvira.${_talvira_lang}.1.scd.in")
    set(_talvira_man_dir "${CMAKE_INSTALL_MANDIR}/${_talvira_lang}/man1")
  endif()
  set(_talvira_page "${_talvira_docs_generated}/man/${_talvira_lang}/talvira.1")
  configure_file("${_talvira_source}" "${_talvira_page}.scd" @ONLY)
  add_custom_command(OUTPUT "${_talvira_page}.gz"
    COMMAND "${CMAKE_COMMAND}" -D "SCDOC=${TALVIRA_SCDOC}" -D "SOURCE=${_talvira_page}.scd"
      -D "OUTPUT=${_talvira_page}" -D "SOURCE_DATE_EPOCH=${TALVIRA_RELEASE_EPOCH}"
      -P "${CMAKE_CURRENT_LIST_DIR}/TalviraRunScdoc.cmake"
    COMMAND "${TALVIRA_GZIP}" -9nkf "${_talvira_page}"
    DEPENDS "${_talvira_page}.scd" "${CMAKE_CURRENT_LIST_DIR}/TalviraRunScdoc.cmake"
    COMMENT "Building the manual page talvira(1), ${_talvira_lang}" VERBATIM)
  install(FILES "${_talvira_page}.gz" DESTINATION "${_talvira_man_dir}")
  list(APPEND _talvira_man_pages "${_talvira_page}.gz")
endforeach()

add_custom_target(talvira_package_docs ALL
  DEPENDS "${_talvira_docs_generated}/changelog.gz" ${_talvira_man_pages})
