// The main window's design: where each control stands on the client area,
// in pixels at 100 %. The window builds itself from these figures and its
// tests check the built window against them, so a figure is set here alone.
#pragma once

#include <QPoint>
#include <QRect>
#include <array>
#include <cstddef>

namespace talvira::main_window_design {

// The top-left corners of the captions Label1 to Label4, by number: "Escala
// origen", "Escala destino", "Valor a convertir" and "Resultado". Each is as
// large as its text.
inline constexpr std::array<QPoint, 4> kLabels = {QPoint(56, 24), QPoint(200, 24), QPoint(56, 80),
                                                  QPoint(216, 80)};
constexpr QPoint LabelPlace(int number) {
  return kLabels.at(static_cast<std::size_t>(number - 1));
}

// The hot area lies over the maker's banner in the photograph.
inline constexpr QRect kSpeedButton1{344, 8, 233, 57};
inline constexpr QRect kComboBox1{56, 40, 89, 21};
inline constexpr QRect kComboBox2{200, 40, 89, 21};
inline constexpr QRect kEdit1{64, 96, 73, 21};
inline constexpr QRect kEdit2{208, 96, 73, 21};
inline constexpr QRect kBitBtn1{360, 88, 89, 25};
inline constexpr QRect kBitBtn2{472, 88, 89, 25};

}  // namespace talvira::main_window_design
