// Pictures that stay sharp on displays scaled above 100 %: where the device
// pixel ratio is above 1 they are drawn from files with twice the pixels
// ("photo@2x.jpg" beside "photo.jpg"), and pixel art is enlarged by whole
// pixels only. At a ratio of 1 nothing but the plain file is read.
#pragma once

#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QString>

class QLabel;

namespace talvira {

// The file to read for `ratio`:
//   (":/talvira/photo.jpg", 1) -> ":/talvira/photo.jpg"
//   (":/talvira/photo.jpg", 1.5) -> ":/talvira/photo@2x.jpg"
QString PictureFileFor(const QString& path, qreal ratio);

// The picture at `path` as the display at `ratio` shows it: its logical size
// is that of the plain file (596 x 364 for the photograph) and its pixels
// are the device's (894 x 546 at 1.5), brought down or up from the @2x file
// where the ratio is not 2. Falls back to the plain file where no @2x file
// is there.
QPixmap SharpPicture(const QString& path, qreal ratio);

// The pixels-per-pixel a picture drawn on the pixel grid is enlarged by at
// `ratio`: the whole number nearest to it, at least 1 (1.25 -> 1, 1.5 -> 2,
// 2 -> 2, 3 -> 3).
int WholePixelFactor(qreal ratio);

// `art` enlarged by WholePixelFactor(ratio) with every pixel repeated,
// never blended, and marked for `ratio`.
QPixmap WholePixelArt(const QPixmap& art, qreal ratio);

// The icon at `path` at its own size, plus its whole-pixel enlargement where
// `ratio` asks for one.
QIcon WholePixelIcon(const QString& path, qreal ratio);

// Shows the sharp picture at `path` in `label` for the label's ratio now,
// and again whenever the window moves to a screen with another ratio. The
// keeper is a child of the label.
class SharpPictureKeeper : public QObject {
  Q_OBJECT

 public:
  SharpPictureKeeper(QLabel& label, QString path);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show();

  QLabel& label_;
  QString path_;
  qreal shown_ratio_ = 0;
};

// SharpPictureKeeper's one-line form: ShowSharpPicture(*Image1, ":/talvira/photo.jpg").
void ShowSharpPicture(QLabel& label, const QString& path);

}  // namespace talvira
