/*
 * Both functions edit a copy of the widget's palette and set it back, so roles they don't name
 * stay unchanged.
 */
#include "ui/desktop/designed_text_colours.h"

#include <QPalette>
#include <QWidget>

namespace talvira {

void SetDesignedColours(QWidget& widget, const QColor& ground, const QColor& text) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, ground);
  palette.setColor(QPalette::WindowText, text);
  widget.setPalette(palette);
  // Without this a child widget leaves its ground unpainted.
  widget.setAutoFillBackground(true);
}

void SetDesignedTextColour(QWidget& widget, const QColor& text) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, text);
  widget.setPalette(palette);
}

}  // namespace talvira
