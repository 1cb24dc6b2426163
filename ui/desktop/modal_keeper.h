// Keeps the program's modal windows within reach. Some window managers
// (openbox among them) offer a minimise button on every window, whatever the
// window asks for. A modal box minimised on its own would leave the windows
// it blocks on the screen, looking alive but taking no input, with nothing
// left to answer.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

class QEvent;

namespace talvira {

// Watches the state changes of every top-level window of the program while
// it lives. Once they have settled:
// - if any window of the program is on the screen (shown, not minimised),
//   every shown modal window is on the screen too: a modal window minimised
//   by itself comes straight back, and one minimised together with the rest
//   of the program comes back with the first window the user restores;
// - a modal window stays minimised only while the whole program is, i.e.
//   another shown window is minimised and none is on the screen.
// The topmost modal window ends raised and active. Non-modal windows are
// never touched. Examples, with the main window M and a modal box B shown:
//   B minimised, M on the screen        -> B back, active
//   M minimised, then B minimised       -> both stay minimised
//   then M restored                     -> B back, active
//   B shown alone (no M) and minimised  -> B back
//   M minimised, no modal box open      -> M stays minimised
// Costs one type comparison per event; the work is done only after a window
// was minimised or restored, once the window manager's answers have settled.
class ModalKeeper : public QObject {
  Q_OBJECT

 public:
  // How long the keeper lets the window manager's answers about one user
  // action arrive before it reviews the windows: long enough on a loaded
  // machine, short enough that a box minimised alone comes back at once to
  // the eye.
  static constexpr std::chrono::milliseconds kSettleTime{250};

  // Watches the windows of the application object, which must exist and
  // outlive the keeper, from now on.
  ModalKeeper();
  ~ModalKeeper() override;
  ModalKeeper(const ModalKeeper&) = delete;
  ModalKeeper& operator=(const ModalKeeper&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Review();

  // Runs Review() once the window manager has answered for every window it
  // is minimising or restoring at once (a window and the boxes transient for
  // it): their state changes come one by one, and on a loaded machine the
  // owner's may come well after its box's. Each change starts the wait anew.
  QTimer review_;
};

}  // namespace talvira
