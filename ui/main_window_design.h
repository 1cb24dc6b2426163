// The main window's design: where each control stands on the client area,
// in pixels at 100 %. The window builds itself from these figures and its
// tests check the built window against them, so a figure is set here alone.
#pragma once

#include <QPoint>
#include <QRect>

namespace talvira::main_window_design {

// The captions' top-left corners; each caption is as large as its text.
inline constexpr QPoint kLabel1{56, 24};   // "Escala origen"
inline constexpr QPoint kLabel2{200, 24};  // "Escala destino"
inline constexpr QPoint kLabel3{56, 80};   // "Valor a convertir"
inline constexpr QPoint kLabel4{216, 80};  // "Resultado"

// The hot area lies over the maker's banner in the photograph.
inline constexpr QRect kSpeedButton1{344, 8, 233, 57};
inline constexpr QRect kComboBox1{56, 40, 89, 21};
inline constexpr QRect kComboBox2{200, 40, 89, 21};
inline constexpr QRect kEdit1{64, 96, 73, 21};
inline constexpr QRect kEdit2{208, 96, 73, 21};
inline constexpr QRect kBitBtn1{360, 88, 89, 25};
inline constexpr QRect kBitBtn2{472, 88, 89, 25};

}  // namespace talvira::main_window_design
