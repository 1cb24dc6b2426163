#include "ui/widgets/text_field.h"

#include <QBackingStore>
#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QtMath>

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

// Whether `event` leaves what QLineEdit paints as it was: the pointer passing
// over the field, a question from the input method, a tooltip's question,
// and a dynamic property set or cleared. A style sets its own properties on
// the field while it paints it (Windows' default style marks every painting
// of a line edit so), and a style sheet reads a property anew only when the
// field is polished again, which comes as an event of its own.
bool TextField::ChangesNothingShown(const QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseMove:
      return static_cast<const QMouseEvent&>(event).buttons() == Qt::NoButton;
    case QEvent::HoverMove:
    case QEvent::Paint:
    case QEvent::InputMethodQuery:
    case QEvent::ToolTip:
    case QEvent::DynamicPropertyChange:
      return true;
    default:
      return false;
  }
}

bool TextField::event(QEvent* event) {
  // Whatever else reaches the field may change what QLineEdit paints: the
  // next tick goes to QLineEdit, and its painting is taken as it comes.
  if (ChangesNothingShown(*event)) {
    return QLineEdit::event(event);
  }
  const auto type = event->type();
  // QLineEdit restarts its blink, caret on, as the focus comes, after a key
  // press it takes, and at a key's release, and repaints the caret for
  // each: once the focus or the press has been painted, the release shows
  // nothing new (nor does that of a modifier let go with it), and the
  // phases known stay, the one shown being the caret's.
  const bool press_shown = key_ == Key::kPressShown || key_ == Key::kReleased;
  const bool releases_the_press = type == QEvent::KeyRelease && press_shown;
  key_ = Key::kNone;
  // A mouse button's release (that of the click that brought the focus,
  // say) changes no more in QLineEdit than its selection or its text,
  // which the next tick reads again.
  if (!releases_the_press && type != QEvent::MouseButtonRelease) {
    Forget();
  }
  if (!releases_the_press) {
    cursor_rect_known_ = false;
  }
  if (type == QEvent::InputMethod) {
    // A composition moves the caret within a text that stays the same.
    caret_.known = false;
  }
  if (type == QEvent::FocusIn) {
    unfocused_known_ = shown_known_ && !look_.focused;
    if (unfocused_known_) {
      unfocused_ = phases_[shown_];
    }
  }
  const bool handled = QLineEdit::event(event);
  if ((type == QEvent::KeyPress && event->isAccepted()) ||
      (type == QEvent::FocusIn && hasFocus())) {
    key_ = Key::kPressed;
  } else if (releases_the_press) {
    key_ = Key::kReleased;
  }
  return handled;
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
  look.move_style = static_cast<int>(cursorMoveStyle());
  look.margins = textMargins();
  look.placeholder = placeholderText();
  look.size = size();
  look.pixel_ratio = devicePixelRatioF();
  return look;
}

// QLineEdit's cursorRect() lays the whole text out to find the caret. What
// it answers changes with an event that reaches the field (a key, the
// focus, a new font or style), with a change that CurrentLook() reads, and
// with QLineEdit's painting, which scrolls the text to the caret: between
// those, the answer is kept.
QRect TextField::CursorRect() {
  if (!cursor_rect_known_) {
    cursor_rect_ = cursorRect();
    cursor_rect_known_ = true;
  }
  return cursor_rect_;
}

bool TextField::TakeTick() {
  if (!both_known_ || CurrentLook() != look_) {
    // QLineEdit turns its caret over and paints it: the other phase.
    tick_passed_ = true;
    return false;
  }
  shown_ = 1 - shown_;
  if (!phases_equal_) {
    replaying_ = true;
    repaint(blink_rect_);
    replaying_ = false;
  }
  return true;
}

// Whether the style shows no caret while text is selected, as QLineEdit
// then draws none: both phases are the picture it paints.
bool TextField::CaretHidden() const {
  if (!hasSelectedText()) {
    return false;
  }
  QStyleOptionFrame option;
  initStyleOption(&option);
  return style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &option, this) == 0;
}

