// What the page's script calls: the two commands on the page's fields, and
// the decimal symbol of the browser's language.
#include <emscripten.h>

#include <exception>

#include "core/converter.h"
#include "core/number_format.h"
#include "core/windows1252.h"
#include "web/page_fields.h"

namespace {

// The one converter, made on the first call; it holds the page's number
// format.
talvira::Converter& PageConverter() {
  static talvira::web::PageFields fields;
  static talvira::Converter converter(fields, talvira::NumberFormat());
  return converter;
}

// A fault that leaves a command ends it where it arose and goes to the fault
// report; the page goes on. The core computes in software, so no unit is
// left with a pending condition to clear.
template <class Command>
void RunCommand(Command command) {
  try {
    command();
  } catch (const std::exception& fault) {
    talvira::web::ShowFaultReport(fault.what());
  }
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void talvira_calcular() {
  RunCommand([] { PageConverter().Calcular(); });
}

EMSCRIPTEN_KEEPALIVE void talvira_borrar_todo() {
  RunCommand([] { PageConverter().BorrarTodo(); });
}

// The one place where the page's decimal symbol reaches the core. `symbol`
// is the character the browser's language writes, or 0 when that is not one
// character; one that Windows-1252 has no byte for gives the full stop too.
EMSCRIPTEN_KEEPALIVE void talvira_use_decimal_symbol(int symbol) {
  const char byte = talvira::Windows1252Byte(static_cast<char32_t>(symbol));
  const bool usable = symbol > 0 && byte != talvira::kUnrepresentableByte;
  PageConverter().SetNumberFormat(usable ? talvira::NumberFormat(byte) : talvira::NumberFormat());
}

}  // extern "C"
