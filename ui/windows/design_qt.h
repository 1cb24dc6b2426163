// The windows' design figures and texts as Qt's types.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <string_view>

#include "design/geometry.h"

namespace talvira {

constexpr QPoint ToQPoint(design::Point point) {
  return {point.left, point.top};
}

constexpr QSize ToQSize(design::Size size) {
  return {size.width, size.height};
}

constexpr QRect ToQRect(design::Rect rect) {
  return {rect.left, rect.top, rect.width, rect.height};
}

// The design's texts are UTF-8.
inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace talvira
