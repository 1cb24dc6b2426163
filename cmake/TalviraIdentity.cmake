# Who and what the program is: the facts that the C++ code, the desktop files,
# the manual pages and the package all name. Each is set here and nowhere
# else; C++ reads them from one generated header, identity/identity.h, and
# scripts/check-packaging from the build's packaging/identity.env. Files the
# desktop matches by the app id are named after it when they are made or
# installed, never in the tree.
#
# Not facts of this file: the windows' own wording is fixed by their design
# and stays in the window code even where it names the same things. The
# About box's "Talvira 1.1" and "Copyright © 2004 Dalmo (Rivesca)", and the
# main window's "Ir a la web de Dalmo (Rivesca)" and "&Web de Dalmo
# (Rivesca)", are texts of the windows; a new maker or version here changes
# the package, not them.

# One id for the desktop entry, the metainfo, the icons and the running window
# (QGuiApplication::setDesktopFileName), so that the desktop can match them up.
set(TALVIRA_APP_ID "org.example.Talvira")

# The maker, as the licence, the package and the Windows version block name
# them.
set(TALVIRA_MAKER "Dalmo (Rivesca)")

# The two links to the maker are fixed when the program is built.
set(TALVIRA_WEB_PAGE_ADDRESS "https://www.example.org/dalmo/"
  CACHE STRING "The maker's web page, an absolute web address opened by the program's web links")
set(TALVIRA_CONTACT_MAIL_ADDRESS "dalmo@example.org"
  CACHE STRING "The maker's contact mail address, without any scheme")

# The version in the four numbers of a Windows version block, from
# project(VERSION ...): "1,0,0,0" and "1.0.0.0".
set(_talvira_patch "${PROJECT_VERSION_PATCH}")
if(_talvira_patch STREQUAL "")
  set(_talvira_patch 0)
endif()
set(_talvira_tweak "${PROJECT_VERSION_TWEAK}")
if(_talvira_tweak STREQUAL "")
  set(_talvira_tweak 0)
endif()
set(TALVIRA_VERSION_COMMAS
  "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${_talvira_patch},${_talvira_tweak}")
set(TALVIRA_VERSION_DOTS
  "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${_talvira_patch}.${_talvira_tweak}")

configure_file("${CMAKE_CURRENT_LIST_DIR}/identity.h.in"
  "${PROJECT_BINARY_DIR}/include/identity/identity/identity.h" @ONLY)
add_library(talvira_identity INTERFACE)
add_library(talvira::identity ALIAS talvira_identity)
target_include_directories(talvira_identity INTERFACE "${PROJECT_BINARY_DIR}/include/identity")
