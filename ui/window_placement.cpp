/*
 * Centres a window on the desktop at its first show and again once its frame can be measured, then
 * stops filtering its events.
 */
#include "ui/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace talvira {

QPoint CentredPosition(const QRect& desktop, const QSize& outer) {
  // A window wider than the desktop, say 2000 on 1920, would give -40; zero keeps its left edge at
  // the desktop's.
  const int left = std::max(0, (desktop.width() - outer.width()) / 2);
  const int top = std::max(0, (desktop.height() - outer.height()) / 2);
  return desktop.topLeft() + QPoint(left, top);
}

CentreOnFirstShow::CentreOnFirstShow(QWidget* window) : QObject(window), window_(window) {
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
    case QEvent::Move:
    case QEvent::Resize:
      // The two sizes are equal while the frame's margins are unknown, so the placing at the show
      // may have centred the window without them.
      if (shown_ && window_->frameGeometry().size() != window_->size()) {
        Place();
        window_->removeEventFilter(this);
      }
      break;
    default:
      break;
  }
  return false;
}

void CentreOnFirstShow::Place() {
  const QScreen* screen = window_->screen();
  if (screen == nullptr) {
    screen = QGuiApplication::primaryScreen();
  }
  if (screen == nullptr) {
    return;
  }
  window_->move(CentredPosition(screen->virtualGeometry(), window_->frameGeometry().size()));
}

}  // namespace talvira
