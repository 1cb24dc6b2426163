#include "app/application.h"

#include <QEvent>
#include <QIcon>
#include <QWidget>
#include <exception>

#include "app/fault_report.h"
#include "app/regional_settings_watch.h"
#include "app/taskbar_identity.h"
#include "core/number_format.h"

namespace talvira {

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

void Application::SetFaultOwner(QWidget* window) {
  fault_owner_ = window;
}

QWidget* Application::ReportOwner() const {
  return fault_owner_ != nullptr && fault_owner_->isVisible() ? fault_owner_.data() : nullptr;
}

int Application::RunSession(const std::function<void()>& steps) {
  try {
    steps();
  } catch (...) {
    ReportFault(ReportOwner(), std::current_exception());
  }
  return 0;
}

}  // namespace talvira
