/*
 * A button that stays unseen until the pointer enters or it is pressed, then shows a one-pixel
 * bevel. event() keeps the hover flag and runs the single-shot timer that leads to ShowHint(), so
 * a pointer leaving early never raises the hint.
 */
#include "ui/hot_area.h"

#include <QCursor>
#include <QEvent>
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
      hovered_ = true;
      hint_timer_.start();
      update();
      break;
    case QEvent::Leave:
      hovered_ = false;
      hint_timer_.stop();
      // The timer may have fired already, so stopping it is not enough.
      QToolTip::hideText();
      update();
      break;
    case QEvent::ToolTip:
      // The hint keeps its own timing, not the style's tooltip delay.
      return true;
    default:
      break;
  }
  // The base class still gets enter and leave events.
  return QAbstractButton::event(event);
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
  // Light at the top left looks raised; swapping the two colours makes the pressed button look
  // sunken.
  const QColor top_left = sunken ? dark : light;
  const QColor bottom_right = sunken ? light : dark;
  // Pixels count from 0: a width of 233 puts the right edge at 232.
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
