# The Debian release the package is built for. Each release gets a package of
# its own: dpkg-shlibdeps names the libraries of the machine that builds it,
# and Debian 13 renamed several of them (libqt6core6t64), so a package built
# there does not install on 12. The version says which release it is for in
# the form Debian gives a native package built for a stable release
# (base-files 12.4+deb12u5): 1.0.0.0+deb12u1, 1.0.0.0+deb13u1. That suffix
# also orders them, so that a machine upgraded from 12 to 13 takes the 13
# package as an update.
#
# Sets TALVIRA_DEBIAN_CODENAME (the changelog's distribution),
# TALVIRA_DEBIAN_RELEASE (the release's number, empty when the codename is not
# in the table below) and TALVIRA_DEBIAN_VERSION_SUFFIX.

# codename, number. Testing carries the number it will be released as.
set(_talvira_debian_releases
  bookworm 12
  trixie 13
  forky 14)

set(_talvira_codename "")
if(EXISTS "/etc/os-release")
  file(STRINGS "/etc/os-release" _talvira_os_codename REGEX "^VERSION_CODENAME=")
  string(REGEX REPLACE "^VERSION_CODENAME=\"?([^\"]*)\"?$" "\\1" _talvira_codename
    "${_talvira_os_codename}")
endif()
set(TALVIRA_DEBIAN_CODENAME "${_talvira_codename}" CACHE STRING
  "The codename of the Debian release the package is for (default: this machine's)")
set(TALVIRA_DEBIAN_UPDATE 1 CACHE STRING
  "The count of builds of this version for that release: the Y of +debXuY")

list(FIND _talvira_debian_releases "${TALVIRA_DEBIAN_CODENAME}" _talvira_at)
if(_talvira_at GREATER_EQUAL 0 AND TALVIRA_DEBIAN_CODENAME MATCHES "^[a-z]+$")
  math(EXPR _talvira_at "${_talvira_at} + 1")
  list(GET _talvira_debian_releases ${_talvira_at} TALVIRA_DEBIAN_RELEASE)
  set(TALVIRA_DEBIAN_VERSION_SUFFIX "+deb${TALVIRA_DEBIAN_RELEASE}u${TALVIRA_DEBIAN_UPDATE}")
else()
  # Not a Debian release this tree knows: an unmarked package for the machine
  # that builds it.
  set(TALVIRA_DEBIAN_RELEASE "")
  set(TALVIRA_DEBIAN_VERSION_SUFFIX "")
  if(TALVIRA_DEBIAN_CODENAME STREQUAL "")
    set(TALVIRA_DEBIAN_CODENAME "unstable")
  endif()
endif()
