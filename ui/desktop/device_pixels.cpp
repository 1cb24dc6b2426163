/*
 * Converts by scaling only the distance from the screen's corner.
 */
#include "ui/desktop/device_pixels.h"

#include <QGuiApplication>
#include <QScreen>

namespace talvira {

QPoint LogicalPositionFor(QPoint device_position, const QScreen* screen) {
  if (screen == nullptr) {
    screen = QGuiApplication::primaryScreen();
  }
  if (screen == nullptr) {
    return device_position;
  }
  const qreal ratio = screen->devicePixelRatio();
  const QPoint origin = screen->geometry().topLeft();
  // Corner (1920, 0), ratio 2: (1939, 168) gives (9.5, 84), rounded to (10, 84), so (1930, 84).
  const QPointF from_origin = QPointF(device_position - origin) / ratio;
  return origin + from_origin.toPoint();
}

}  // namespace talvira
