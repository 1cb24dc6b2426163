#include "ui/link_label.h"

#include <QMouseEvent>
#include <QPalette>

namespace talvira {

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  // The text is shown as given: no rich text, so an address can never turn
  // into markup, and no link activation of QLabel's own.
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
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

}  // namespace talvira
