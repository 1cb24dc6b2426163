// Waits that end on what a widget test means: the events of one type that
// reached an object (its paintings, a line control's blink ticks), and the
// moment a window has painted all that was asked of it.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QTest>

#include "testing/ui/try_verify.h"

namespace talvira::testing {

// Counts the events of `type` that reach `watched`, each before its own
// handler and every event filter installed earlier (so a blink tick is
// counted even when another filter takes it).
class EventCounter : public QObject {
 public:
  EventCounter(QObject* watched, QEvent::Type type) : type_(type) {
    watched->installEventFilter(this);
  }

  int Count() const { return count_; }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == type_) {
      ++count_;
    }
    return false;
  }

 private:
  QEvent::Type type_;
  int count_ = 0;
};

// Runs the event loop until what the window system has sent is in, every
// repaint Qt had queued has been painted (a repaint is queued ahead of any
// event of a lower priority), and those paintings of `paints`' object asked
// for no more; false if they never end.
inline bool Settled(const EventCounter& paints) {
  constexpr int kRounds = 20;
  for (int round = 0; round < kRounds; ++round) {
    const int before = paints.Count();
    QGuiApplication::sync();
    bool delivered = false;
    struct Marker : QObject {
      bool* delivered;
      explicit Marker(bool* flag) : delivered(flag) {}
      bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
          *delivered = true;
          return true;
        }
        return QObject::event(event);
      }
    } marker(&delivered);
    QCoreApplication::postEvent(&marker, new QEvent(QEvent::User), Qt::LowEventPriority - 1);
    if (!QTest::qWaitFor([&delivered] { return delivered; }, kTryTimeoutMs)) {
      return false;
    }
    if (paints.Count() == before) {
      return true;
    }
  }
  return false;
}

}  // namespace talvira::testing