void TextField::ShowPicture(QPainter& painter, const Picture& picture) {
  // The picture's own device pixels, over all that this repaint covers.
  painter.setWorldTransform(painter.deviceTransform().inverted());
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(picture.at.topLeft(), picture.pixels);
}

void TextField::paintEvent(QPaintEvent* event) {
  const Key key = key_;
  key_ = Key::kNone;
  const bool repeats_the_press = key == Key::kReleased && shown_known_ && CurrentLook() == look_ &&
                                 event->region() == (QRegion(CursorRect()) & rect());
  if ((replaying_ && event->region() == QRegion(blink_rect_)) || repeats_the_press) {
    QPainter painter(this);
    if (repeats_the_press && !OnTheScreen(painter)) {
      painter.end();
    } else {
      ShowPicture(painter, phases_[shown_]);
      return;
    }
  }
  // Anything else, or a blink merged with another repaint: QLineEdit paints,
  // and may scroll the text as it does.
  cursor_rect_known_ = false;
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
    phases_equal_ = now.pixels == phases_[1 - shown_].pixels;
    blink_rect_ = event->region().boundingRect();
  } else {
    if (replaying_) {
      shown_ = 1 - shown_;
    }
    phases_[shown_] = now;
    shown_known_ = true;
    look_ = look;
    both_known_ = CaretHidden();
    phases_equal_ = both_known_;
    if (both_known_) {
      phases_[1 - shown_] = now;
    } else if (look.focused) {
      blink_rect_ = CursorRect() & rect();
      both_known_ = unfocused_known_ && CaretOff(now, phases_[1 - shown_]);
      both_known_ = both_known_ || CaretAgain(now, phases_[1 - shown_]);
    }
  }
  if (both_known_ && !phases_equal_) {
    LearnCaret();
  }
  unfocused_known_ = false;
  tick_passed_ = false;
  if (key == Key::kPressed) {
    key_ = Key::kPressShown;
  }
}

// The blink's other phase of the field that just came into focus, from its
// picture before: QLineEdit draws its caret by inverting what lies beneath
// it, inside the text's rectangle, so where its blink repaints, the pixels
// that turned into their inverse are the caret's, and the picture from
// before holds what they show without it. Anything else that changed there
// (colour, scroll, selection, a style sheet's focus) makes it more than a
// caret or mixes with it, and the next tick goes to QLineEdit.
bool TextField::CaretOff(const Picture& on, Picture& off) const {
  const QImage& before = unfocused_.pixels;
  if (unfocused_.at != on.at || before.format() != on.pixels.format() || before.depth() != 32) {
    return false;
  }
  // QLineEdit draws its caret inside the text's rectangle only.
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect text_area =
      style()->subElementRect(QStyle::SE_LineEditContents, &option, this) - textMargins();
  const QRect strip = on.to_device.mapRect(QRectF(blink_rect_ & text_area))
                          .toAlignedRect()
                          .translated(-on.at.topLeft()) &
                      on.pixels.rect();
  // The caret: pixels turned into their inverse, no more of them than a
  // caret line of the style's width covers (and the arrow QLineEdit adds to
  // it beside text of both directions). Other changes in the strip are the
  // focus's own (a frame's highlight), and stay in both phases, as long as
  // none of them shares a column with the caret.
  constexpr QRgb kColour = 0x00ffffff;
  const int caret_columns =
      qCeil(style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, this) * on.to_device.m11()) +
      2;
  const qsizetype most = qsizetype{caret_columns} * strip.height() + 32;
  QList<int> column(strip.width(), 0);  // 1: caret, 2: another change
  qsizetype caret = 0;
  for (int y = strip.top(); y <= strip.bottom(); ++y) {
    const auto* now = reinterpret_cast<const QRgb*>(on.pixels.constScanLine(y));
    const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(y));
    for (int x = strip.left(); x <= strip.right(); ++x) {
      if (now[x] == was[x]) {
        continue;
      }
      const bool inverse = ((now[x] ^ was[x]) & kColour) == kColour;
      column[x - strip.left()] |= inverse ? 1 : 2;
      caret += inverse ? 1 : 0;
    }
  }
  if (caret == 0 || caret > most || column.contains(3)) {
    return false;
  }
  off = on;
  off.pixels.detach();
  for (int y = strip.top(); y <= strip.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(off.pixels.scanLine(y));
    const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(y));
    for (int x = strip.left(); x <= strip.right(); ++x) {
      if (line[x] != was[x] && ((line[x] ^ was[x]) & kColour) == kColour) {
        line[x] = was[x];
      }
    }
  }
  return true;
}

