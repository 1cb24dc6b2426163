// The About box's design: its client size and where each control stands,
// in pixels at 100 %. The box builds itself from these figures and its
// tests check the built box against them, so a figure is set here alone.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <cstddef>

namespace talvira::about_box_design {

inline constexpr QSize kClientSize{378, 259};

inline constexpr QRect kImage1{24, 8, 329, 73};  // the banner
inline constexpr QRect kButton1{296, 224, 73, 25};

// The top-left corners of Label1 to Label7, by number; each is as large as
// its text.
inline constexpr std::array<QPoint, 7> kLabels = {QPoint(24, 88),  QPoint(24, 144), QPoint(24, 128),
                                                  QPoint(40, 176), QPoint(24, 160), QPoint(24, 192),
                                                  QPoint(40, 208)};
constexpr QPoint LabelPlace(int number) {
  return kLabels.at(static_cast<std::size_t>(number - 1));
}

}  // namespace talvira::about_box_design
