#include "ui/accessibility/announcer.h"

#include <QAccessible>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>
#include <utility>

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
// activation's own events have gone out. A window has at most one: a newer
// text replaces the one still waiting, so that a window left inactive
// through many commands keeps neither a pile of texts nor a filter for each,
// and on its return the user hears what the fields hold now.
class WhenActive : public QObject {
 public:
  static constexpr const char* kName = "talvira-pending-announcement";

  WhenActive(QWidget& window, QString text)
      : QObject(&window), window_(&window), text_(std::move(text)) {
    setObjectName(QLatin1String(kName));
    later_.setSingleShot(true);
    connect(&later_, &QTimer::timeout, this, &WhenActive::SpeakAndGo);
    window.installEventFilter(this);
  }

  void SetText(QString text) { text_ = std::move(text); }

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
    // Spoken: a text that comes after this is no longer this one's to hold.
    setObjectName(QString());
    Speak(*window_, text_);
    deleteLater();
  }

  QWidget* window_;
  QString text_;
  QTimer later_;
};

}  // namespace

void Announce(QWidget& window, const QString& text) {
  // A text still waiting, even one about to go out, takes the newer text, so
  // that the two are never spoken out of order.
  auto* waiting = dynamic_cast<WhenActive*>(
      window.findChild<QObject*>(QLatin1String(WhenActive::kName), Qt::FindDirectChildrenOnly));
  if (waiting != nullptr) {
    waiting->SetText(text);
  } else if (window.isActiveWindow()) {
    Speak(window, text);
  } else {
    new WhenActive(window, text);
  }
}

}  // namespace talvira
