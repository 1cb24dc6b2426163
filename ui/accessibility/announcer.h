// Has a screen reader speak a short text for a window, with nothing shown
// on the screen and the focus left where it is: how a result that lands in
// a field the user is not in reaches a blind user.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

class QEvent;
class QWidget;

namespace talvira {

class Announcer : public QObject {
 public:
  // Speaks for `window`, a top-level window that outlives the announcer.
  explicit Announcer(QWidget& window);
  ~Announcer() override;
  Announcer(const Announcer&) = delete;
  Announcer& operator=(const Announcer&) = delete;

  // Speaks `text` now while the window is active. While another window is
  // active, as right after a modal dialog has handed the activation back,
  // the text waits until the window is active again: the screen reader
  // reads the window and its focused control on activation and would cut it
  // off. A newer text replaces one still waiting, even one about to go out:
  // the user hears what is true now, and two texts never out of order.
  //   active window, "Resultado: 5"             -> "Resultado: 5" at once
  //   inactive, "A" then "B", then activated     -> "B" alone
  void Announce(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Voice;

  void SpeakWaiting();

  QWidget& window_;
  std::unique_ptr<Voice> voice_;
  std::optional<QString> waiting_;
  // Speaks the waiting text once the activation's own events have gone out.
  QTimer after_activation_;
};

}  // namespace talvira
