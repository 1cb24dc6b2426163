#include <langinfo.h>
#include <locale.h>

#include <cstring>

#include "core/decimal_symbol.h"

namespace talvira {

std::optional<char> ReadUserDecimalSymbol() {
  // An empty name makes newlocale consult LC_ALL, LC_NUMERIC and LANG in
  // that order, as setlocale would, but the C locale of the process stays.
  locale_t numeric = newlocale(LC_NUMERIC_MASK, "", locale_t{});
  if (numeric == locale_t{}) {
    return std::nullopt;
  }
  std::optional<char> symbol;
  const char* radix = nl_langinfo_l(RADIXCHAR, numeric);
  if (radix != nullptr && std::strlen(radix) == 1) {
    symbol = radix[0];
  }
  freelocale(numeric);
  return symbol;
}

}  // namespace talvira
