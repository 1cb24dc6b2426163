// What the page's script calls: the two commands on the page's fields, each
// returning what the live region then says, and the decimal symbol of the
// browser's language.
#include <emscripten.h>

#include <exception>
#include <string>

#include "core/command_announcement.h"
#include "core/converter.h"
#include "core/faults.h"
#include "core/number_format.h"
#include "web/page_fields.h"
#include "web/windows1252.h"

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
// Returns the announcement of the command's outcome, UTF-8, kept until the
// next command; a fault has written nothing to tell, so it gives "".
template <class Command>
const char* RunCommand(Command command) {
  static std::string announcement;
  announcement.clear();
  try {
    const talvira::CommandOutcome outcome = command();
    announcement = talvira::AnnouncementText(
        outcome.kind, talvira::web::Windows1252ToUtf8(outcome.text), talvira::web::FieldCaption);
  } catch (const talvira::Exception& fault) {
    talvira::web::ShowFaultReport(fault.what());
  } catch (const std::exception& fault) {
    talvira::web::ShowFaultReport(fault.what());
  }
  return announcement.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* talvira_calcular() {
  return RunCommand([] { return PageConverter().Calcular(); });
}

EMSCRIPTEN_KEEPALIVE const char* talvira_borrar_todo() {
  return RunCommand([] { return PageConverter().BorrarTodo(); });
}

// The one place where the page's decimal symbol reaches the core. `symbol`
// is the character the browser's language writes, or 0 when that is not one
// character; one that Windows-1252 has no byte for gives the full stop too.
EMSCRIPTEN_KEEPALIVE void talvira_use_decimal_symbol(int symbol) {
  const char byte = talvira::web::ToWindows1252Byte(static_cast<char32_t>(symbol));
  const bool usable = symbol > 0 && byte != talvira::web::kUnrepresentableByte;
  PageConverter().SetNumberFormat(usable ? talvira::NumberFormat(byte) : talvira::NumberFormat());
}

}  // extern "C"
