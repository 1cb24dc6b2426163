// The contrast of a text against what it stands on, measured from the
// pixels as the window draws them (WCAG 2 contrast ratio, 1 to 21).
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace talvira::testing {

inline double RelativeLuminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

inline double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Draws `window` with and without `text` and returns the highest contrast
// between the two at any pixel of the text's rectangle: the text's own
// colour at the heart of its strokes against the ground right beneath it,
// be that a plain colour or a picture.
inline double MeasuredTextContrast(QWidget& window, QWidget& text) {
  const QImage with_text = window.grab().toImage();
  const qreal ratio = with_text.devicePixelRatio();
  const QRect area(text.mapTo(&window, QPoint(0, 0)) * ratio, text.size() * ratio);
  text.hide();
  const QImage ground = window.grab().toImage();
  text.show();
  double highest = 1.0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      highest =
          std::max(highest, ContrastRatio(with_text.pixelColor(x, y), ground.pixelColor(x, y)));
    }
  }
  return highest;
}

}  // namespace talvira::testing
