// How the four fields write their numbers: the decimal separator, a small
// value handed to every reading and formatting rule. Nothing in the core
// keeps one of its own; whoever owns the fields owns the format.
#pragma once

namespace talvira {

class NumberFormat {
 public:
  // The full stop: NumberFormat().DecimalSeparator() is '.'.
  constexpr NumberFormat() = default;
  // Any one byte: NumberFormat(',') reads "2,5" as 2.5 and writes one third
  // as "0,333333333333333".
  constexpr explicit NumberFormat(char decimal_separator) : decimal_separator_(decimal_separator) {}

  [[nodiscard]] constexpr char DecimalSeparator() const { return decimal_separator_; }

  friend constexpr bool operator==(NumberFormat, NumberFormat) = default;

 private:
  char decimal_separator_ = '.';
};

// The format of the user's regional settings as they stand now: their
// decimal symbol (LC_NUMERIC from the environment on POSIX systems, without
// touching the process's C locale; the user's default locale on Windows), or
// the full stop when the symbol cannot be read or is not a single byte.
// Read anew on every call, so a caller told of a change calls it again.
NumberFormat UserNumberFormat();

}  // namespace talvira
