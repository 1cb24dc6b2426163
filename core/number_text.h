// Text rules of the converter: the bytes of the four fields (Windows-1252)
// and the numbers they stand for. Where nothing else is said the decimal
// separator below is ".".
#pragma once

#include <string>
#include <string_view>

namespace talvira {

// Exact byte equality: no trimming, no case or locale folding.
// TextEquals("?", "?") is true; TextEquals("?", "? ") and TextEquals("0", "00") are false.
bool TextEquals(std::string_view a, std::string_view b);

// Reads a number: blanks, optional sign, digits with at most one separator,
// optional exponent, blanks. Digits accumulate one by one in 80-bit extended
// arithmetic and are scaled by rounded powers of ten, so the result is the
// extended computation rounded to double, not the correctly rounded value.
//   " 12 " -> 12, "5." -> 5, "." -> 0, "-." -> -0.0, "1E-3" -> 0.001, "5E" -> 5
// Throws EConvertError for a text that is not a number ("", "- 12", "1 E5",
// "1E4933", "1E5000") and EOverflow for a number beyond the double range
// ("2E308", "1E500").
double ReadNumber(std::string_view text);

// Reads the denominator of a scale text: bytes 3 to 22 read as a number.
//   "1/144" -> 144, "1:87" -> 87, "144" -> 4, "1/0" -> 0
// Same failures as ReadNumber, on the part read ("?" gives EConvertError("")).
double ReadScale(std::string_view text);

// General format with 15 significant digits, ties away from zero on the 16th.
//   5 -> "5", -2.5 -> "-2.5", 1.0/3 -> "0.333333333333333", 0.0001 -> "0.0001",
//   0.00001 -> "1E-5", 1e15 -> "1E15", 1000000000000005 -> "1.00000000000001E15"
// Never fails; at most 22 characters.
std::string FormatNumber(double x);

// "1/" followed by FormatNumber(x): 144 -> "1/144", 1e20 -> "1/1E20".
std::string ScaleText(double x);

// The one decimal separator of the process, used by reading and formatting.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// Reads the decimal symbol of the user's regional settings (LC_NUMERIC from
// the environment on POSIX systems, without touching the process's C locale;
// the user's default locale on Windows); "." when it cannot be read or is not
// a single byte.
void RefreshDecimalSeparator();

}  // namespace talvira
