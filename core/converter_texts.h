// What the two commands show and write, Windows-1252 bytes ("\xE1" is "á").
// The windows' fixed wording: these are the texts users know, not texts to
// improve.
#pragma once

#include <string_view>

namespace talvira::converter_texts {

inline constexpr std::string_view kZeroValueMessage = "Cero no es un valor v\xE1lido";
inline constexpr std::string_view kModeBInvalidMessage = "El valor introducido no es v\xE1lido";
inline constexpr std::string_view kModeAInvalidMessage = "Valor introducido no v\xE1lido";
inline constexpr std::string_view kZeroScaleMessage = "La escala no puede ser 1/0";

// What the reset writes: into the two lists, then into the two fields.
inline constexpr std::string_view kDefaultScale = "1/1";
inline constexpr std::string_view kDefaultValue = "0";

}  // namespace talvira::converter_texts
