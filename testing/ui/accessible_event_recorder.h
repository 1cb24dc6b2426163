// The accessibility events the program hands a screen reader, recorded in
// the process instead of sent: while a recorder lives, accessibility is on
// and every event passes through it, and each one its reading turns into a
// line (an empty line: not recorded) is kept, in order. One recorder at a
// time. Qt sends most of its own events only while its bridge to the
// accessibility bus is up (tests/ui/run-with-accessibility).
#pragma once

#include <QAccessible>
#include <QString>
#include <QStringList>

namespace talvira::testing {

class AccessibleEventRecorder {
 public:
  using Reading = QString (*)(QAccessibleEvent& event);

  explicit AccessibleEventRecorder(Reading reading) : reading_(reading) {
    Current() = this;
    QAccessible::installUpdateHandler(&Record);
    QAccessible::setActive(true);
  }
  ~AccessibleEventRecorder() {
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::setActive(false);
    Current() = nullptr;
  }
  AccessibleEventRecorder(const AccessibleEventRecorder&) = delete;
  AccessibleEventRecorder& operator=(const AccessibleEventRecorder&) = delete;
  AccessibleEventRecorder(AccessibleEventRecorder&&) = delete;
  AccessibleEventRecorder& operator=(AccessibleEventRecorder&&) = delete;

  // The lines recorded so far, in order.
  const QStringList& Seen() const { return seen_; }
  void Clear() { seen_.clear(); }

 private:
  static AccessibleEventRecorder*& Current() {
    static AccessibleEventRecorder* current = nullptr;
    return current;
  }

  static void Record(QAccessibleEvent* event) {
    AccessibleEventRecorder* recorder = Current();
    if (recorder == nullptr || event == nullptr) {
      return;
    }
    const QString line = recorder->reading_(*event);
    if (!line.isEmpty()) {
      recorder->seen_ << line;
    }
  }

  Reading reading_;
  QStringList seen_;
};

}  // namespace talvira::testing
