// What the page's script calls: the two commands on the page's fields, each
// returning what the live region then says, the fault report for a fault
// they left uncaught, and the decimal symbol of the browser's language.
#include <emscripten.h>

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

#include "core/command_announcement.h"
#include "core/converter.h"
#include "core/fault_text.h"
#include "core/number_format.h"
#include "core/windows1252.h"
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
  } catch (const std::exception& fault) {
    talvira::web::ShowFaultReport(fault.what());
  } catch (...) {
    talvira::web::ShowFaultReport(talvira::kUnknownFaultMessage);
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

// The fault report for a fault that the commands did not catch (a trap of
// the module, a fault of the page's side): `message` is UTF-8.
EMSCRIPTEN_KEEPALIVE void talvira_report_fault(const char* message, int length) {
  talvira::web::ShowFaultReport(
      talvira::web::Utf8ToWindows1252(std::string_view(message, static_cast<std::size_t>(length))));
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
