// What a screen reader is told after a converter command, as the window's
// QString: the core's wording (core/command_announcement.h), with the
// outcome's Windows-1252 text and the window's own captions.
#pragma once

#include <QString>
#include <functional>

#include "core/command_outcome.h"
#include "core/converter.h"

namespace talvira {

// `label` gives the caption beside a field ("Resultado" for Edit2).
//   result "5"            -> "Resultado: 5"
//   scale found "1/144"   -> "Escala destino: 1/144"
//   all reset             -> "Todos los campos restablecidos a sus valores por defecto"
//   values reset          -> "Valor a convertir y Resultado restablecidos a sus valores por
//                             defecto"
//   nothing written       -> "" (the error dialog has said it all)
QString CommandAnnouncement(const CommandOutcome& outcome,
                            const std::function<QString(Field)>& label);

}  // namespace talvira
