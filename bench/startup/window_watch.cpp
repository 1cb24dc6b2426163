/*
 * Times a program's first window by following X events on one connection. The constructor
 * subscribes to changes among the root window's children; WaitForWindow then tracks damage on new
 * windows, picks out the child's window by its _NET_WM_PID when something maps, and reads pixels
 * after damage until two colours show. Drain keeps the queue moving afterwards. damage_by_window_
 * links these steps, holding one damage object per tracked window.
 */
#include "window_watch.h"

#include <X11/Xatom.h>
#include <poll.h>

#include <algorithm>

#include "probe_error.h"
#include "window_pixels.h"

namespace startup {

namespace {

// Windows come and go while the program starts; a request on one that is
// already gone must not end the probe.
int IgnoreError(Display* /*display*/, XErrorEvent* /*error*/) {
  return 0;
}

}  // namespace

WindowWatch::WindowWatch() : display_(XOpenDisplay(nullptr)) {
  if (display_ == nullptr) {
    throw ProbeError("cannot open the X display (is DISPLAY set?)");
  }
  // Xlib has one error handler for the whole process, and its default handler exits.
  XSetErrorHandler(IgnoreError);
  int damage_error_base = 0;
  if (XDamageQueryExtension(display_, &damage_event_base_, &damage_error_base) == 0) {
    // The destructor does not run when the constructor throws, so the connection is closed here.
    XCloseDisplay(display_);
    throw ProbeError("the X server has no DAMAGE extension");
  }
  root_ = XDefaultRootWindow(display_);
  net_wm_pid_ = XInternAtom(display_, "_NET_WM_PID", False);
  XSelectInput(display_, root_, SubstructureNotifyMask);
  XSync(display_, False);
}

WindowWatch::~WindowWatch() {
  XCloseDisplay(display_);
}

bool WindowWatch::WaitForEvents(int ms) {
  // Events Xlib has already read from the socket would not wake poll, so its queue is asked first.
  if (XPending(display_) > 0) {
    return true;
  }
  pollfd connection{XConnectionNumber(display_), POLLIN, 0};
  // A negative timeout would make poll wait without limit.
  poll(&connection, 1, std::max(ms, 0));
  return XPending(display_) > 0;
}

void WindowWatch::Track(Window window) {
  if (!damage_by_window_.contains(window)) {
    // ReportNonEmpty sends an event only when the damage region goes from empty to non-empty, so
    // the receiver must subtract the damage to get the next one.
    damage_by_window_.emplace(window, XDamageCreate(display_, window, XDamageReportNonEmpty));
  }
}

Window WindowWatch::FindClient(Window window, pid_t pid, int depth) const {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display_, window, net_wm_pid_, 0, 1, False, XA_CARDINAL, &type, &format,
                         &count, &remaining, &data) == Success &&
      data != nullptr) {
    // Format-32 properties come back as an array of long, whatever their width.
    long owner = 0;
    if (format == 32 && count == 1) {
      owner = *reinterpret_cast<long*>(data);
    }
    XFree(data);
    // owner stays 0 without a usable property, which matches no child pid.
    if (owner == pid) {
      return window;
    }
  }
  // Depth 3 from WaitForWindow covers the mapped window and three levels below it.
  if (depth == 0) {
    return 0;
  }
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int child_count = 0;
  if (XQueryTree(display_, window, &root, &parent, &children, &child_count) == 0) {
    return 0;
  }
  Window client = 0;
  for (unsigned int i = 0; i < child_count && client == 0; ++i) {
    client = FindClient(children[i], pid, depth - 1);
  }
  if (children != nullptr) {
    XFree(children);
  }
  return client;
}

WindowTimes WindowWatch::WaitForWindow(ChildProcess& child, Clock::time_point spawned,
                                       int timeout_ms, const std::string& snapshot_path) {
  const Clock::time_point deadline = spawned + std::chrono::milliseconds(timeout_ms);
  WindowTimes times;
  Window client = 0;
  bool check_pending = false;
  Clock::time_point last_damage{};
  while (true) {
    if (child.HasExited()) {
      throw ProbeError("the program ended before its window was painted");
    }
    const Clock::time_point now = Clock::now();
    if (now >= deadline) {
      throw ProbeError(client == 0 ? "no window was mapped in time" : "no paint came in time");
    }
    // Short waits, so that a program that dies is noticed soon.
    const int remaining_ms = static_cast<int>(MillisecondsBetween(now, deadline)) + 1;
    // The + 1 above rounds up: 0.4 ms left asks for 1 ms and not for a busy zero wait; with 300 ms
    // left the wait is cut to 20.
    if (!WaitForEvents(std::min(remaining_ms, 20))) {
      continue;
    }
    XEvent event;
    XNextEvent(display_, &event);
    const Clock::time_point received = Clock::now();
    if (event.type == CreateNotify) {
      const XCreateWindowEvent& created = event.xcreatewindow;
      // Override-redirect windows are those a window manager leaves alone, such as menus and
      // tooltips; they do not count as the main window.
      if (created.parent == root_ && created.override_redirect == False) {
        Track(created.window);
      }
    } else if (event.type == DestroyNotify) {
      // The server frees the damage of a destroyed window by itself.
      damage_by_window_.erase(event.xdestroywindow.window);
    } else if (event.type == MapNotify && client == 0) {
      const XMapEvent& mapped = event.xmap;
      if (mapped.event == root_ && mapped.override_redirect == False) {
        client = FindClient(mapped.window, child.pid(), 3);
        if (client != 0) {
          times.map_ms = MillisecondsBetween(spawned, received);
          Track(client);
          // A paint that landed before the damage was watched shows at once.
          check_pending = true;
          // Dates the paint if no later damage arrives before the read; paint_ms then equals
          // map_ms.
          last_damage = received;
        }
      }
    } else if (event.type == damage_event_base_ + XDamageNotify) {
      const auto& damaged = reinterpret_cast<const XDamageNotifyEvent&>(event);
      // Empties the region so that the next paint is reported, for windows other than the client
      // too.
      XDamageSubtract(display_, damaged.damage, None, None);
      if (client != 0 && damaged.drawable == client) {
        check_pending = true;
        last_damage = received;
      }
    }
    // Read the pixels once the queue is empty, not after every damage event;
    // the paint is dated by the last damage that came before the read.
    if (check_pending && XPending(display_) == 0) {
      // A window still of one colour waits for its next damage event before it is read again.
      check_pending = false;
      if (HasMoreThanOneColour(display_, client)) {
        times.paint_ms = MillisecondsBetween(spawned, last_damage);
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display_, client, &attributes) != 0) {
          times.width = attributes.width;
          times.height = attributes.height;
        }
        if (!snapshot_path.empty()) {
          WriteSnapshot(display_, client, snapshot_path);
        }
        return times;
      }
    }
  }
}

void WindowWatch::Drain(int ms) {
  const Clock::time_point until = Clock::now() + std::chrono::milliseconds(ms);
  // A wait can end early on an event, so the loop measures the time left again.
  for (Clock::time_point now = Clock::now(); now < until; now = Clock::now()) {
    if (WaitForEvents(static_cast<int>(MillisecondsBetween(now, until)) + 1)) {
      while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == damage_event_base_ + XDamageNotify) {
          XDamageSubtract(display_, reinterpret_cast<XDamageNotifyEvent&>(event).damage, None,
                          None);
        }
      }
    }
  }
}

}  // namespace startup
