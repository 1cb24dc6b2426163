/*
 * Widens the application id char by char, exact for ASCII only, and hands it to the shell.
 */
#include <shobjidl.h>

#include <cstring>
#include <string>

#include "app/taskbar_identity.h"
#include "identity/identity.h"

namespace talvira {

void AnnounceTaskbarIdentity() {
  const char* id = identity::kAppId;
  const std::wstring wide(id, id + std::strlen(id));
  SetCurrentProcessExplicitAppUserModelID(wide.c_str());
}

}  // namespace talvira
