#include "app/application.h"

#include <QEvent>
#include <QIcon>
#include <QWidget>
#include <exception>

#include "app/fault_report.h"
#include "app/regional_settings_watch.h"
#include "core/faults.h"
#include "core/number_format.h"
#include "ui/desktop/modal_keeper.h"

namespace talvira {
namespace {

// The text for a fault that carries no message of its own.
constexpr const char* kUnknownFault = "Unknown exception";

// Cancels what the mouse was doing, so that no drag or half-finished click
// survives the fault.
void CancelMouseMode() {
  if (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr) {
    popup->close();
  }
  if (QWidget* grabber = QWidget::mouseGrabber(); grabber != nullptr) {
    grabber->releaseMouse();
  }
}

// Must be called from inside a catch block.
void ReportCurrentFault() noexcept {
  try {
    try {
      throw;
    } catch (const Exception& fault) {
      ShowFaultReport(fault.what());
    } catch (const std::exception& fault) {
      ShowFaultReport(fault.what());
    } catch (...) {
      ShowFaultReport(kUnknownFault);
    }
  } catch (...) {
    // A fault while reporting a fault has nowhere left to go; the loop
    // must go on regardless.
  }
}

}  // namespace

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv), number_format_(UserNumberFormat()) {
  setApplicationName(QString::fromLatin1(kTitle));
  setDesktopFileName(QString::fromLatin1(kDesktopFileName));
  // The cogwheel of the title bar and the taskbar; the About and Help
  // windows clear it for themselves. The PNG holds the pixels of the .ico and
  // spares the start-up Qt's ICO plugin.
  setWindowIcon(QIcon(QStringLiteral(":/talvira/talvira-32.png")));
  new ModalKeeper(this);
  WatchRegionalSettings(*this, [this] { RefreshNumberFormat(); });
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    CancelMouseMode();
    ReportCurrentFault();
  }
  return true;
}

bool Application::event(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) {
    RefreshNumberFormat();
  }
  return QApplication::event(event);
}

void Application::RefreshNumberFormat() {
  number_format_ = UserNumberFormat();
  emit NumberFormatChanged(number_format_);
}

int RunSession(const std::function<void()>& steps) {
  try {
    steps();
  } catch (...) {
    ReportCurrentFault();
  }
  return 0;
}

}  // namespace talvira
