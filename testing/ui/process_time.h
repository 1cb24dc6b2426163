// The processor time this process has used so far, as the system counts it,
// for the tests that measure what the program costs while it sits there.
#pragma once

namespace talvira::testing {

// User and kernel time of every thread of the process together, in seconds.
double ProcessorSeconds();

}  // namespace talvira::testing
