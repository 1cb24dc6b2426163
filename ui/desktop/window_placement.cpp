#include "ui/desktop/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace talvira {

QPoint CentredPosition(const QRect& area, const QSize& outer) {
  const int left = std::max(0, (area.width() - outer.width()) / 2);
  const int top = std::max(0, (area.height() - outer.height()) / 2);
  return area.topLeft() + QPoint(left, top);
}

CentreOnFirstShow::CentreOnFirstShow(QWidget* window, Area area)
    : QObject(window), window_(window), area_(area) {
  window_->installEventFilter(this);
}

bool CentreOnFirstShow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_) {
    return false;
  }
  switch (event->type()) {
    case QEvent::Show:
      if (!shown_) {
        shown_ = true;
        Place();
      }
      break;
    // A window may still settle its size once shown (a message box does);
    // until the frame is known it stays centred by its bare size.
    case QEvent::Resize:
      if (shown_) {
        const bool framed = !FrameMargins().isNull();
        Place();
        if (framed) {
          window_->removeEventFilter(this);
        }
      }
      break;
    // The framing itself need not move or resize the window, but it comes
    // before the window is first painted or activated.
    case QEvent::Move:
    case QEvent::Paint:
    case QEvent::WindowActivate:
      if (shown_ && !FrameMargins().isNull()) {
        window_->removeEventFilter(this);
        Place();
      }
      break;
    default:
      break;
  }
  return false;
}

QMargins CentreOnFirstShow::FrameMargins() const {
  const QWindow* handle = window_->windowHandle();
  return handle != nullptr ? handle->frameMargins() : QMargins();
}

void CentreOnFirstShow::Place() {
  const QScreen* screen = window_->screen();
  if (screen == nullptr) {
    screen = QGuiApplication::primaryScreen();
  }
  if (screen == nullptr) {
    return;
  }
  const QSize outer = window_->size().grownBy(FrameMargins());
  const QRect area =
      area_ == Area::kVirtualDesktop ? screen->virtualGeometry() : screen->geometry();
  window_->move(CentredPosition(area, outer));
}

}  // namespace talvira