// The rectangle QLineEdit draws its text and caret in, and clips them to.
QRect TextField::TextArea() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  return style()->subElementRect(QStyle::SE_LineEditContents, &option, this) - textMargins();
}

// Keeps where the two phases now known differ, if they differ as a caret
// does: each pixel turned into its inverse.
void TextField::LearnCaret() {
  const Picture& one = phases_[0];
  const Picture& other = phases_[1];
  caret_.known = false;
  if (one.at != other.at || one.pixels.format() != other.pixels.format() ||
      one.pixels.size() != other.pixels.size() || one.pixels.depth() != 32) {
    return;
  }
  QImage difference(one.pixels.size(), one.pixels.format());
  for (int y = 0; y < difference.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(one.pixels.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(other.pixels.constScanLine(y));
    auto* line = reinterpret_cast<QRgb*>(difference.scanLine(y));
    for (int x = 0; x < difference.width(); ++x) {
      line[x] = a[x] ^ b[x];
      if (line[x] != 0 && (line[x] & 0x00ffffff) != 0x00ffffff) {
        return;
      }
    }
  }
  caret_.known = true;
  caret_.text = text_version_;
  caret_.cursor = cursorPosition();
  caret_.move_style = static_cast<int>(cursorMoveStyle());
  caret_.cursor_rect = CursorRect();
  caret_.text_area = TextArea();
  caret_.font = font();
  caret_.at = one.at;
  caret_.to_device = one.to_device;
  caret_.blink_rect = blink_rect_;
  caret_.difference = difference;
}

// The blink's other phase of what QLineEdit just painted, when its caret
// stands where the blink last turned it over: the same text, caret, font
// and place in the window. QLineEdit's caret inverts whatever lies beneath
// it (a selection too), so the same pixels turned over give the other phase.
bool TextField::CaretAgain(const Picture& shown, Picture& other) {
  if (!caret_.known || caret_.text != text_version_ || caret_.cursor != cursorPosition() ||
      caret_.move_style != static_cast<int>(cursorMoveStyle()) ||
      caret_.cursor_rect != CursorRect() || caret_.at != shown.at ||
      caret_.to_device != shown.to_device || caret_.difference.format() != shown.pixels.format() ||
      caret_.difference.size() != shown.pixels.size() || caret_.font != font() ||
      caret_.text_area != TextArea()) {
    return false;
  }
  other = shown;
  other.pixels.detach();
  for (int y = 0; y < other.pixels.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(other.pixels.scanLine(y));
    const auto* turn = reinterpret_cast<const QRgb*>(caret_.difference.constScanLine(y));
    for (int x = 0; x < other.pixels.width(); ++x) {
      line[x] ^= turn[x];
    }
  }
  blink_rect_ = caret_.blink_rect;
  return true;
}

// Whether this painting goes to the window's backing store, which holds
// what the screen shows; a grab or a render into a picture does not.
bool TextField::OnTheScreen(QPainter& painter) {
  QBackingStore* store = backingStore();
  return store != nullptr && painter.paintEngine()->paintDevice() == store->paintDevice();
}

// What QLineEdit has just painted, with what lay on the screen already where
// this repaint did not reach, read from the window's backing store; false
// for any other painting, which leaves the screen as it was.
bool TextField::Captured(Picture& picture) {
  QPainter painter(this);
  if (!OnTheScreen(painter)) {
    return false;
  }
  const QPaintDevice* device = painter.paintEngine()->paintDevice();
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
  picture.to_device = painter.deviceTransform();
  return true;
}

}  // namespace talvira
