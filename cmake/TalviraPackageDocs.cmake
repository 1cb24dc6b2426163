# The documents a Debian package carries, each made from one source in the
# tree: the copyright file from LICENSE, the changelog from CHANGELOG.md and
# the manual pages from docs/man. Included by TalviraInstall.cmake after
# GNUInstallDirs. Sets TALVIRA_RELEASE_DATE, the date of this version, and
# TALVIRA_METAINFO_RELEASES, the metainfo's <release> elements, both read from
# CHANGELOG.md.

set(_talvira_docs_generated "${PROJECT_BINARY_DIR}/packaging/doc")
set(_talvira_docs_dir "${CMAKE_INSTALL_DATADIR}/doc/${TALVIRA_PACKAGE_NAME}")

# Days since 1970-01-01 of a civil date (the proleptic Gregorian calendar).
function(_talvira_days_since_epoch year month day out_days)
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 9")
  else()
    math(EXPR month "${month} - 3")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR year_of_era "${year} - ${era} * 400")
  math(EXPR day_of_year "(153 * ${month} + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era
    "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
  set(${out_days} "${days}" PARENT_SCOPE)
endfunction()

set(_talvira_weekdays Sun Mon Tue Wed Thu Fri Sat)
set(_talvira_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)

# The date of a changelog entry as Debian's changelog writes it, e.g.
# "Tue, 22 Dec 2026 00:00:00 +0000" for 2026-12-22.
function(_talvira_rfc2822_date year month day out_text)
  _talvira_days_since_epoch(${year} ${month} ${day} days)
  math(EXPR weekday "(${days} + 4) % 7") # 1970-01-01 was a Thursday
  list(GET _talvira_weekdays ${weekday} weekday_name)
  math(EXPR month_index "${month} - 1")
  list(GET _talvira_months ${month_index} month_name)
  set(${out_text} "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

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

# Each "## VERSION - YYYY-MM-DD" heading starts an entry. Its "- " items become
# "  * " items and every other line is indented by two spaces, which is what
# Debian's changelog format wants between an entry's head and its trailer.
set(_talvira_changelog "${PROJECT_SOURCE_DIR}/CHANGELOG.md")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_talvira_changelog}")
file(READ "${_talvira_changelog}" _talvira_rest)
string(FIND "${_talvira_rest}" "\n## " _talvira_at)
if(_talvira_at LESS 0)
  message(FATAL_ERROR "CHANGELOG.md holds no \"## VERSION - YYYY-MM-DD\" entry")
endif()
math(EXPR _talvira_at "${_talvira_at} + 1")
string(SUBSTRING "${_talvira_rest}" ${_talvira_at} -1 _talvira_rest)
string(APPEND _talvira_rest "\n")

set(_talvira_debian_changelog "")
set(TALVIRA_METAINFO_RELEASES "")
unset(TALVIRA_RELEASE_DATE)
while(_talvira_rest MATCHES "^## ([^\n]*)\n")
  set(_talvira_heading "${CMAKE_MATCH_1}")
  string(LENGTH "${CMAKE_MATCH_0}" _talvira_at)
  string(SUBSTRING "${_talvira_rest}" ${_talvira_at} -1 _talvira_rest)
  string(FIND "${_talvira_rest}" "\n## " _talvira_at)
  if(_talvira_at LESS 0)
    set(_talvira_body "${_talvira_rest}")
    set(_talvira_rest "")
  else()
    string(SUBSTRING "${_talvira_rest}" 0 ${_talvira_at} _talvira_body)
    math(EXPR _talvira_at "${_talvira_at} + 1")
    string(SUBSTRING "${_talvira_rest}" ${_talvira_at} -1 _talvira_rest)
  endif()

  if(NOT _talvira_heading MATCHES "^([0-9]+(\\.[0-9]+)*) - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "CHANGELOG.md: \"## ${_talvira_heading}\" is not \"## VERSION - YYYY-MM-DD\"")
  endif()
  set(_talvira_version "${CMAKE_MATCH_1}")
  set(_talvira_year "${CMAKE_MATCH_3}")
  set(_talvira_month "${CMAKE_MATCH_4}")
  set(_talvira_day "${CMAKE_MATCH_5}")
  set(_talvira_date "${_talvira_year}-${_talvira_month}-${_talvira_day}")
  if(NOT DEFINED TALVIRA_RELEASE_DATE)
    if(NOT _talvira_version STREQUAL PROJECT_VERSION)
      message(FATAL_ERROR
        "CHANGELOG.md: the newest entry is ${_talvira_version}, not the project's ${PROJECT_VERSION}")
    endif()
    set(TALVIRA_RELEASE_DATE "${_talvira_date}")
    _talvira_days_since_epoch(${_talvira_year} ${_talvira_month} ${_talvira_day} _talvira_days)
    math(EXPR TALVIRA_RELEASE_EPOCH "${_talvira_days} * 86400")
  endif()

  string(STRIP "${_talvira_body}" _talvira_body)
  if(_talvira_body STREQUAL "")
    message(FATAL_ERROR "CHANGELOG.md: the entry ${_talvira_version} says nothing")
  endif()
  string(REGEX REPLACE "\n\n+" "\n\n" _talvira_body "\n${_talvira_body}")
  string(REGEX REPLACE "\n  " "\n    " _talvira_body "${_talvira_body}")
  string(REGEX REPLACE "\n- " "\n  * " _talvira_body "${_talvira_body}")
  string(REGEX REPLACE "\n([^ \n])" "\n  \\1" _talvira_body "${_talvira_body}")
  _talvira_rfc2822_date(${_talvira_year} ${_talvira_month} ${_talvira_day} _talvira_rfc_date)
  # The newest entry is this package: its version carries the release suffix.
  if(_talvira_debian_changelog STREQUAL "")
    string(APPEND _talvira_version "${TALVIRA_DEBIAN_VERSION_SUFFIX}")
  endif()
  string(APPEND _talvira_debian_changelog
    "${TALVIRA_PACKAGE_NAME} (${_talvira_version}) ${TALVIRA_DEBIAN_CODENAME}; urgency=medium\n"
    "${_talvira_body}\n\n"
    " -- ${TALVIRA_MAKER} <${TALVIRA_CONTACT_MAIL_ADDRESS}>  ${_talvira_rfc_date}\n\n")
  string(APPEND TALVIRA_METAINFO_RELEASES
    "\n    <release version=\"${_talvira_version}\" date=\"${_talvira_date}\"/>")
endwhile()
string(STRIP "${_talvira_debian_changelog}" _talvira_debian_changelog)
# Copied only when it differs, so that an unchanged changelog is not compressed
# again.
file(WRITE "${_talvira_docs_generated}/changelog.new" "${_talvira_debian_changelog}\n")
configure_file("${_talvira_docs_generated}/changelog.new"
  "${_talvira_docs_generated}/changelog" COPYONLY)
string(STRIP "${TALVIRA_METAINFO_RELEASES}" TALVIRA_METAINFO_RELEASES)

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
