#include "ui/widgets/hot_area.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace talvira {

HotArea::HotArea(const QString& hint, QWidget* parent) : QAbstractButton(parent), hint_(hint) {
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
  setAccessibleName(hint_);
  hint_timer_.setSingleShot(true);
  hint_timer_.setInterval(kHintWakeUpMs);
  connect(&hint_timer_, &QTimer::timeout, this, &HotArea::ShowHint);
}

bool HotArea::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Enter:
      SetHovered(true);
      break;
    case QEvent::Leave:
      SetHovered(false);
      break;
    case QEvent::MouseMove:
      // While the button is held the area has the mouse grab and gets no
      // Enter or Leave, so the pointer's position says whether it is over.
      if (auto* move = static_cast<QMouseEvent*>(event); move->buttons() != Qt::NoButton) {
        SetHovered(rect().contains(move->position().toPoint()));
      }
      break;
    case QEvent::ToolTip:
      // The hint keeps its own timing, not the style's tooltip delay.
      return true;
    default:
      break;
  }
  return QAbstractButton::event(event);
}

void HotArea::SetHovered(bool hovered) {
  if (hovered == hovered_) {
    return;
  }
  hovered_ = hovered;
  if (hovered_) {
    hint_timer_.start();
  } else {
    hint_timer_.stop();
    QToolTip::hideText();
  }
  update();
}

void HotArea::ShowHint() {
  QToolTip::showText(QCursor::pos(), hint_, this, rect(), kHintShownMs);
}

void HotArea::paintEvent(QPaintEvent* /*event*/) {
  const bool sunken = isDown();
  if (!sunken && !hovered_) {
    return;
  }
  QPainter painter(this);
  const QColor light = palette().color(QPalette::Light);
  const QColor dark = palette().color(QPalette::Dark);
  const QColor top_left = sunken ? dark : light;
  const QColor bottom_right = sunken ? light : dark;
  const int right = width() - 1;
  const int bottom = height() - 1;
  painter.setPen(top_left);
  painter.drawLine(0, 0, right, 0);
  painter.drawLine(0, 0, 0, bottom);
  painter.setPen(bottom_right);
  painter.drawLine(0, bottom, right, bottom);
  painter.drawLine(right, 0, right, bottom);
}

}  // namespace talvira
