#include "app/taskbar_identity.h"

namespace talvira {

// The application's desktop file name is the id there.
void AnnounceTaskbarIdentity() {}

}  // namespace talvira
