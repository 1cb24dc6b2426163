// A push button with a two-image glyph: a bitmap of two square glyphs side by
// side, the left one drawn while enabled and the right one while disabled;
// the colour of the bitmap's bottom-left pixel is transparent. The glyph
// stands left of the caption, both centred, and both move one pixel right
// and down while the button is held down.
#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QString>

class QImage;

namespace talvira {

class GlyphButton : public QPushButton {
  Q_OBJECT

 public:
  static constexpr int kGlyphSpacing = 4;

  GlyphButton(const QString& caption, const QString& bitmap_path, QWidget* parent);

  const QPixmap& enabled_glyph() const { return enabled_glyph_; }
  const QPixmap& disabled_glyph() const { return disabled_glyph_; }

  // The two halves of `bitmap`, each with the bottom-left colour cleared.
  static QPixmap EnabledGlyph(const QImage& bitmap);
  static QPixmap DisabledGlyph(const QImage& bitmap);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The glyph for the button's state as drawn at the current device pixel
  // ratio, enlarged by whole pixels where the ratio is above 1.
  const QPixmap& ShownGlyph();

  QPixmap enabled_glyph_;
  QPixmap disabled_glyph_;
  qreal shown_ratio_ = 0;
  QPixmap shown_enabled_glyph_;
  QPixmap shown_disabled_glyph_;
};

}  // namespace talvira
