#include "ui/window_fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace talvira {
namespace {

// Chosen once, by name: asking Qt for a family that is missing makes every
// lookup run fontconfig's fallback search over all fonts, which costs the
// start-up more than the whole font list does.
QString InstalledOrStandIn(const QString& designed) {
  return QFontDatabase::families().contains(designed) ? designed
                                                      : QStringLiteral("Liberation Sans");
}

QFont SizedFont(const QString& family, int pixel_size, bool bold) {
  QFont font(family);
  font.setPixelSize(pixel_size);
  font.setBold(bold);
  return font;
}

}  // namespace

QFont WindowFont(int pixel_size, bool bold) {
  static const QString family = InstalledOrStandIn(QStringLiteral("MS Sans Serif"));
  return SizedFont(family, pixel_size, bold);
}

QFont ArialBoldFont(int pixel_size) {
  static const QString family = InstalledOrStandIn(QStringLiteral("Arial"));
  return SizedFont(family, pixel_size, true);
}

}  // namespace talvira
