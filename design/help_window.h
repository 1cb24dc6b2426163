// The Help window's design: its caption, its client size, its place on the
// screen, where each text stands and what it says. The desktop window is
// built from these, and the web page's markup and style are written from
// them when the page is built.
#pragma once

#include <array>
#include <string_view>

#include "design/geometry.h"

namespace talvira::design::help_window {

inline constexpr std::string_view kCaption = "Ayuda de Talvira";
inline constexpr Size kClientSize{455, 448};
// Its outer top-left corner on the screen, whatever the main window's place.
inline constexpr Point kFirstPosition{19, 168};

inline constexpr Text kLabel1{
    "Label1", {16, 16}, "Modo A: Conversión de un valor de una escala a otra", Font::kHeading};
inline constexpr Text kLabel2{
    "Label2",
    {16, 48},
    "1) Elija la escala del valor conocido de la lista desplegable \"Escala origen\""};
inline constexpr Text kLabel3{
    "Label3",
    {16, 72},
    "2) Introduzca el valor conocido en el cuadro de texto \"Valor a convertir\""};
inline constexpr Text kLabel4{"Label4",
                              {16, 96},
                              "3) Elija la escala a la que desea convertir el valor de la lista "
                              "desplegable \"Escala destino\""};
inline constexpr Text kLabel5{"Label5",
                              {16, 120},
                              "4) Haga clic en el botón \"Calcular\" y el valor convertido a la "
                              "nueva escala aparecerá en "};
inline constexpr Text kLabel6{"Label6", {24, 144}, " el cuadro de texto \"Resultado\""};
// The mode B heading runs over two lines, the second indented.
inline constexpr Text kLabel7{
    "Label7", {16, 184}, "Modo B: Obtención de una escala desconocida a partir de", Font::kHeading};
inline constexpr Text kLabel8{"Label8", {72, 200}, "  dos valores conocidos", Font::kHeading};
inline constexpr Text kLabel9{
    "Label9",
    {16, 232},
    "1) Elija la escala del primer valor conocido en la lista desplegable \"Escala origen\""};
// Step 2 of mode B stands above step 3 although its label comes later.
inline constexpr Text kLabel11{
    "Label11",
    {16, 256},
    "2) Introduzca el valor conocido en el cuadro de texto \"Valor a convertir\""};
inline constexpr Text kLabel10{
    "Label10",
    {16, 280},
    "3) Introduzca el segundo valor conocido en el cuadro de texto \"Resultado\""};
inline constexpr Text kLabel12{
    "Label12", {16, 304}, "4) Seleccione \"?\" en la lista desplegable \"Escala destino\""};
inline constexpr Text kLabel13{"Label13",
                               {16, 328},
                               "5) Haga clic en \"Calcular\" y la escala del segundo valor "
                               "aparecera en \"Escala destino\""};
inline constexpr Text kLabel14{"Label14", {16, 368}, "NOTA: ", Font::kNote};
inline constexpr Text kLabel15{
    "Label15",
    {64, 368},
    "Si se desea utilizar una escala que no aparece en las listas desplegables"};
inline constexpr Text kLabel16{"Label16", {64, 384}, "se puede escribir directamente en estas."};

// From top to bottom, and left to right on one line.
inline constexpr std::array<const Text*, 16> kTexts = {
    &kLabel1, &kLabel2,  &kLabel3,  &kLabel4,  &kLabel5,  &kLabel6,  &kLabel7,  &kLabel8,
    &kLabel9, &kLabel11, &kLabel10, &kLabel12, &kLabel13, &kLabel14, &kLabel15, &kLabel16};

inline constexpr Button kButton1{"Button1", {360, 408, 81, 25}, "Cerrar", ""};

}  // namespace talvira::design::help_window
