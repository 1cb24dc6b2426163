// Screen positions that the design gives in the display's own pixels and
// that scaling must leave alone, such as the Help window's corner at 19, 168.
#pragma once

#include <QPoint>

class QScreen;

namespace talvira {

// The logical position (what QWidget::move() takes) that lands on
// `device_position` of `screen` once Qt has scaled it by the screen's device
// pixel ratio. Qt keeps a screen's top-left corner where it is and scales
// the distances from it; where the ratio leaves no whole logical position on
// the very pixel, the nearest one is taken.
//   (19, 168) at ratio 1 -> (19, 168); at 2 -> (10, 84), which lands on 20, 168;
//   at 1.5 -> (13, 112), landing on 20, 168; at 1.25 -> (15, 134), on 19, 168
QPoint LogicalPositionFor(QPoint device_position, const QScreen* screen);

}  // namespace talvira
