// The designed fonts of the windows, with their stand-ins where the designed
// families are not installed.
#pragma once

#include <QFont>

namespace talvira {

// "MS Sans Serif" where it is installed as an outline font; else Liberation
// Sans, or on Windows its metric twin Arial, whose widths fit the designed
// texts (fontconfig's own substitute is some 7 % wider and overflows the Help
// window's longest line). `pixel_size` 11 is the window font, 13 the Help
// window's headings.
QFont WindowFont(int pixel_size = 11, bool bold = false);

// "Arial" bold where it is installed, else Liberation Sans, its metric twin.
QFont ArialBoldFont(int pixel_size);

}  // namespace talvira
