#include "ui/widgets/text_field.h"

#include <QBackingStore>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleHints>

#include "ui/widgets/caret_ticks.h"

namespace talvira {

TextField::TextField(const QString& text, QWidget* parent)
    : QLineEdit(text, parent), ticks_(new CaretTicks(this, [this] { return TakeTick(); })) {
  connect(this, &QLineEdit::textChanged, this, [this] { ++text_version_; });
  // QLineEdit restarts its blink on a new flash time, with a repaint of its
  // own that must not be taken for a blink.
  connect(QGuiApplication::styleHints(), &QStyleHints::cursorFlashTimeChanged, this,
          &TextField::Forget);
}

bool TextField::TakesTheBlink() const {
  return ticks_->Found();
}

bool TextField::event(QEvent* event) {
  // Whatever reaches the field may change what QLineEdit paints: the next
  // tick goes to QLineEdit, and its painting is taken as it comes. The
  // pointer passing over the field changes nothing.
  const auto type = event->type();
  const bool passing =
      (type == QEvent::MouseMove && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) ||
      type == QEvent::HoverMove || type == QEvent::Paint;
  if (!passing) {
    Forget();
  }
  return QLineEdit::event(event);
}

void TextField::Forget() {
  both_known_ = false;
  tick_passed_ = false;
}

TextField::Look TextField::CurrentLook() const {
  Look look;
  look.text = text_version_;
  look.cursor = cursorPosition();
  look.selection_start = selectionStart();
  look.selection_length = selectionLength();
  look.focused = hasFocus();
  look.active = isActiveWindow();
  look.enabled = isEnabled();
  look.read_only = isReadOnly();
  look.frame = hasFrame();
  look.alignment = static_cast<int>(alignment());
  look.echo = static_cast<int>(echoMode());
  look.margins = textMargins();
  look.placeholder = placeholderText();
  look.size = size();
  look.pixel_ratio = devicePixelRatioF();
  return look;
}

bool TextField::TakeTick() {
  if (!both_known_ || CurrentLook() != look_) {
    // QLineEdit turns its caret over and paints it: the other phase.
    tick_passed_ = true;
    return false;
  }
  shown_ = 1 - shown_;
  replaying_ = true;
  repaint(blink_rect_);
  replaying_ = false;
  return true;
}

void TextField::paintEvent(QPaintEvent* event) {
  if (replaying_ && event->region() == QRegion(blink_rect_)) {
    QPainter painter(this);
    const Picture& phase = phases_[shown_];
    // The picture's own device pixels, over all that this repaint covers.
    painter.setWorldTransform(painter.deviceTransform().inverted());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(phase.at.topLeft(), phase.pixels);
    return;
  }
  // Anything else, or a blink merged with another repaint: QLineEdit paints.
  QLineEdit::paintEvent(event);
  Picture now;
  if (!Captured(now)) {
    return;
  }
  const Look look = CurrentLook();
  if (tick_passed_ && shown_known_ && look == look_) {
    shown_ = 1 - shown_;
    phases_[shown_] = now;
    both_known_ = true;
    blink_rect_ = event->region().boundingRect();
  } else {
    if (replaying_) {
      shown_ = 1 - shown_;
    }
    phases_[shown_] = now;
    shown_known_ = true;
    both_known_ = false;
    look_ = look;
  }
  tick_passed_ = false;
}

// What QLineEdit has just painted, with what lay on the screen already where
// this repaint did not reach, read from the window's backing store; false
// for any other painting (a grab, a render into a picture), which leaves the
// screen as it was.
bool TextField::Captured(Picture& picture) {
  QPainter painter(this);
  const QPaintDevice* device = painter.paintEngine()->paintDevice();
  QBackingStore* store = backingStore();
  if (store == nullptr || device != store->paintDevice()) {
    return false;
  }
  if (device->devType() != QInternal::Image) {
    // A backing store that is no image cannot be read: every tick goes to
    // QLineEdit.
    shown_known_ = false;
    Forget();
    return false;
  }
  const auto* image = static_cast<const QImage*>(device);
  picture.at = painter.deviceTransform().mapRect(QRectF(rect())).toAlignedRect() & image->rect();
  picture.pixels = image->copy(picture.at);
  picture.pixels.setDevicePixelRatio(1.0);
  return true;
}

}  // namespace talvira
