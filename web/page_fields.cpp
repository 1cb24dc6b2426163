#include "web/page_fields.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "core/fault_text.h"
#include "web/windows1252.h"

// The page's side (page/talvira.js, Module.page). Texts cross as UTF-8, the
// page's own encoder and decoder at its end.
// NOLINTBEGIN: the script's bodies are JavaScript.
// A field's text (`caption` 0) or the caption beside it (1), copied into
// the module's heap.
EM_JS(char*, talvira_page_field_text, (int field, int caption, int* length), {
  const text = caption ? Module.page.fieldCaption(field) : Module.page.fieldText(field);
  const bytes = new TextEncoder().encode(text);
  const at = _malloc(bytes.length + 1);
  HEAPU8.set(bytes, at);
  HEAP32[length >> 2] = bytes.length;
  return at;
});

EM_JS(void, talvira_page_set_field_text, (int field, const char* text, int length), {
  Module.page.setFieldText(field, new TextDecoder().decode(HEAPU8.subarray(text, text + length)));
});

EM_JS(void, talvira_page_show_error_dialog, (const char* text, int length), {
  Module.page.showErrorDialog(new TextDecoder().decode(HEAPU8.subarray(text, text + length)));
});

EM_JS(void, talvira_page_show_fault_report, (const char* text, int length), {
  Module.page.showFaultReport(new TextDecoder().decode(HEAPU8.subarray(text, text + length)));
});
// NOLINTEND

namespace talvira::web {
namespace {

int Number(Field field) {
  return static_cast<int>(field);
}

int Length(const std::string& text) {
  return static_cast<int>(text.size());
}

// What the page hands over, UTF-8, freed here.
std::string PageText(Field field, bool caption) {
  int length = 0;
  const std::unique_ptr<char, decltype(&std::free)> utf8(
      talvira_page_field_text(Number(field), caption ? 1 : 0, &length), &std::free);
  return {utf8.get(), static_cast<std::size_t>(length)};
}

}  // namespace

std::string PageFields::Text(Field field) const {
  return Utf8ToWindows1252(PageText(field, false));
}

std::string FieldCaption(Field field) {
  return PageText(field, true);
}

void PageFields::SetText(Field field, std::string_view text) {
  const std::string utf8 = Windows1252ToUtf8(text);
  talvira_page_set_field_text(Number(field), utf8.data(), Length(utf8));
}

void PageFields::ShowErrorDialog(std::string_view message) {
  const std::string utf8 = Windows1252ToUtf8(message);
  talvira_page_show_error_dialog(utf8.data(), Length(utf8));
}

void ShowFaultReport(std::string_view message) {
  const std::string utf8 = Windows1252ToUtf8(WithFullStop(message));
  talvira_page_show_fault_report(utf8.data(), Length(utf8));
}

}  // namespace talvira::web
