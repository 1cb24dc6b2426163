// Measurements of the stress program, printed rather than asserted: the
// resident memory after each block of ten thousand commands through the main
// window, and the time number reading takes per byte as texts grow from a
// kilobyte to a megabyte (a constant figure means linear time).
#pragma once

namespace talvira::testing {

inline constexpr const char* kMeasureArgument = "--measure";

// argv[2], if given, is the number of blocks (default 10).
int MeasureStress(int argc, char** argv);

}  // namespace talvira::testing
