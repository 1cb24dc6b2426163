/*
 * Pins a widget's ground and plain text colours, or the text alone, in its own palette and leaves
 * the other roles as they were.
 */
#include "ui/fixed_ground.h"

#include <QPalette>
#include <QWidget>

namespace talvira {

void SetFixedGround(QWidget& widget, const QColor& ground, const QColor& text) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, ground);
  palette.setColor(QPalette::WindowText, text);
  widget.setPalette(palette);
  // Without this a child widget would leave its ground unpainted.
  widget.setAutoFillBackground(true);
}

void SetFixedText(QWidget& widget, const QColor& text) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, text);
  widget.setPalette(palette);
}

}  // namespace talvira
