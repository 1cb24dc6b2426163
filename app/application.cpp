#include "app/application.h"

#include <QEvent>
#include <QIcon>
#include <QWidget>
#include <exception>

#include "app/fault_report.h"
#include "app/regional_settings_watch.h"
#include "app/taskbar_identity.h"
#include "core/number_format.h"
#include "ui/windows/Unit1.h"

namespace talvira {
namespace {

// A fault that no command's own guard caught belongs to the application's
// window, the main window, once it is up.
QWidget* ReportOwner() {
  return Form1 != nullptr && Form1->isVisible() ? Form1 : nullptr;
}

}  // namespace

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv), number_format_(UserNumberFormat()) {
  setApplicationName(QString::fromLatin1(kTitle));
  setDesktopFileName(QString::fromLatin1(kDesktopFileName));
  AnnounceTaskbarIdentity();
  // The cogwheel of the title bar and the taskbar; the About and Help
  // windows clear it for themselves. The PNG holds the pixels of the .ico and
  // spares the start-up Qt's ICO plugin.
  setWindowIcon(QIcon(QStringLiteral(":/talvira/talvira-32.png")));
  WatchRegionalSettings(*this, [this] { RefreshNumberFormat(); });
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ReportFault(ReportOwner(), std::current_exception());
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
    ReportFault(ReportOwner(), std::current_exception());
  }
  return 0;
}

}  // namespace talvira
