// A flat, invisible button over part of a picture: nothing at rest, a raised
// one-pixel frame while the pointer is over it, a sunken one while the left
// button is held in it, and nothing again once a held pointer has left it.
// clicked() comes on a release inside its rectangle.
#pragma once

#include <QAbstractButton>
#include <QString>
#include <QTimer>

namespace talvira {

class HotArea : public QAbstractButton {
  Q_OBJECT

 public:
  // The hint shows as a tooltip once the pointer has rested over the area
  // for kHintWakeUpMs, for kHintShownMs or until the pointer leaves.
  static constexpr int kHintWakeUpMs = 500;
  static constexpr int kHintShownMs = 2500;

  HotArea(const QString& hint, QWidget* parent);

  // Whether the pointer is over the area (the raised frame is drawn).
  bool hovered() const { return hovered_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void SetHovered(bool hovered);
  void ShowHint();

  QString hint_;
  bool hovered_ = false;
  QTimer hint_timer_;
};

}  // namespace talvira
