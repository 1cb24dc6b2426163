// The application palettes a desktop theme hands Qt, for the tests and the
// screenshots: a light one, a dark one in the manner of the common desktops'
// dark themes, and a high-contrast one.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

namespace talvira::testing {

inline QPalette PaletteOf(const QColor& window, const QColor& window_text, const QColor& base,
                          const QColor& text, const QColor& button, const QColor& highlight,
                          const QColor& link) {
  QPalette palette(button, window);
  palette.setColor(QPalette::WindowText, window_text);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::AlternateBase, window);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Button, button);
  palette.setColor(QPalette::ButtonText, window_text);
  palette.setColor(QPalette::BrightText, Qt::red);
  palette.setColor(QPalette::Highlight, highlight);
  palette.setColor(QPalette::HighlightedText, base);
  palette.setColor(QPalette::ToolTipBase, base);
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::PlaceholderText, text.darker(150));
  palette.setColor(QPalette::Link, link);
  palette.setColor(QPalette::LinkVisited, link.darker(120));
  palette.setColor(QPalette::Disabled, QPalette::WindowText, window_text.darker(180));
  palette.setColor(QPalette::Disabled, QPalette::Text, text.darker(180));
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, window_text.darker(180));
  return palette;
}

inline QPalette LightPalette() {
  return PaletteOf(QColor(0xef, 0xef, 0xef), Qt::black, Qt::white, Qt::black,
                   QColor(0xef, 0xef, 0xef), QColor(0x30, 0x8c, 0xc6), QColor(0x00, 0x00, 0xff));
}

// The colours of a common desktop's dark theme: light grey text on a near
// black window, fields darker still.
inline QPalette DarkPalette() {
  return PaletteOf(QColor(0x20, 0x23, 0x26), QColor(0xfc, 0xfc, 0xfc), QColor(0x14, 0x16, 0x18),
                   QColor(0xfc, 0xfc, 0xfc), QColor(0x29, 0x2c, 0x30), QColor(0x3d, 0xae, 0xe9),
                   QColor(0x1d, 0x99, 0xf3));
}

// White on black with yellow selections and links, as the desktops' high
// contrast themes have it.
inline QPalette HighContrastPalette() {
  return PaletteOf(Qt::black, Qt::white, Qt::black, Qt::white, Qt::black, QColor(0x00, 0xff, 0xff),
                   QColor(0xff, 0xff, 0x00));
}

// "light", "dark" or "high-contrast"; anything else is the light one.
inline QPalette NamedPalette(const QString& name) {
  if (name == QLatin1String("dark")) {
    return DarkPalette();
  }
  if (name == QLatin1String("high-contrast")) {
    return HighContrastPalette();
  }
  return LightPalette();
}

}  // namespace talvira::testing
