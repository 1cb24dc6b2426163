/*
 * Turns the system's decimal symbol, if any, into a NumberFormat.
 */
#include "core/number_format.h"

#include "core/decimal_symbol.h"

namespace talvira {

NumberFormat UserNumberFormat() {
  return NumberFormat(ReadUserDecimalSymbol().value_or('.'));
}

}  // namespace talvira
