// Keeps the program's modal windows within reach. Some window managers
// (openbox among them) offer a minimise button on every window, whatever the
// window asks for. A modal box minimised on its own would leave the windows
// it blocks on the screen, looking alive but taking no input, with nothing
// left to answer.
#pragma once

#include <QObject>
#include <QTimer>

class QEvent;

namespace talvira {

// Watches the state changes of every top-level window of the program, and
// the application's own (active, inactive, hidden), while it lives. After
// each change it reviews the windows:
// - if any window of the program is on the screen (shown, not minimised),
//   every shown modal window is on the screen too: a modal window minimised
//   by itself comes straight back, and one minimised together with the rest
//   of the program comes back with the first window the user restores;
// - a modal window stays minimised only while the whole program is, i.e.
//   another shown window is minimised and none is on the screen.
// The topmost modal window it brings back ends raised and active. Non-modal
// windows are never touched. Examples, with the main window M and a modal
// box B shown:
//   B minimised, M on the screen        -> B back, active
//   M minimised, then B minimised       -> both stay minimised
//   then M restored                     -> B back, active
//   B shown alone (no M) and minimised  -> B back
//   M minimised, no modal box open      -> M stays minimised
// A review reads the windows' states as they are and changes only a modal
// window that the rule wants back, so one review more or fewer changes
// nothing: the changes that the platform delivers together (a window and
// the boxes transient for it) are reviewed once, after the last of them.
// Costs one type comparison per event.
class ModalKeeper : public QObject {
  Q_OBJECT

 public:
  // Watches the windows of the application object, which must exist and
  // outlive the keeper, from now on.
  ModalKeeper();
  ~ModalKeeper() override;
  ModalKeeper(const ModalKeeper&) = delete;
  ModalKeeper& operator=(const ModalKeeper&) = delete;

 signals:
  // A review has run, whether or not it brought a window back.
  void Reviewed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Runs one review once the events already waiting have been delivered,
  // however many changes asked for it meanwhile.
  void ReviewSoon();
  void Review();

  QTimer review_;  // of no interval: due as soon as the event loop is free
};

}  // namespace talvira
