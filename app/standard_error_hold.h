// Holds back whatever the process writes to its standard error, by any
// means: Qt's messages, and the lines the display libraries print there
// themselves (Xlib's "Authorization required, but no authorization protocol
// specified", the Wayland library's "error: XDG_RUNTIME_DIR is invalid or not
// set in the environment."), which no message handler sees.
#pragma once

#include <cstdio>

namespace talvira {

// From construction on, file descriptor 2 writes into a temporary file. Drop()
// or Replay() (or the destructor, which drops) puts the real standard error
// back; only the first of them counts.
class StandardErrorHold {
 public:
  StandardErrorHold();
  ~StandardErrorHold();
  StandardErrorHold(const StandardErrorHold&) = delete;
  StandardErrorHold& operator=(const StandardErrorHold&) = delete;

  // The real standard error back; what was held is forgotten.
  void Drop();
  // The real standard error back, and what was held written to it.
  void Replay();

 private:
  void Restore();

  int saved_ = -1;  // the real standard error, while held
  std::FILE* held_ = nullptr;
};

}  // namespace talvira
