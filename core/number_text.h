// Text rules of the converter: the bytes of the four fields (Windows-1252)
// and the numbers they stand for. Reading and formatting take the format
// whose decimal separator they use; the examples below are for
// NumberFormat() (".") unless they name NumberFormat(',').
#pragma once

#include <string>
#include <string_view>

#include "core/number_format.h"

namespace talvira {

// Exact byte equality: no trimming, no case or locale folding.
// TextEquals("?", "?") is true; TextEquals("?", "? ") and TextEquals("0", "00") are false.
bool TextEquals(std::string_view a, std::string_view b);

// Reads a number: blanks, optional sign, digits with at most one separator
// (format's), optional exponent, blanks. Digits accumulate one by one in 80-bit extended
// arithmetic and are scaled by rounded powers of ten, so the result is the
// extended computation rounded to double, not the correctly rounded value.
//   " 12 " -> 12, "5." -> 5, "." -> 0, "-." -> -0.0, "1E-3" -> 0.001, "5E" -> 5
//   with NumberFormat(','): "2,5" -> 2.5, "," -> 0, while "2.5" is no number
// Throws EConvertError for a text that is not a number ("", "- 12", "1 E5",
// "1,5", "1E4933", "1E5000") and EOverflow for a number beyond the double
// range ("2E308", "1E500").
double ReadNumber(std::string_view text, NumberFormat format);

// Reads the denominator of a scale text: bytes 3 to 22 read as a number.
//   "1/144" -> 144, "1:87" -> 87, "144" -> 4, "1/0" -> 0
//   with NumberFormat(','): "1/7,5" -> 7.5
// Same failures as ReadNumber, on the part read ("?" gives EConvertError("")).
double ReadScale(std::string_view text, NumberFormat format);

// General format with 15 significant digits, ties away from zero on the 16th.
//   5 -> "5", -2.5 -> "-2.5", 1.0/3 -> "0.333333333333333", 0.0001 -> "0.0001",
//   0.00001 -> "1E-5", 1e15 -> "1E15", 1000000000000005 -> "1.00000000000001E15"
//   with NumberFormat(','): 1.0/3 -> "0,333333333333333", 1.5e-7 -> "1,5E-7"
// Never fails; at most 22 characters.
std::string FormatNumber(double x, NumberFormat format);

// "1/" followed by FormatNumber(x, format): 144 -> "1/144", 1e20 -> "1/1E20",
// and with NumberFormat(','): 102.857142857143 -> "1/102,857142857143".
std::string ScaleText(double x, NumberFormat format);

}  // namespace talvira
