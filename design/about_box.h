// The About box's design: its caption, its client size, where each control
// stands and what it says. The desktop box is built from these, and the web
// page's markup and style are written from them when the page is built.
#pragma once

#include <array>
#include <string_view>

#include "design/geometry.h"

namespace talvira::design::about_box {

inline constexpr std::string_view kCaption = "Acerca de...";
inline constexpr Size kClientSize{378, 259};

// The banner, one pixel narrower and three lower than its control.
inline constexpr Picture kImage1{"Image1", {24, 8, 329, 73}, "about_banner", {328, 70}};

inline constexpr Text kLabel1{"Label1", {24, 88}, "Talvira 1.1", Font::kTitle};
inline constexpr Text kLabel3{"Label3", {24, 128}, "Copyright © 2004 Dalmo (Rivesca)"};
inline constexpr Text kLabel2{"Label2", {24, 144}, "Este programa es de libre distribución"};
inline constexpr Text kLabel5{
    "Label5", {24, 160}, "Para cualquier duda o sugerencia póngase en contacto en:"};
// The two links show the maker's addresses, as the build sets them.
inline constexpr Text kLabel4{"Label4", {40, 176}, "", Font::kWindow, Link::kMail};
inline constexpr Text kLabel6{"Label6", {24, 192}, "Más información en:"};
inline constexpr Text kLabel7{"Label7", {40, 208}, "", Font::kWindow, Link::kWeb};

// From top to bottom: the copyright line stands above Label2, the mail link
// below Label5.
inline constexpr std::array<const Text*, 7> kTexts = {&kLabel1, &kLabel3, &kLabel2, &kLabel5,
                                                      &kLabel4, &kLabel6, &kLabel7};

inline constexpr Button kButton1{"Button1", {296, 224, 73, 25}, "OK", ""};

}  // namespace talvira::design::about_box
