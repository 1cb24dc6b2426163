// What a screen reader is told after a converter command: the fields it
// wrote, by the labels the window shows beside them.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace talvira {

struct FieldWrite {
  QString label;  // "Resultado"
  QString text;   // the field's new text
};

// `writes` in the order the command made them; `reset` when they put fields
// back to their defaults (the reset command, or the clean-up after an input
// error); `fields` is how many fields the window has.
//   {Resultado "5"}                              -> "Resultado: 5"
//   {Escala destino "1/144"}                     -> "Escala destino: 1/144"
//   all four, reset                              -> "Todos los campos restablecidos a sus valores
//   por defecto" {Valor a convertir "0", Resultado "0"}, reset -> "Valor a convertir y Resultado
//   restablecidos a sus valores por defecto" none                                         -> ""
//   (nothing to say)
QString CommandAnnouncement(const std::vector<FieldWrite>& writes, bool reset, int fields);

}  // namespace talvira
