// The one test hook for the program's modal windows: every message box and
// every window shown modally (the About box, the Help window) is recorded
// and answered from inside its own modal loop as soon as it shows, so that
// a test neither waits nor hangs on a window left open. On Windows that
// includes the system's own message boxes (kind "MessageBoxW"), answered
// with their OK (modal_hook_windows.cpp).
#pragma once

#include <QAbstractButton>
#include <QList>
#include <QMessageBox>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QWindow;

namespace talvira::testing {

// The ways a user closes a modal window, or tries to.
enum class CloseBy {
  kClickOnButton,   // the window's button (OK, Cerrar) clicked
  kEnterOnButton,   // the keypad's Enter on the focused button
  kReturnOnButton,  // the main keyboard's Enter on the focused button
  kSpaceOnButton,
  kCloseRequest,  // the title bar's close button, the system menu, Alt+F4
  kEscapeOnButton,
  kEscapeOnWindow,
};

// Closes `window`, whose one button is `button`, the way `how` does.
void Perform(CloseBy how, QDialog& window, QAbstractButton& button);

// The rows of a closing test, every way above: columns "how" (CloseBy) and
// "closes" (bool). Esc closes only a window with a cancel button.
void AddClosingRows(bool escape_closes);

// What a modal window showed, as the user saw it when it was answered.
struct ShownWindow {
  QString kind;  // the window's class: "QMessageBox", "TForm2", "TForm3",
                 // or "MessageBoxW" for the system's box on Windows
  QString title;
  QString text;  // a message box's text, else empty
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;  // a message box's buttons, in order
  bool ok_is_default_and_escape = false;
  QRect frame;  // where the window stood, frame included
  Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
  QRect screen;         // the monitor it stood on
  QRect client;         // its client area, in its own coordinates
  QRect button;         // its one button, in the window's coordinates
  QRect icon_and_text;  // a message box's icon and text together, likewise
  // The window it is transient for (its owner to the window manager), if any.
  const QWindow* transient_for = nullptr;

  QString TitleAndText() const { return title + ": " + text; }
  // How far the button's centre stands from the window's centre line, in pixels.
  double ButtonOffCentre() const {
    return (button.x() + button.width() / 2.0) - (client.x() + client.width() / 2.0);
  }
};

class ModalHook : public QObject {
 public:
  // Answers the windows in the ways of `ways`, taken in turn.
  explicit ModalHook(QList<CloseBy> ways = {CloseBy::kClickOnButton});
  ~ModalHook() override;
  ModalHook(const ModalHook&) = delete;
  ModalHook& operator=(const ModalHook&) = delete;

  // Runs inside each window's modal loop, before its answer.
  void SetDuring(std::function<void(QDialog&)> during) { during_ = std::move(during); }

  const QList<ShownWindow>& shown() const { return shown_; }
  // The windows shown so far, in order; the caller takes them away.
  QList<ShownWindow> TakeShown();

  // Windows still open after their answer, closed by force so that a test
  // fails on this count instead of waiting for ever.
  int forced_closes() const { return forced_closes_; }

  // Records the system's message box `box` (an HWND) and answers it with
  // its OK; called from the box's own loop (modal_hook_windows.cpp).
  void AnswerSystemBox(void* box);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The system's message boxes, on Windows; nothing elsewhere.
  void WatchSystemBoxes();
  void UnwatchSystemBoxes();

  void Answer(const QPointer<QDialog>& window, CloseBy how);
  void CloseIfIgnored(const QPointer<QDialog>& window);

  QList<CloseBy> ways_;
  int next_way_ = 0;
  std::function<void(QDialog&)> during_;
  QList<ShownWindow> shown_;
  int forced_closes_ = 0;
  // The system's boxes: this hook's handle and the hook it stands in for
  // while it lives (a hook made inside another's life takes over).
  void* system_hook_ = nullptr;
  ModalHook* outer_ = nullptr;
};

// The caption of the OK button of the system's own message box, read from
// one the test shows: the toolkit's standard OK where the program shows no
// system box.
QString SystemOkCaption();

// Shows `window` through its ShowModal, runs `during` inside its modal loop,
// then closes it by its button. Checks belong after the call, on what
// `during` recorded: a QCOMPARE inside would only leave the lambda.
template <typename Window>
void RunModal(Window& window, const std::function<void()>& during) {
  ModalHook hook;
  hook.SetDuring([&during](QDialog& /*shown*/) { during(); });
  window.ShowModal();
}

}  // namespace talvira::testing

Q_DECLARE_METATYPE(talvira::testing::CloseBy)
