// The id by which the desktop's taskbar knows the program's windows.
#pragma once

namespace talvira {

// Announces identity::kAppId for this process before any window is shown: on
// Windows the AppUserModelID that the Start-menu shortcut carries too, so the
// taskbar groups and pins the window with its shortcut. Elsewhere the
// application's desktop file name does this, and it does nothing.
void AnnounceTaskbarIdentity();

}  // namespace talvira
