# WebAssembly with Debian's emscripten: its own platform file, plus what the
# core needs on every target there. The commands report input errors and
# faults as C++ exceptions, which emscripten leaves uncaught unless asked.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")

# Programs built here (the tests) run under node. Node 20's fetch takes the
# loader's path to the .wasm file for a web address and fails; without it the
# loader reads the file.
find_program(TALVIRA_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${TALVIRA_NODE};--no-experimental-fetch")
