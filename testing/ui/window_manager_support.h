// What the tests under a real window manager share: the program's windows
// as an X11 client of the window manager that scripts/with-window-manager
// started, and the requests a user's title bar and taskbar send it.
#pragma once

#include <QGuiApplication>
#include <QProcess>
#include <QString>
#include <QWidget>
#include <memory>

#include "ui/windows/Unit1.h"
#include "ui/windows/fault_reporter.h"
#include "ui/windows/program_windows.h"

namespace talvira::testing {

// The window manager answers through the X server. Each wait ends on the
// answer itself; the limit only ends a wait for one that never comes, and is
// far beyond what a loaded two-core machine takes to round-trip.
inline constexpr int kWindowManagerWait = 60000;

// Whether the program runs on X, where a window manager can be met.
inline bool OnX11() {
  return QGuiApplication::platformName() == QStringLiteral("xcb");
}

// The three windows made, their commands' faults going to `faults`, and the
// main window shown; the caller waits for the window manager to give it the
// activation.
inline std::unique_ptr<ProgramWindows> ShowTheMainWindow(FaultReporter& faults) {
  auto windows = std::make_unique<ProgramWindows>(faults);
  windows->MainWindow().show();
  return windows;
}

// Requests sent to the window manager from outside the program, as the user's
// title bar button and taskbar send them: `xdotool ACTION WINDOW-ID`.
inline bool AskWindowManager(const char* action, const QWidget& window) {
  return QProcess::execute(QStringLiteral("xdotool"),
                           {QString::fromLatin1(action), QString::number(window.winId())}) == 0;
}

}  // namespace talvira::testing
