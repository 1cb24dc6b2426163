#include "ui/desktop/window_fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace talvira {
namespace {

// Chosen once, by name: asking Qt for a family that is missing makes every
// lookup run fontconfig's fallback search over all fonts, which costs the
// start-up more than the whole font list does. The designed family counts
// only as an outline font: Windows has "MS Sans Serif" as a bitmap font of a
// few fixed sizes, and Qt's Windows engine asks for those by their character
// height, so an 11-pixel request lands on the 10-point size (16 pixels high,
// "Escala origen" 96 pixels wide in bold against a designed 13 and 78).
QString InstalledOrStandIn(const QString& designed, const QStringList& stand_ins) {
  const QStringList installed = QFontDatabase::families();
  if (installed.contains(designed) && QFontDatabase::isSmoothlyScalable(designed)) {
    return designed;
  }
  for (const QString& family : stand_ins) {
    if (installed.contains(family)) {
      return family;
    }
  }
  return stand_ins.last();
}

QFont SizedFont(const QString& family, int pixel_size, bool bold) {
  QFont font(family);
  font.setPixelSize(pixel_size);
  font.setBold(bold);
  return font;
}

}  // namespace

QFont WindowFont(int pixel_size, bool bold) {
  // Liberation Sans has the widths of Arial, which every Windows has.
  // Tahoma, Windows' dialog font, would give the designed 13-pixel text
  // height, but its regular weight is some 11 % wider than the design and
  // overflows the Help window's lines.
  static const QString family =
      InstalledOrStandIn(QStringLiteral("MS Sans Serif"),
                         {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  return SizedFont(family, pixel_size, bold);
}

QFont ArialBoldFont(int pixel_size) {
  static const QString family =
      InstalledOrStandIn(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
  return SizedFont(family, pixel_size, true);
}

}  // namespace talvira
