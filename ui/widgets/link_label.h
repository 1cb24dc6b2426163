// A label that works as a link: underlined pure blue text under a pointing
// hand, clicked when the left button is pressed on it and released over it.
// The keyboard reaches it with Tab (a click does not take the focus), shows
// a focus frame on it, and Enter or the space bar click it.
#pragma once

#include <QLabel>

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

namespace talvira {

class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool pressed_ = false;
};

}  // namespace talvira
