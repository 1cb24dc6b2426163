// The one application object. Its notify() is the guard of the event loop:
// a fault that escapes an event handler is reported there and the loop goes
// on, so no exception ever reaches Qt's own loop. The main window's commands
// report their faults themselves, where they run; this guard is for
// anything else. It also owns the number format of the user's regional
// settings and keeps it in step with them.
#pragma once

#include <QApplication>
#include <QPointer>
#include <functional>

#include "core/number_format.h"
#include "identity/identity.h"

namespace talvira {

class Application : public QApplication {
  Q_OBJECT

 public:
  // The application title: the caption of the fault report and the name
  // the desktop shows. The window titles are set by the windows themselves
  // (a display name would be appended to every one of them).
  static constexpr const char* kTitle = "Talvira";
  // The desktop entry the packaging installs.
  static constexpr const char* kDesktopFileName = identity::kAppId;

  // Reads the user's number format before any window exists.
  Application(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // The format read last: at construction, then at every notice that the
  // regional settings changed.
  [[nodiscard]] NumberFormat CurrentNumberFormat() const { return number_format_; }

  // Reads the regional settings again and tells NumberFormatChanged, even
  // when the format read is the one held (a notice may name other settings).
  void RefreshNumberFormat();

  // The window that a fault no command's own guard caught belongs to while
  // it is shown: the main window, which the program hands in as it makes it.
  // Until then, and once it is gone, such a report belongs to no window.
  void SetFaultOwner(QWidget* window);

  // Runs `steps` under the session guard: a fault that escapes them is shown
  // by ShowFaultReport and the steps after it do not run. Returns the exit
  // status of the program, which is 0 in every case.
  int RunSession(const std::function<void()>& steps);

 signals:
  void NumberFormatChanged(talvira::NumberFormat format);

 protected:
  bool event(QEvent* event) override;

 private:
  [[nodiscard]] QWidget* ReportOwner() const;

  NumberFormat number_format_;
  QPointer<QWidget> fault_owner_;
};

}  // namespace talvira
