/*
 * Brings minimised modal windows back when the rest of the program is in view. The
 * application-wide filter and the application's state signal only start a zero-interval timer;
 * Review() does the work when it fires. It first sorts the shown windows, then decides, so the
 * order in which Qt lists them does not matter.
 */
#include "ui/desktop/modal_keeper.h"

#include <QApplication>
#include <QEvent>
#include <QScopeGuard>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace talvira {
namespace {

// A window the user can see and restore from the taskbar: not a menu, a
// tooltip or a splash screen.
bool IsShownWindow(const QWidget* widget) {
  const Qt::WindowType type = widget->windowType();
  return widget->isVisible() && (type == Qt::Window || type == Qt::Dialog);
}

// The new state reveals a minimise, the old one a restore; maximising a normal window involves
// neither.
bool InvolvesMinimised(const QWidget& window, const QWindowStateChangeEvent& change) {
  return ((window.windowState() | change.oldState()) & Qt::WindowMinimized) != 0;
}

}  // namespace

ModalKeeper::ModalKeeper() {
  review_.setSingleShot(true);
  review_.setInterval(0);
  connect(&review_, &QTimer::timeout, this, &ModalKeeper::Review);
  QCoreApplication::instance()->installEventFilter(this);
  connect(qApp, &QGuiApplication::applicationStateChanged, this, &ModalKeeper::ReviewSoon);
}

ModalKeeper::~ModalKeeper() {
  // The application object may already be gone at shutdown.
  if (QCoreApplication* application = QCoreApplication::instance(); application != nullptr) {
    application->removeEventFilter(this);
  }
}

bool ModalKeeper::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::WindowStateChange || !watched->isWidgetType()) {
    return false;
  }
  const auto* window = static_cast<QWidget*>(watched);
  if (window->isWindow() &&
      InvolvesMinimised(*window, *static_cast<QWindowStateChangeEvent*>(event))) {
    ReviewSoon();
  }
  return false;
}

void ModalKeeper::ReviewSoon() {
  review_.start();
}

void ModalKeeper::Review() {
  // Emits on every way out, the early return included.
  const auto reviewed = qScopeGuard([this] { emit Reviewed(); });
  QWidgetList minimised_modal;
  bool any_on_screen = false;
  bool program_minimised = false;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!IsShownWindow(window)) {
      continue;
    }
    if (!window->isMinimized()) {
      any_on_screen = true;
    } else if (window->isModal()) {
      minimised_modal.append(window);
    } else {
      program_minimised = true;
    }
  }
  // A box minimised alone leaves both flags false and is restored; with a non-modal window
  // minimised too and none on screen, it stays.
  if (minimised_modal.isEmpty() || (program_minimised && !any_on_screen)) {
    return;
  }
  for (QWidget* window : minimised_modal) {
    // Clears this one bit, so a maximised window comes back maximised.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  }
  if (QWidget* top = QApplication::activeModalWidget(); top != nullptr) {
    top->raise();
    top->activateWindow();
  }
}

}  // namespace talvira
