// What a screen reader is told after a converter command, in UTF-8: what the
// command says it wrote, by the captions the window shows beside the fields.
// The desktop and the page both say these words.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/command_outcome.h"
#include "core/converter.h"

namespace talvira {

// `written` is the outcome's text as the caller shows it (UTF-8), `label` the
// caption beside a field ("Resultado" for Edit2).
//   result "5"            -> "Resultado: 5"
//   scale found "1/144"   -> "Escala destino: 1/144"
//   all reset             -> "Todos los campos restablecidos a sus valores por defecto"
//   values reset          -> "Valor a convertir y Resultado restablecidos a sus valores por
//                             defecto"
//   nothing written       -> "" (the error dialog has said it all)
std::string AnnouncementText(CommandOutcome::Kind kind, std::string_view written,
                             const std::function<std::string(Field)>& label);

}  // namespace talvira
