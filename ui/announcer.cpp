#include "ui/announcer.h"

#include <QAccessible>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleObject>
#endif

namespace talvira {
namespace {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void Speak(QWidget& window, const QString& text) {
  QAccessibleAnnouncementEvent event(&window, text);
  QAccessible::updateAccessibility(&event);
}

#else

// Qt before 6.8 has no announcement. A screen reader speaks a notification
// when it shows, wherever the focus is, so each text goes out as the showing
// of a notification that belongs to the window in the accessibility tree
// only: no widget, so nothing on the screen changes.
class Notice : public QAccessibleObject {
 public:
  Notice(QObject* holder, QWidget& window) : QAccessibleObject(holder), window_(&window) {}

  void SetText(const QString& text) { text_ = text; }

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(window_);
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
  QWidget* window_;
  QString text_;
  QTimer later_;
};

void Speak(QWidget& window, const QString& text) {
  const QString holderName = QStringLiteral("talvira-announcement");
  auto* holder = window.findChild<QObject*>(holderName, Qt::FindDirectChildrenOnly);
  Notice* notice = nullptr;
  if (holder == nullptr) {
    holder = new QObject(&window);
    holder->setObjectName(holderName);
    notice = new Notice(holder, window);
    // The cache owns the interface from here and deletes it with the holder.
    QAccessible::registerAccessibleInterface(notice);
  } else {
    notice = static_cast<Notice*>(QAccessible::queryAccessibleInterface(holder));
  }
  notice->SetText(text);
  QAccessibleEvent shown(notice, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

#endif

// Holds a text until its window is active again, then speaks it once the
// activation's own events have gone out.
class WhenActive : public QObject {
 public:
  WhenActive(QWidget& window, QString text)
      : QObject(&window), window_(&window), text_(std::move(text)) {
    later_.setSingleShot(true);
    connect(&later_, &QTimer::timeout, this, &WhenActive::SpeakAndGo);
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::WindowActivate) {
      window_->removeEventFilter(this);
      later_.start(0);
    }
    return false;
  }

 private:
  void SpeakAndGo() {
    Speak(*window_, text_);
    deleteLater();
  }

  QWidget* window_;
  QString text_;
  QTimer later_;
};

}  // namespace

void Announce(QWidget& window, const QString& text) {
  if (window.isActiveWindow()) {
    Speak(window, text);
  } else {
    new WhenActive(window, text);
  }
}

}  // namespace talvira
