// Watches the X server for the top-level window of one program: the first
// map of that window (with a window manager, of the frame that holds it) and
// its first paint that is more than one flat colour.
//
// Open the watch before starting the program, so that no window the program
// makes can be created before the root window is watched.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <string>
#include <unordered_map>

#include "child_process.h"
#include "monotonic_clock.h"

namespace startup {

struct WindowTimes {
  double map_ms = 0;    // spawn -> first MapNotify of the program's top-level window
  double paint_ms = 0;  // spawn -> first damage after which its pixels are not uniform
  int width = 0;        // the program's own window, without a frame
  int height = 0;
};

class WindowWatch {
 public:
  // Connects to $DISPLAY; throws ProbeError without a display or XDamage.
  WindowWatch();
  ~WindowWatch();
  WindowWatch(const WindowWatch&) = delete;
  WindowWatch& operator=(const WindowWatch&) = delete;

  // Waits for the window of `child` to map and then to paint. Throws
  // ProbeError when the program ends first or `timeout_ms` passes. With a
  // `snapshot_path`, the window as first painted is written there (PPM).
  WindowTimes WaitForWindow(ChildProcess& child, Clock::time_point spawned, int timeout_ms,
                            const std::string& snapshot_path);

  // Goes on reading (and dropping) events for `ms`, so that the server never
  // waits on the probe while the program settles.
  void Drain(int ms);

 private:
  // Waits up to `ms` for events; true when some are queued.
  bool WaitForEvents(int ms);
  void Track(Window window);
  // `window` or the client window inside it (a frame) that belongs to `pid`.
  Window FindClient(Window window, pid_t pid, int depth) const;

  Display* display_ = nullptr;
  Window root_ = 0;
  Atom net_wm_pid_ = 0;
  int damage_event_base_ = 0;
  std::unordered_map<Window, Damage> damage_by_window_;
};

}  // namespace startup
