// The Windows-1252 code page, which the converter's texts are written in:
// the byte of each character and the character of each byte. The desktop's
// widgets and the page both cross to the core's bytes through these two.
#pragma once

namespace talvira {

// Stands for every character that Windows-1252 cannot hold. It is one of the
// five bytes the code page leaves undefined, so it is no digit, sign, blank,
// separator, exponent letter or "?" and never changes which rule applies:
// "Ж" must not become "?" (which would ask for the other calculation mode).
inline constexpr char kUnrepresentableByte = '\x81';

// The byte of one character: 0xE1 for U+00E1 "á", 0x80 for U+20AC "€",
// kUnrepresentableByte for U+0416 "Ж" and for the C1 controls that the
// code page writes with other characters (U+0080).
char Windows1252Byte(char32_t character);

// The character of one byte; the five undefined bytes give the C1 control of
// the same code (0x81 -> U+0081), as Windows does.
char32_t Windows1252Character(char byte);

}  // namespace talvira
