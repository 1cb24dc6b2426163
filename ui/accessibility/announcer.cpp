#include "ui/accessibility/announcer.h"

#include <QAccessible>
#include <QEvent>
#include <QWidget>
#include <QtGlobal>
#include <utility>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleObject>
#include <QCoreApplication>
#endif

namespace talvira {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

class Announcer::Voice {
 public:
  explicit Voice(QWidget& window) : window_(window) {}

  void Speak(const QString& text) {
    QAccessibleAnnouncementEvent event(&window_, text);
    QAccessible::updateAccessibility(&event);
  }

 private:
  QWidget& window_;
};

#else

namespace {

// Qt before 6.8 has no announcement. A screen reader speaks a notification
// when it shows, wherever the focus is, so each text goes out as the showing
// of a notification that belongs to the application in the accessibility
// tree only: no widget, so nothing on the screen changes. Under a window it
// would be read with the window's own text, which for a dialog is the whole
// dialog again.
class Notice : public QAccessibleObject {
 public:
  explicit Notice(QObject* holder) : QAccessibleObject(holder) {}

  void SetText(const QString& text) { text_ = text; }

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(QCoreApplication::instance());
  }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? text_ : QString();
  }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

 private:
  QString text_;
};

}  // namespace

class Announcer::Voice {
 public:
  explicit Voice(QWidget& window) : window_(window) {}

  void Speak(const QString& text) {
    if (notice_ == nullptr) {
      notice_ = new Notice(&holder_);
      // The cache owns the interface from here and deletes it with the
      // holder.
      QAccessible::registerAccessibleInterface(notice_);
    }
    notice_->SetText(text);
    QAccessibleEvent shown(notice_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
  }

 private:
  QWidget& window_;
  QObject holder_;
  Notice* notice_ = nullptr;  // made at the first text
};

#endif

Announcer::Announcer(QWidget& window) : window_(window), voice_(std::make_unique<Voice>(window)) {
  after_activation_.setSingleShot(true);
  after_activation_.setInterval(0);
  connect(&after_activation_, &QTimer::timeout, this, &Announcer::SpeakWaiting);
}

Announcer::~Announcer() = default;

void Announcer::Announce(const QString& text) {
  if (waiting_.has_value()) {
    waiting_ = text;
  } else if (window_.isActiveWindow()) {
    voice_->Speak(text);
  } else {
    waiting_ = text;
    window_.installEventFilter(this);
  }
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::WindowActivate) {
    window_.removeEventFilter(this);
    after_activation_.start();
  }
  return false;
}

void Announcer::SpeakWaiting() {
  if (!waiting_.has_value()) {
    return;
  }
  const QString text = std::move(*waiting_);
  waiting_.reset();
  voice_->Speak(text);
}

}  // namespace talvira
