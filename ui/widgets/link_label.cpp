#include "ui/widgets/link_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace talvira {
namespace {

// A screen reader presents the label as a link that can be pressed, named
// by its address.
class LinkAccessible : public QAccessibleWidget {
 public:
  explicit LinkAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return static_cast<const LinkLabel*>(widget())->text();
    }
    return QAccessibleWidget::text(kind);
  }

  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == pressAction()) {
      emit static_cast<LinkLabel*>(widget())->clicked();
      return;
    }
    QAccessibleWidget::doAction(action);
  }
};

QAccessibleInterface* LinkAccessibleFor(const QString& key, QObject* object) {
  if (key == QLatin1String(LinkLabel::staticMetaObject.className())) {
    if (auto* link = qobject_cast<LinkLabel*>(object); link != nullptr) {
      return new LinkAccessible(link);
    }
  }
  return nullptr;
}

}  // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(parent) {
  static const bool factory = [] {
    QAccessible::installFactory(&LinkAccessibleFor);
    return true;
  }();
  Q_UNUSED(factory);
  // The text is shown as given: no rich text, so an address can never turn
  // into markup, and no link activation of QLabel's own.
  setTextFormat(Qt::PlainText);
  // Set here rather than by QLabel's constructor, which would have the
  // accessibility cache take the link for a plain label.
  setText(text);
  setFocusPolicy(Qt::TabFocus);
  setCursor(Qt::PointingHandCursor);
  // Only the underline and the colour are the label's own; family and size
  // follow the window's font.
  QFont underlined;
  underlined.setUnderline(true);
  setFont(underlined);
  QPalette blue;
  blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
  setPalette(blue);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    pressed_ = true;
    event->accept();
    return;
  }
  QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QLabel::mouseReleaseEvent(event);
    return;
  }
  const bool wasPressed = pressed_;
  pressed_ = false;
  event->accept();
  if (wasPressed && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        event->accept();
        if (!event->isAutoRepeat()) {
          emit clicked();
        }
        return;
      }
      break;
    default:
      break;
  }
  QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) {
    return;
  }
  QPainter painter(this);
  QStyleOptionFocusRect frame;
  frame.initFrom(this);
  // The style draws the frame only for focus that the keyboard moved, and
  // the keyboard is the only way here.
  frame.state |= QStyle::State_KeyboardFocusChange;
  frame.backgroundColor = palette().color(QPalette::Window);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

void LinkLabel::focusInEvent(QFocusEvent* event) {
  QLabel::focusInEvent(event);
  update();
}

void LinkLabel::focusOutEvent(QFocusEvent* event) {
  QLabel::focusOutEvent(event);
  update();
}

}  // namespace talvira
