#include "ui/widgets/text_field.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleHints>
#include <QTimerEvent>

namespace talvira {
namespace {

// The application's style, with a caret of no width: QLineEdit then paints
// everything but its caret.
class CaretlessStyle : public QProxyStyle {
 public:
  CaretlessStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_TextCursorWidth) {
      return 0;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

// Where QLineEdit's caret line stands inside its cursor rectangle, which
// reaches 5 pixels to the left of it and 2 rows below it.
constexpr int kCaretLeftOfCursorRect = 5;
constexpr int kCaretRowsBelow = 2;

}  // namespace

// The caret line, opaque: it shows the field's picture beneath it, inverted
// while on, so that a blink never repaints the field.
class CaretMark : public QWidget {
 public:
  explicit CaretMark(QWidget* field) : QWidget(field) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
  }

  bool on = true;
  QPixmap beneath;

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.drawPixmap(0, 0, beneath);
    if (on) {
      // As QLineEdit draws its caret where the painter can: the pixels
      // beneath, inverted, so that it shows on any ground.
      painter.setCompositionMode(QPainter::RasterOp_NotDestination);
      painter.fillRect(rect(), Qt::black);
    }
  }
};

TextField::TextField(const QString& text, QWidget* parent)
    : QLineEdit(text, parent), caret_(new CaretMark(this)) {
  refresh_.setSingleShot(true);
  refresh_.setInterval(0);
  connect(&refresh_, &QTimer::timeout, this, &TextField::Refresh);
  connect(this, &QLineEdit::textChanged, this, [this] { ++text_version_; });
  auto* style = new CaretlessStyle;
  style->setParent(this);
  setStyle(style);
  // The line's own blinking is what lays the whole text out at each blink;
  // its control receives no timer event but the blink (QLineEdit keeps its
  // click and drag timers to itself).
  for (QObject* child : children()) {
    if (child->inherits("QWidgetLineControl")) {
      child->installEventFilter(this);
    }
  }
}

const QWidget* TextField::Caret() const {
  return caret_;
}

bool TextField::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn:
      ++changes_;
      RestartBlink();
      break;
    case QEvent::FocusOut:
      ++changes_;
      blink_.stop();
      caret_->hide();
      break;
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::ActivationChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ReadOnlyChange:
    case QEvent::ContentsRectChange:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
    case QEvent::Show:
      // What QLineEdit paints may change without its text, caret or
      // selection: the next painting paints afresh.
      ++changes_;
      break;
    default:
      break;
  }
  return QLineEdit::event(event);
}

bool TextField::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Timer && watched->parent() == this) {
    return true;
  }
  return QLineEdit::eventFilter(watched, event);
}

void TextField::paintEvent(QPaintEvent* event) {
  if (!painting_picture_ && !picture_.isNull() && CurrentLook() == painted_) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
    return;
  }
  // A change: QLineEdit paints it, and the picture and the caret follow
  // once the event loop is back (a widget cannot render itself while it
  // paints).
  QLineEdit::paintEvent(event);
  if (!painting_picture_) {
    refresh_.start();
  }
}

void TextField::Refresh() {
  const Look look = CurrentLook();
  // A caret that moved, or a text that changed, shows the caret at once.
  const bool edited = look.text != painted_.text || look.cursor != painted_.cursor ||
                      look.selection_start != painted_.selection_start ||
                      look.selection_length != painted_.selection_length;
  painted_ = look;
  PaintPicture();
  PlaceCaret();
  if (edited) {
    RestartBlink();
  }
}

void TextField::timerEvent(QTimerEvent* event) {
  if (event->timerId() != blink_.timerId()) {
    QLineEdit::timerEvent(event);
    return;
  }
  caret_->on = !caret_->on;
  caret_->update();
}

TextField::Look TextField::CurrentLook() const {
  Look look;
  look.text = text_version_;
  look.cursor = cursorPosition();
  look.selection_start = selectionStart();
  look.selection_length = selectionLength();
  look.focused = hasFocus();
  look.active = isActiveWindow();
  look.size = size();
  look.pixel_ratio = devicePixelRatioF();
  look.changes = changes_;
  return look;
}

void TextField::PaintPicture() {
  const qreal ratio = devicePixelRatioF();
  QPixmap picture(size() * ratio);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::transparent);
  painting_picture_ = true;
  // Without the window's ground: what stands behind the field's corners is
  // painted by the field's parent, as for QLineEdit itself.
  render(&picture, QPoint(), QRegion(), QWidget::RenderFlags());
  painting_picture_ = false;
  picture_ = picture;
}

void TextField::PlaceCaret() {
  if (!hasFocus() || isReadOnly()) {
    caret_->hide();
    return;
  }
  const auto* own_style = static_cast<const QProxyStyle*>(style());
  const int width = own_style->baseStyle()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
  const QRect cursor = cursorRect();
  const QRect line(cursor.left() + kCaretLeftOfCursorRect, cursor.top(), qMax(width, 1),
                   cursor.height() - kCaretRowsBelow);
  caret_->beneath = picture_.copy(QRectF(line.topLeft() * picture_.devicePixelRatio(),
                                         line.size() * picture_.devicePixelRatio())
                                      .toRect());
  caret_->beneath.setDevicePixelRatio(picture_.devicePixelRatio());
  caret_->setGeometry(line);
  caret_->show();
}

void TextField::RestartBlink() {
  caret_->on = true;
  caret_->update();
  const int period = QGuiApplication::styleHints()->cursorFlashTime();
  if (hasFocus() && period >= 2) {
    blink_.start(period / 2, this);
  } else {
    blink_.stop();
  }
}

}  // namespace talvira
