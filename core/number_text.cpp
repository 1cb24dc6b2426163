#include "core/number_text.h"

#include <langinfo.h>
#include <locale.h>

#include <clocale>
#include <cstring>

namespace talvira {
namespace {

// One separator for the whole process; the program runs on a single thread.
char g_decimal_separator = '.';

}  // namespace

bool TextEquals(std::string_view a, std::string_view b) {
  return a == b;
}

char DecimalSeparator() {
  return g_decimal_separator;
}

void SetDecimalSeparator(char separator) {
  g_decimal_separator = separator;
}

void RefreshDecimalSeparator() {
  char separator = '.';
  // An empty name makes newlocale consult LC_ALL, LC_NUMERIC and LANG in
  // that order, as setlocale would, but the C locale of the process stays.
  locale_t numeric = newlocale(LC_NUMERIC_MASK, "", locale_t{});
  if (numeric != locale_t{}) {
    const char* radix = nl_langinfo_l(RADIXCHAR, numeric);
    if (radix != nullptr && std::strlen(radix) == 1) {
      separator = radix[0];
    }
    freelocale(numeric);
  }
  g_decimal_separator = separator;
}

}  // namespace talvira
