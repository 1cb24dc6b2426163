# Installation, desktop integration and the Debian package. Every version text
# below comes from project(VERSION ...); the app id, the maker and the link
# addresses from TalviraIdentity.cmake. The program's own build settings (link
# options, the Windows version block) are in app/CMakeLists.txt.

include(GNUInstallDirs)

# Directories the install makes are 0755 whatever the umask of whoever runs it;
# the files already have fixed modes.
set(_talvira_directory_permissions
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${_talvira_directory_permissions})

set(TALVIRA_PACKAGE_NAME "talvira")
set(TALVIRA_EXECUTABLE "talvira")

# The Debian release the package is for, which the changelog and the package
# version name.
include(TalviraDebianRelease)

# Copyright, changelog and manual pages; also the release dates of the metainfo.
include(TalviraPackageDocs)

set(_talvira_resources "${PROJECT_SOURCE_DIR}/resources")
set(_talvira_generated "${PROJECT_BINARY_DIR}/packaging")

# Desktop entry and AppStream metainfo -----------------------------------------

# AppStream 1.0 (Debian 13) deprecates <developer_name> for <developer>, which
# Debian 12's AppStream 0.16 does not know: each release's package carries the
# form its own AppStream reads. The developer's id is the app id's reverse
# domain, as AppStream asks.
string(REGEX REPLACE "\\.[^.]+$" "" _talvira_developer_id "${TALVIRA_APP_ID}")
if(TALVIRA_DEBIAN_RELEASE STREQUAL "12")
  set(TALVIRA_METAINFO_DEVELOPER "<developer_name>${TALVIRA_MAKER}</developer_name>")
else()
  string(JOIN "\n" TALVIRA_METAINFO_DEVELOPER
    "<developer id=\"${_talvira_developer_id}\">"
    "    <name>${TALVIRA_MAKER}</name>"
    "  </developer>")
endif()
# The files the desktop matches by the app id take its name when they are
# made or installed; in the tree they are named after the program.
configure_file("${_talvira_resources}/desktop/talvira.desktop.in"
  "${_talvira_generated}/desktop/${TALVIRA_APP_ID}.desktop" @ONLY)
configure_file("${_talvira_resources}/desktop/talvira.metainfo.xml.in"
  "${_talvira_generated}/desktop/${TALVIRA_APP_ID}.metainfo.xml" @ONLY)

install(FILES "${_talvira_generated}/desktop/${TALVIRA_APP_ID}.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${_talvira_generated}/desktop/${TALVIRA_APP_ID}.metainfo.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# Listed one by one, so that a missing rendering fails the install instead of
# silently shipping fewer sizes.
foreach(size IN ITEMS 16 32 48 64 128 256)
  install(FILES "${_talvira_resources}/icons/hicolor/${size}x${size}/apps/talvira.png"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
    RENAME "${TALVIRA_APP_ID}.png")
endforeach()
install(FILES "${_talvira_resources}/icons/hicolor/scalable/apps/talvira.svg"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
  RENAME "${TALVIRA_APP_ID}.svg")

# What scripts/check-packaging expects of an install, and the facts it checks
# them by, from the same definitions.
configure_file("${_talvira_resources}/desktop/expected-install.txt.in"
  "${_talvira_generated}/expected-install.txt" @ONLY)
file(CONFIGURE OUTPUT "${_talvira_generated}/identity.env" CONTENT [[
TALVIRA_APP_ID='@TALVIRA_APP_ID@'
TALVIRA_EXECUTABLE='@TALVIRA_EXECUTABLE@'
TALVIRA_PACKAGE_NAME='@TALVIRA_PACKAGE_NAME@'
TALVIRA_VERSION_DOTS='@TALVIRA_VERSION_DOTS@'
TALVIRA_RELEASE_EPOCH='@TALVIRA_RELEASE_EPOCH@'
TALVIRA_PRODUCT='@PROJECT_NAME@'
TALVIRA_WEB_PAGE_ADDRESS='@TALVIRA_WEB_PAGE_ADDRESS@'
]] @ONLY)

# The program ---------------------------------------------------------------------

if(TARGET talvira)
  install(TARGETS talvira RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
  if(UNIX AND NOT APPLE)
    # A stripped install (cpack, cmake --install --strip) also drops the
    # compiler's version notes, as Debian's own packages do; a plain strip
    # keeps them.
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${TALVIRA_EXECUTABLE}\"
          COMMAND_ERROR_IS_FATAL ANY)
      endif()")
  endif()
endif()

# Windows installer ---------------------------------------------------------------

# The NSIS script; scripts/build-windows stages the files and runs makensis
# on it.
if(WIN32)
  configure_file("${_talvira_resources}/windows/talvira.nsi.in"
    "${_talvira_generated}/windows/talvira.nsi" @ONLY)
endif()

# Debian package (cpack -G DEB) --------------------------------------------------

set(CPACK_GENERATOR "DEB")
# The same package from every build of a commit, whatever the path, time, time
# zone, locale or umask it was made with: every directory as 0755 whatever the
# umask; every date in the archives the date of the changelog's newest entry,
# as Debian's own builds date theirs, unless the builder chose its own.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${_talvira_directory_permissions})
set(CPACK_POST_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/TalviraDebMemberModes.cmake")
set(CPACK_PROJECT_CONFIG_FILE "${_talvira_generated}/cpack-options.cmake")
file(CONFIGURE OUTPUT "${CPACK_PROJECT_CONFIG_FILE}" CONTENT [=[
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} "@TALVIRA_RELEASE_EPOCH@")
endif()
]=] @ONLY)
set(CPACK_PACKAGE_NAME "${TALVIRA_PACKAGE_NAME}")
set(CPACK_PACKAGE_VENDOR "${TALVIRA_MAKER}")
set(CPACK_PACKAGE_VERSION "${TALVIRA_VERSION_DOTS}${TALVIRA_DEBIAN_VERSION_SUFFIX}")
set(CPACK_PACKAGE_CONTACT "${TALVIRA_MAKER} <${TALVIRA_CONTACT_MAIL_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Talvira convierte una medida tomada en una maqueta a una escala en la misma"
  "medida a otra escala, o halla la escala de una segunda maqueta a partir de"
  "una medida conocida y de la medida correspondiente en esa maqueta.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TALVIRA_WEB_PAGE_ADDRESS}")
# shlibdeps adds the libraries the program links (Qt, the C++ run time); the
# rest are loaded at run time and so invisible to it: the fonts, the X11
# platform plugin and the Wayland one, without which the program cannot start
# on a Wayland-only session.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-qpa-plugins, qt6-wayland")
# Qt's own translations, for the toolkit's texts in the user's language;
# without them those texts are English and the program runs as well.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
