// What the X server told the program about its windows, in order: the input
// focus arriving, and windows unmapped. The widgets do not see all of it. Qt
// hands a focus that lands on a blocked window on to the modal box by a
// request of its own, and it reads a window's state only when it gets to the
// change, by which time the box may be back. For the tests that run the
// program as an X11 client of a real window manager.
#pragma once

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QWidget>
#include <cstddef>
#include <vector>

namespace talvira::testing {

class WindowEventLog : public QAbstractNativeEventFilter {
 public:
  enum class Kind { kFocusIn, kUnmapped };

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
    if (type != "xcb_generic_event_t") {
      return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const int response = event->response_type & 0x7f;
    if (response == XCB_FOCUS_IN) {
      // The same focus changes as Qt takes: none from grabs or the pointer.
      const auto* focus = static_cast<const xcb_focus_in_event_t*>(message);
      if (focus->mode != XCB_NOTIFY_MODE_GRAB && focus->detail != XCB_NOTIFY_DETAIL_POINTER) {
        entries_.push_back({Kind::kFocusIn, focus->event});
      }
    } else if (response == XCB_UNMAP_NOTIFY) {
      const auto* unmap = static_cast<const xcb_unmap_notify_event_t*>(message);
      entries_.push_back({Kind::kUnmapped, unmap->window});
    }
    return false;
  }

  [[nodiscard]] std::size_t Size() const { return entries_.size(); }

  // Whether it happened to `window` after the first `from` entries.
  [[nodiscard]] bool Since(std::size_t from, Kind kind, const QWidget& window) const {
    for (std::size_t index = from; index < entries_.size(); ++index) {
      if (entries_[index].kind == kind && entries_[index].window == window.winId()) {
        return true;
      }
    }
    return false;
  }

  // Whether the X focus is with `window`: the window manager has answered
  // for it, and Qt has seen the focus leave every window the box blocks, so
  // no hand-over of Qt's to the box is still on its way to the window
  // manager (one would undo a minimise asked for after it).
  [[nodiscard]] bool LastFocused(const QWidget& window) const {
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
      if (entry->kind == Kind::kFocusIn) {
        return entry->window == window.winId();
      }
    }
    return false;
  }

 private:
  struct Entry {
    Kind kind;
    xcb_window_t window;
  };
  std::vector<Entry> entries_;
};

}  // namespace talvira::testing
