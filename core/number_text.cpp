#include "core/number_text.h"

#include "core/decimal_symbol.h"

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
  g_decimal_separator = ReadUserDecimalSymbol().value_or('.');
}

}  // namespace talvira
