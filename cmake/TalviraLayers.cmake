# Each library is reached only through its own folder. Its include root is a
# folder of the build that holds one link, named like the source folder and
# pointing at it (build/include/core/core -> core/), so that
# `#include "core/converter.h"` reads the same everywhere while a header of
# another folder is found only through a library that is linked. An include
# that runs against the layers (core/ including a ui/ header) does not build;
# tests/layers checks that it does not.

# Makes `folder` (a path below the source root, e.g. "core" or "tests/ui")
# the include root of `target`: PUBLIC for a library, PRIVATE for a program.
function(talvira_include_root target folder)
  string(MAKE_C_IDENTIFIER "${folder}" name)
  set(root "${PROJECT_BINARY_DIR}/include/${name}")
  get_filename_component(parent "${root}/${folder}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  elseif(type STREQUAL "EXECUTABLE")
    set(scope PRIVATE)
  else()
    set(scope PUBLIC)
  endif()
  target_include_directories(${target} ${scope} "${root}")
endfunction()
