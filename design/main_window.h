// The main window's design: its caption, its client area (the photograph),
// where each control stands on it, the texts, the scale lists and the menu.
// The desktop window is built from these, and the web page's markup and
// style are written from them when the page is built.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "design/geometry.h"

namespace talvira::design::main_window {

inline constexpr std::string_view kCaption = "Talvira";

// The photograph fills the client area below the menu bar.
inline constexpr Picture kImage1{"Image1", {0, 0, 596, 364}, "photo", {596, 364}};
inline constexpr Size kClientSize{596, 364};

// The captions over the two lists and the two fields, each as large as its
// text.
inline constexpr Text kLabel1{"Label1", {56, 24}, "Escala origen", Font::kCaption};
inline constexpr Text kLabel2{"Label2", {200, 24}, "Escala destino", Font::kCaption};
inline constexpr Text kLabel3{"Label3", {56, 80}, "Valor a convertir", Font::kCaption};
inline constexpr Text kLabel4{"Label4", {216, 80}, "Resultado", Font::kCaption};

// The hot area lies over the maker's banner in the photograph.
struct HotArea {
  std::string_view name;
  Rect place;
  std::string_view hint;
};
inline constexpr HotArea kSpeedButton1{
    "SpeedButton1", {344, 8, 233, 57}, "Ir a la web de Dalmo (Rivesca)"};

// The scale lists' items, in their order, not sorted; the destination list
// adds "?", which asks for the second model's scale.
inline constexpr std::array<std::string_view, 8> kScales = {"1/144", "1/100", "1/72", "1/48",
                                                            "1/35",  "1/32",  "1/24", "1/1"};
inline constexpr std::array<std::string_view, 9> kScalesAndUnknown = {
    "1/144", "1/100", "1/72", "1/48", "1/35", "1/32", "1/24", "1/1", "?"};

// A list or a field, named by the caption over it, with its first text.
struct Field {
  std::string_view name;
  Rect place;
  const Text* caption;
  std::string_view text;
  std::span<const std::string_view> items;  // empty for a plain field
};
inline constexpr Field kComboBox1{"ComboBox1", {56, 40, 89, 21}, &kLabel1, "1/1", kScales};
inline constexpr Field kComboBox2{
    "ComboBox2", {200, 40, 89, 21}, &kLabel2, "1/1", kScalesAndUnknown};
inline constexpr Field kEdit1{"Edit1", {64, 96, 73, 21}, &kLabel3, "0", {}};
inline constexpr Field kEdit2{"Edit2", {208, 96, 73, 21}, &kLabel4, "0", {}};

inline constexpr Button kBitBtn1{"BitBtn1", {360, 88, 89, 25}, "Calcular", "calcular"};
inline constexpr Button kBitBtn2{"BitBtn2", {472, 88, 89, 25}, "Borrar", "borrar"};

// The controls in the tab order, which is also their order down the page.
inline constexpr std::array<const Field*, 4> kFields = {&kComboBox1, &kComboBox2, &kEdit1, &kEdit2};
inline constexpr std::array<const Button*, 2> kButtons = {&kBitBtn1, &kBitBtn2};
inline constexpr std::array<const Text*, 4> kCaptions = {&kLabel1, &kLabel2, &kLabel3, &kLabel4};

// A menu's title or entry; "&" stands before its access letter, and an entry
// with no text is a separator.
struct MenuEntry {
  std::string_view name;
  std::string_view text;
};
struct Menu {
  MenuEntry title;
  std::span<const MenuEntry> entries;
};

inline constexpr MenuEntry kSalir1{"Salir1", "&Salir"};
inline constexpr MenuEntry kCalcular1{"Calcular1", "&Calcular"};
inline constexpr MenuEntry kBorrartodo1{"Borrartodo1", "&Borrar todo"};
inline constexpr MenuEntry kAyudadelTalvira1{"AyudadelTalvira1", "&Ayuda del Talvira"};
inline constexpr MenuEntry kAyudaonline1{"Ayudaonline1", "&Web de Dalmo (Rivesca)"};
inline constexpr MenuEntry kN1{"N1", ""};
inline constexpr MenuEntry kAcercade1{"Acercade1", "A&cerca de"};

inline constexpr std::array<MenuEntry, 1> kArchivo1Entries = {kSalir1};
inline constexpr std::array<MenuEntry, 2> kOperaciones1Entries = {kCalcular1, kBorrartodo1};
inline constexpr std::array<MenuEntry, 4> kAyuda1Entries = {kAyudadelTalvira1, kAyudaonline1, kN1,
                                                            kAcercade1};
inline constexpr Menu kArchivo1{{"Archivo1", "&Archivo"}, kArchivo1Entries};
inline constexpr Menu kOperaciones1{{"Operaciones1", "&Operaciones"}, kOperaciones1Entries};
inline constexpr Menu kAyuda1{{"Ayuda1", "A&yuda"}, kAyuda1Entries};
inline constexpr std::array<const Menu*, 3> kMenuBar = {&kArchivo1, &kOperaciones1, &kAyuda1};

}  // namespace talvira::design::main_window
