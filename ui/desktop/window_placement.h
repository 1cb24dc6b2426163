// Centring a top-level window by its outer size, once, when it is first
// shown: on the whole virtual desktop, or on the monitor it is on.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace talvira {

// left = (area width - outer width) div 2, top likewise, neither below 0,
// measured from the area's top-left corner (the desktop or one monitor).
//   desktop 1024x768, window 604x411 -> (210, 178); window wider than desktop -> x 0
QPoint CentredPosition(const QRect& area, const QSize& outer);

// Places `window` when it is first shown and again once the window manager
// has framed it (until then Qt reports the frame as the bare window, and
// the title bar would put it off centre). Later showings and moves by the
// user are left alone. The placer is a child of the window.
class CentreOnFirstShow : public QObject {
  Q_OBJECT

 public:
  enum class Area {
    kVirtualDesktop,  // all monitors together
    kOwnScreen,       // the monitor the window is on (QWidget::screen())
  };

  explicit CentreOnFirstShow(QWidget* window, Area area = Area::kVirtualDesktop);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMargins FrameMargins() const;
  void Place();

  QWidget* window_;
  Area area_;
  bool shown_ = false;
};

}  // namespace talvira
