# Who and what the program is: the facts that the C++ code, the desktop files,
# the manual pages and the package all name. Each is set here and nowhere
# else; C++ reads them from one generated header, identity/identity.h.

# One id for the desktop entry, the metainfo, the icons and the running window
# (QGuiApplication::setDesktopFileName), so that the desktop can match them up.
set(TALVIRA_APP_ID "org.example.Talvira")

# The maker, as the About box and the licence name them.
set(TALVIRA_MAKER "Dalmo (Rivesca)")

# The two links to the maker are fixed when the program is built.
set(TALVIRA_WEB_PAGE_ADDRESS "https://www.example.org/dalmo/"
  CACHE STRING "The maker's web page, an absolute web address opened by the program's web links")
set(TALVIRA_CONTACT_MAIL_ADDRESS "dalmo@example.org"
  CACHE STRING "The maker's contact mail address, without any scheme")

configure_file("${CMAKE_CURRENT_LIST_DIR}/identity.h.in"
  "${PROJECT_BINARY_DIR}/include/identity/identity/identity.h" @ONLY)
add_library(talvira_identity INTERFACE)
add_library(talvira::identity ALIAS talvira_identity)
target_include_directories(talvira_identity INTERFACE "${PROJECT_BINARY_DIR}/include/identity")
