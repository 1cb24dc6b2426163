/*
 * Cuts a strip of two square glyphs into an enabled and a disabled pixmap and paints the one that
 * fits the button's state beside its caption. The constructor reads the file once and keeps both
 * halves at their own size. Painting asks ShownGlyph() for copies enlarged for the current device
 * pixel ratio, which are rebuilt when that ratio changes. The style draws the bevel, the caption
 * and the focus frame, while their placing around the glyph is worked out here.
 */
#include "ui/widgets/glyph_button.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <cmath>

#include "ui/widgets/sharp_picture.h"

namespace talvira {
namespace {

QPixmap GlyphAt(const QImage& bitmap, int left) {
  if (bitmap.isNull()) {
    return {};
  }
  const int side = bitmap.height();
  // The key colour comes from the whole strip, so the right half is cleared by the left half's
  // corner too. The match is exact: a slightly different shade stays opaque.
  const QRgb transparent = bitmap.pixel(0, side - 1);
  QImage glyph = bitmap.copy(left, 0, side, side).convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < glyph.height(); ++y) {
    for (int x = 0; x < glyph.width(); ++x) {
      if (glyph.pixel(x, y) == transparent) {
        glyph.setPixel(x, y, qRgba(0, 0, 0, 0));
      }
    }
  }
  return QPixmap::fromImage(glyph);
}

}  // namespace

QPixmap GlyphButton::EnabledGlyph(const QImage& bitmap) {
  return GlyphAt(bitmap, 0);
}

QPixmap GlyphButton::DisabledGlyph(const QImage& bitmap) {
  return GlyphAt(bitmap, bitmap.height());
}

GlyphButton::GlyphButton(const QString& caption, const QString& bitmap_path, QWidget* parent)
    : QPushButton(caption, parent) {
  const QImage bitmap(bitmap_path);
  enabled_glyph_ = EnabledGlyph(bitmap);
  disabled_glyph_ = DisabledGlyph(bitmap);
}

const QPixmap& GlyphButton::ShownGlyph() {
  const qreal ratio = devicePixelRatioF();
  // The stored ratio starts at 0, which no display has, so the first painting builds both copies.
  if (ratio != shown_ratio_) {
    shown_ratio_ = ratio;
    shown_enabled_glyph_ = WholePixelArt(enabled_glyph_, ratio);
    shown_disabled_glyph_ = WholePixelArt(disabled_glyph_, ratio);
  }
  return isEnabled() ? shown_enabled_glyph_ : shown_disabled_glyph_;
}

void GlyphButton::paintEvent(QPaintEvent* /*event*/) {
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  option.text.clear();
  option.icon = QIcon();
  QPainter painter(this);
  style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);

  const QPixmap& glyph = ShownGlyph();
  const QFontMetrics metrics(font());
  const int caption_width = metrics.horizontalAdvance(caption);
  // At a device pixel ratio above 1 the glyph is enlarged by whole pixels
  // and stands on whole device pixels, so that no pixel of it is blended.
  const qreal ratio = devicePixelRatioF();
  // The small addend keeps a product just short of a whole number from losing a pixel. At a ratio
  // of 1.5, 10.5 becomes 15.75, then 15, and returns 10.
  const auto on_device_pixels = [ratio](qreal logical) {
    return std::floor(logical * ratio + 1e-6) / ratio;
  };
  const QSizeF glyph_size = glyph.isNull() ? QSizeF() : glyph.deviceIndependentSize();
  const qreal glyph_width = glyph_size.width();
  const int gap = glyph_width > 0 && !caption.isEmpty() ? kGlyphSpacing : 0;
  const int shift = isDown() ? 1 : 0;
  // At a ratio of 1, a width of 100 with a 16 pixel glyph, a gap of 4 and a caption of 40 gives
  // 20, or 21 while held down.
  const qreal left =
      on_device_pixels((width() - (glyph_width + gap + caption_width)) / 2.0 + shift);
  if (glyph_width > 0) {
    painter.drawPixmap(
        QPointF(left, on_device_pixels((height() - glyph_size.height()) / 2.0 + shift)), glyph);
  }
  const QRect caption_box(qRound(left + glyph_width) + gap, shift, caption_width, height());
  style()->drawItemText(&painter, caption_box, Qt::AlignLeft | Qt::AlignVCenter, palette(),
                        isEnabled(), caption, QPalette::ButtonText);

  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

}  // namespace talvira
