// A label that works as a link: underlined pure blue text under a pointing
// hand, clicked when the left button is pressed on it and released over it.
#pragma once

#include <QLabel>

class QMouseEvent;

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

 private:
  bool pressed_ = false;
};

}  // namespace talvira
