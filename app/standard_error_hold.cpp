/*
 * Swaps file descriptor 2 for a temporary file and later swaps it back. A non-negative saved_
 * marks an active hold, so a failed set-up or a second release does nothing.
 */
#include "app/standard_error_hold.h"

#include <unistd.h>

#include <array>

namespace talvira {

StandardErrorHold::StandardErrorHold() {
  held_ = std::tmpfile();
  if (held_ == nullptr) {
    return;  // nothing to hold it in: the lines go out as they come
  }
  std::fflush(stderr);
  saved_ = dup(STDERR_FILENO);
  if (saved_ < 0 || dup2(fileno(held_), STDERR_FILENO) < 0) {
    if (saved_ >= 0) {
      close(saved_);
      saved_ = -1;
    }
    std::fclose(held_);
    held_ = nullptr;
  }
}

StandardErrorHold::~StandardErrorHold() {
  Drop();
}

void StandardErrorHold::Restore() {
  // Flushed while descriptor 2 still points at the temporary file, so buffered text stays with
  // what was held.
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
  saved_ = -1;
}

void StandardErrorHold::Drop() {
  if (saved_ < 0) {
    return;
  }
  Restore();
  std::fclose(held_);
  held_ = nullptr;
}

void StandardErrorHold::Replay() {
  if (saved_ < 0) {
    return;
  }
  Restore();
  // Writing through descriptor 2 moved the shared file offset to the end.
  std::rewind(held_);
  std::array<char, 4096> chunk{};
  std::size_t read = 0;
  while ((read = std::fread(chunk.data(), 1, chunk.size(), held_)) > 0) {
    std::fwrite(chunk.data(), 1, read, stderr);
  }
  std::fflush(stderr);
  std::fclose(held_);
  held_ = nullptr;
}

}  // namespace talvira
