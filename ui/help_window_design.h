// The Help window's design: its client size, its place on the screen and
// where each control stands, in pixels at 100 %. The window builds itself
// from these figures and its tests check the built window against them, so
// a figure is set here alone.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace talvira::help_window_design {

inline constexpr QSize kClientSize{455, 448};
// Its outer top-left corner on the screen, whatever the main window's place.
inline constexpr QPoint kFirstPosition{19, 168};

inline constexpr QRect kButton1{360, 408, 81, 25};

// The texts' top-left corners; each is as large as its text.
inline constexpr QPoint kLabel1{16, 16};
inline constexpr QPoint kLabel2{16, 48};
inline constexpr QPoint kLabel3{16, 72};
inline constexpr QPoint kLabel4{16, 96};
inline constexpr QPoint kLabel5{16, 120};
inline constexpr QPoint kLabel6{24, 144};
inline constexpr QPoint kLabel7{16, 184};
inline constexpr QPoint kLabel8{72, 200};
inline constexpr QPoint kLabel9{16, 232};
inline constexpr QPoint kLabel11{16, 256};  // step 2 of mode B, above step 3
inline constexpr QPoint kLabel10{16, 280};
inline constexpr QPoint kLabel12{16, 304};
inline constexpr QPoint kLabel13{16, 328};
inline constexpr QPoint kLabel14{16, 368};
inline constexpr QPoint kLabel15{64, 368};
inline constexpr QPoint kLabel16{64, 384};

}  // namespace talvira::help_window_design
