#include <windows.h>

#include "core/decimal_symbol.h"

namespace talvira {

std::optional<char> ReadUserDecimalSymbol() {
  // Room for one character and its terminator: a longer symbol makes the
  // call fail for want of space rather than come back cut short. The user's
  // default locale is asked every time, so that a refresh after the regional
  // settings changed sees the new symbol whatever the thread's locale is.
  char symbol[2] = {};
  const int written = GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol, sizeof symbol);
  if (written != static_cast<int>(sizeof symbol)) {
    return std::nullopt;
  }
  return symbol[0];
}

}  // namespace talvira
