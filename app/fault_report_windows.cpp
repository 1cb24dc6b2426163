// The fault report on Windows: the system's own message box, with its stop
// icon and its OK in the system's language.
#include <windows.h>

#include <QApplication>
#include <QString>
#include <QWidget>
#include <vector>

#include "app/fault_report.h"
#include "ui/widgets/windows1252.h"

namespace talvira {
namespace {

// The program's windows that the box must disable besides its owner, which
// the box disables itself: the visible, enabled top-level windows of this
// thread, which is the program's one thread.
BOOL CALLBACK CollectEnabled(HWND window, LPARAM found) {
  if (IsWindowVisible(window) != FALSE && IsWindowEnabled(window) != FALSE) {
    reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
  }
  return TRUE;
}

}  // namespace

// The system's box finds its owner itself: the root owner of the active
// window, which is the main window (`owner`) once it is up.
void ShowFaultReport(std::string_view message, QWidget* /*owner*/) {
  const QString text = FromWindows1252(WithFullStop(message));
  const QString caption = QApplication::applicationName();
  // The box belongs to the main window, the one that owns the window the
  // user was working in (itself when it owns none), and opens on its
  // monitor. Before any window is up there is no owner.
  const HWND was_active = GetActiveWindow();
  const HWND owner = was_active != nullptr ? GetAncestor(was_active, GA_ROOTOWNER) : nullptr;
  std::vector<HWND> disabled;
  EnumThreadWindows(GetCurrentThreadId(), CollectEnabled, reinterpret_cast<LPARAM>(&disabled));
  std::erase(disabled, owner);
  for (HWND window : disabled) {
    EnableWindow(window, FALSE);
  }
  // The toolkit's side of the same modality: a modal stand-in that is never
  // on the screen, so that the toolkit too holds every input and every
  // command while the box is open, as it does for a box of its own.
  QWidget stand_in;
  stand_in.setAttribute(Qt::WA_DontShowOnScreen);
  stand_in.setWindowModality(Qt::ApplicationModal);
  stand_in.show();
  MessageBoxW(owner, reinterpret_cast<LPCWSTR>(text.utf16()),
              reinterpret_cast<LPCWSTR>(caption.utf16()),
              MB_OK | MB_ICONSTOP | (owner != nullptr ? MB_APPLMODAL : MB_TASKMODAL));
  for (HWND window : disabled) {
    if (IsWindow(window) != FALSE) {
      EnableWindow(window, TRUE);
    }
  }
  if (was_active != nullptr && IsWindow(was_active) != FALSE) {
    SetActiveWindow(was_active);
  }
}

}  // namespace talvira
