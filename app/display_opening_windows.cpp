#include "app/display_opening.h"

namespace talvira {

// Windows has one display and Qt one platform for it: nothing to choose, and
// a program of the GUI subsystem has no console that a line could go to.
DisplayOpening::DisplayOpening() = default;

DisplayOpening::~DisplayOpening() = default;

void DisplayOpening::Opened() {}

}  // namespace talvira
