// What the program hands a screen reader to speak on its own, wherever the
// focus is: announcements, or before Qt 6.8 the showing of a notification.
// While a recorder lives, accessibility is on and every accessibility event
// passes through it.
#pragma once

#include <QAccessible>
#include <QStringList>
#include <QtGlobal>

namespace talvira::testing {

class SpokenRecorder {
 public:
  SpokenRecorder() {
    Texts().clear();
    QAccessible::installUpdateHandler(&Record);
    QAccessible::setActive(true);
  }
  ~SpokenRecorder() {
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::setActive(false);
  }
  SpokenRecorder(const SpokenRecorder&) = delete;
  SpokenRecorder& operator=(const SpokenRecorder&) = delete;

  // The texts handed over so far, in order.
  static QStringList& Texts() {
    static QStringList texts;
    return texts;
  }

 private:
  static void Record(QAccessibleEvent* event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
      Texts() << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
    }
#else
    QAccessibleInterface* shown = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && shown != nullptr &&
        shown->role() == QAccessible::Notification) {
      Texts() << shown->text(QAccessible::Name);
    }
#endif
  }
};

}  // namespace talvira::testing
