// The About box's design: its client size and where each control stands,
// in pixels at 100 %. The box builds itself from these figures and its
// tests check the built box against them, so a figure is set here alone.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace talvira::about_box_design {

inline constexpr QSize kClientSize{378, 259};

inline constexpr QRect kImage1{24, 8, 329, 73};  // the banner
inline constexpr QRect kButton1{296, 224, 73, 25};

// The captions' and links' top-left corners; each is as large as its text.
inline constexpr QPoint kLabel1{24, 88};
inline constexpr QPoint kLabel3{24, 128};
inline constexpr QPoint kLabel2{24, 144};
inline constexpr QPoint kLabel5{24, 160};
inline constexpr QPoint kLabel4{40, 176};
inline constexpr QPoint kLabel6{24, 192};
inline constexpr QPoint kLabel7{40, 208};

}  // namespace talvira::about_box_design
