// The system's own message boxes on Windows: seen by a computer-based
// training hook as they are activated, recorded as the user sees them and
// answered with their OK from their own modal loop.
#include <windows.h>

#include <QMetaObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <array>

#include "testing/ui/modal_hook.h"

namespace talvira::testing {
namespace {

// The ModalHook that answers the boxes of this thread, the innermost.
QPointer<ModalHook> watching;
HWND last_answered = nullptr;

// The controls of a system message box: its text is 0xFFFF on every
// Windows and in wine; its icon 0x14 on Windows, 0x440 in wine.
constexpr int kTextId = 0xFFFF;
constexpr std::array<int, 2> kIconIds = {0x14, 0x440};

QString TextOf(HWND window) {
  std::array<wchar_t, 1024> text{};
  const int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  return QString::fromWCharArray(text.data(), length);
}

bool IsSystemBox(HWND window) {
  std::array<wchar_t, 16> name{};
  GetClassNameW(window, name.data(), static_cast<int>(name.size()));
  return QString::fromWCharArray(name.data()) == QStringLiteral("#32770");
}

// A control's rectangle in the box's client coordinates.
QRect InBox(HWND box, HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  MapWindowPoints(HWND_DESKTOP, box, reinterpret_cast<POINT*>(&rect), 2);
  return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

LRESULT CALLBACK OnActivation(int code, WPARAM window, LPARAM details) {
  // A box may be activated more than once, but is answered once; wine gives
  // the next box the handle of the last one, so that one is forgotten as it
  // goes.
  if (code == HCBT_DESTROYWND && reinterpret_cast<HWND>(window) == last_answered) {
    last_answered = nullptr;
  }
  if (code == HCBT_ACTIVATE && watching != nullptr) {
    auto* box = reinterpret_cast<HWND>(window);
    if (IsSystemBox(box) && box != last_answered) {
      last_answered = box;
      ModalHook* target = watching;
      QMetaObject::invokeMethod(
          target, [target, box] { target->AnswerSystemBox(box); }, Qt::QueuedConnection);
    }
  }
  return CallNextHookEx(nullptr, code, window, details);
}

struct Buttons {
  HWND box;
  ShownWindow* shown;
};

BOOL CALLBACK CollectButton(HWND control, LPARAM found) {
  auto* buttons = reinterpret_cast<Buttons*>(found);
  std::array<wchar_t, 16> name{};
  GetClassNameW(control, name.data(), static_cast<int>(name.size()));
  if (IsWindowVisible(control) != FALSE &&
      QString::fromWCharArray(name.data()).compare(QStringLiteral("Button"), Qt::CaseInsensitive) ==
          0) {
    buttons->shown->buttons.append(TextOf(control).remove(QLatin1Char('&')));
    buttons->shown->button = InBox(buttons->box, control);
  }
  return TRUE;
}

}  // namespace

void ModalHook::WatchSystemBoxes() {
  outer_ = watching;
  watching = this;
  last_answered = nullptr;
  system_hook_ = SetWindowsHookExW(WH_CBT, OnActivation, nullptr, GetCurrentThreadId());
}

void ModalHook::UnwatchSystemBoxes() {
  if (system_hook_ != nullptr) {
    UnhookWindowsHookEx(static_cast<HHOOK>(system_hook_));
    system_hook_ = nullptr;
  }
  watching = outer_;
}

void ModalHook::AnswerSystemBox(void* handle) {
  auto* box = static_cast<HWND>(handle);
  if (IsWindow(box) == FALSE) {
    return;
  }
  ShownWindow shown;
  shown.kind = QStringLiteral("MessageBoxW");
  shown.title = TextOf(box);
  shown.direction =
      (GetWindowLongW(box, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0 ? Qt::RightToLeft : Qt::LeftToRight;
  const HWND text = GetDlgItem(box, kTextId);
  shown.text = TextOf(text);
  shown.icon_and_text = InBox(box, text);
  for (const int id : kIconIds) {
    const HWND icon = GetDlgItem(box, id);
    if (icon != nullptr && IsWindowVisible(icon) != FALSE) {
      const auto shown_icon = reinterpret_cast<HICON>(SendMessageW(icon, STM_GETICON, 0, 0));
      if (shown_icon == LoadIconW(nullptr, IDI_HAND)) {
        shown.icon = QMessageBox::Critical;
      }
      shown.icon_and_text |= InBox(box, icon);
    }
  }
  RECT client{};
  GetClientRect(box, &client);
  shown.client = QRect(0, 0, client.right, client.bottom);
  RECT frame{};
  GetWindowRect(box, &frame);
  shown.frame = QRect(QPoint(frame.left, frame.top), QPoint(frame.right - 1, frame.bottom - 1));
  Buttons buttons{box, &shown};
  EnumChildWindows(box, CollectButton, reinterpret_cast<LPARAM>(&buttons));
  shown_.append(shown);
  PostMessageW(box, WM_COMMAND, IDOK, 0);
}

QString SystemOkCaption() {
  ModalHook hook;
  MessageBoxW(nullptr, L"OK?", L"OK?", MB_OK);
  return hook.shown().value(0).buttons.value(0);
}

}  // namespace talvira::testing
