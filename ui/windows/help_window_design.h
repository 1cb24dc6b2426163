// The Help window's design: its client size, its place on the screen and
// where each control stands, in pixels at 100 %. The window builds itself
// from these figures and its tests check the built window against them, so
// a figure is set here alone.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <cstddef>

namespace talvira::help_window_design {

inline constexpr QSize kClientSize{455, 448};
// Its outer top-left corner on the screen, whatever the main window's place.
inline constexpr QPoint kFirstPosition{19, 168};

inline constexpr QRect kButton1{360, 408, 81, 25};

// The top-left corners of Label1 to Label16, by number: Label11, step 2 of
// mode B, stands above Label10. Each text is as large as its text.
inline constexpr std::array<QPoint, 16> kLabels = {
    QPoint(16, 16),  QPoint(16, 48),  QPoint(16, 72),  QPoint(16, 96),
    QPoint(16, 120), QPoint(24, 144), QPoint(16, 184), QPoint(72, 200),
    QPoint(16, 232), QPoint(16, 280), QPoint(16, 256), QPoint(16, 304),
    QPoint(16, 328), QPoint(16, 368), QPoint(64, 368), QPoint(64, 384)};
constexpr QPoint LabelPlace(int number) {
  return kLabels.at(static_cast<std::size_t>(number - 1));
}

}  // namespace talvira::help_window_design
