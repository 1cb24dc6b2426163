/*
 * Picks, loads and scales pictures for a display's device pixel ratio. Photographs go through
 * SharpPicture(), which resamples the @2x file smoothly, while pixel art goes through
 * WholePixelArt(), which repeats pixels. SharpPictureKeeper ties the first path to a label,
 * loading again when an event shows that the label's ratio has changed.
 */
#include "ui/widgets/sharp_picture.h"

#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <utility>

namespace talvira {
namespace {

constexpr qreal kDoubleRatio = 2.0;

}  // namespace

QString PictureFileFor(const QString& path, qreal ratio) {
  if (ratio <= 1.0) {
    return path;
  }
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  // A dot before the last slash belongs to a folder: "a.b/photo" becomes "a.b/photo@2x". With
  // neither character both indexes are -1, and the suffix also goes at the end.
  if (dot <= slash) {
    return path + QStringLiteral("@2x");
  }
  return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

QPixmap SharpPicture(const QString& path, qreal ratio) {
  const QString file = PictureFileFor(path, ratio);
  if (file == path || !QFileInfo::exists(file)) {
    return QPixmap(path);
  }
  QPixmap picture(file);
  if (picture.isNull()) {
    return QPixmap(path);
  }
  // A 1192 x 728 file has a logical size of 596 x 364, which at 1.25 becomes 745 x 455 device
  // pixels.
  const QSize logical = picture.size() / kDoubleRatio;
  const QSize device(qRound(logical.width() * ratio), qRound(logical.height() * ratio));
  if (device != picture.size()) {
    picture = picture.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  // The device size over the ratio is the logical size again, to within a
  // rounding of the device pixels.
  picture.setDevicePixelRatio(ratio);
  return picture;
}

int WholePixelFactor(qreal ratio) {
  return std::max(1, static_cast<int>(std::lround(ratio)));
}

QPixmap WholePixelArt(const QPixmap& art, qreal ratio) {
  if (art.isNull()) {
    return art;
  }
  const int factor = WholePixelFactor(ratio);
  QPixmap enlarged =
      factor == 1 ? art
                  : art.scaled(art.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  // The mark is the true ratio, not the factor, so the logical size varies: 16 pixels at 1.5
  // become 32, about 21.3 logical.
  enlarged.setDevicePixelRatio(std::max<qreal>(ratio, 1.0));
  return enlarged;
}

QIcon WholePixelIcon(const QString& path, qreal ratio) {
  QIcon icon;
  const QPixmap own(path);
  icon.addPixmap(own);
  if (WholePixelFactor(ratio) > 1) {
    QPixmap enlarged = WholePixelArt(own, ratio);
    // Offered to the desktop by its pixel size, as a picture of its own.
    enlarged.setDevicePixelRatio(1.0);
    icon.addPixmap(enlarged);
  }
  return icon;
}

SharpPictureKeeper::SharpPictureKeeper(QLabel& label, QString path)
    : QObject(&label), label_(label), path_(std::move(path)) {
  Show();
  label_.installEventFilter(this);
}

bool SharpPictureKeeper::eventFilter(QObject* watched, QEvent* event) {
  // Show is watched as well as the screen change, and comparing ratios spares a reload when
  // nothing changed.
  if (watched == &label_ &&
      (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show) &&
      label_.devicePixelRatioF() != shown_ratio_) {
    Show();
  }
  return false;
}

void SharpPictureKeeper::Show() {
  shown_ratio_ = label_.devicePixelRatioF();
  label_.setPixmap(SharpPicture(path_, shown_ratio_));
}

void ShowSharpPicture(QLabel& label, const QString& path) {
  // The label owns the keeper as its parent. Call this once per label, since a second keeper would
  // also answer later ratio changes.
  new SharpPictureKeeper(label, path);
}

}  // namespace talvira
