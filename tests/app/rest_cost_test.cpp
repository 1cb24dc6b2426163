// The program at rest, as a user leaves it: the whole program (RunProgram,
// on the platform and with the style Qt picks unless told otherwise),
// "Valor" clicked into and 1,000,000 digits pasted over its "0" (as a paste
// puts them), the caret blinking. From inside the program's own event loop
// it reads the process's processor time over 40 ticks of the caret's blink
// and fails above 0.5 % of one core, or when the field did not repaint its
// caret at the ticks (a window without the keyboard's focus blinks nothing
// and costs nothing). Windows' default style marks each painting of a line
// edit with a dynamic property; the number of those marks at rest is
// printed beside the figure. What it measures is a cost at rest, so a busy
// machine stretches the interval, not the processor time in it.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "app/program.h"
#include "testing/ui/event_counter.h"
#include "testing/ui/process_time.h"
#include "ui/widgets/line_control.h"
#include "ui/windows/Unit1.h"

namespace {

constexpr int kDigits = 1000 * 1000;
constexpr int kTicks = 40;
constexpr double kMostShareOfACore = 0.005;
// Only a guard against a blink that has stopped: the ticks end the wait.
constexpr int kGiveUpMs = 5 * 60 * 1000;

// Ends `loop` at the `count`th timer event of the line control (at rest its
// one timer is the blink).
class TickCount : public QObject {
 public:
  TickCount(QObject* control, int count, QEventLoop* loop) : count_(count), loop_(loop) {
    control->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Timer && --count_ == 0) {
      loop_->quit();
    }
    return false;
  }

 private:
  int count_;
  QEventLoop* loop_;
};

bool WaitForTicks(QObject* control, int count) {
  QEventLoop loop;
  const TickCount ticks(control, count, &loop);
  QTimer give_up;
  give_up.setSingleShot(true);
  bool gave_up = false;
  QObject::connect(&give_up, &QTimer::timeout, &loop, [&] {
    gave_up = true;
    loop.quit();
  });
  give_up.start(kGiveUpMs);
  loop.exec();
  return !gave_up;
}

TForm1* MainWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* form = qobject_cast<TForm1*>(widget)) {
      return form;
    }
  }
  return nullptr;
}

// 0 when the field stayed within its share, 1 otherwise.
int AtRest() {
  std::printf("platform: %s, style: %s\n", qPrintable(QGuiApplication::platformName()),
              qPrintable(QApplication::style()->name()));
  TForm1* form = MainWindow();
  // Active: the window system gave it the keyboard (on Wayland Qt has no
  // way to ask for that, and waits for the compositor's word).
  if (form == nullptr || !QTest::qWaitFor([form] { return form->isActiveWindow(); })) {
    std::printf("FAIL: the main window did not come up active\n");
    return 1;
  }
  QLineEdit* field = form->Edit1;
  // The user clicks into the field, and once its caret blinks pastes over
  // its "0".
  field->setFocus(Qt::MouseFocusReason);
  QObject* control = talvira::LineControlOf(*field);
  if (control == nullptr || !QTest::qWaitFor([field] { return field->hasFocus(); }) ||
      !WaitForTicks(control, 4)) {
    std::printf("FAIL: Valor did not take the focus, or its caret does not blink\n");
    return 1;
  }
  field->selectAll();
  field->insert(QString(kDigits, QLatin1Char('7')));
  // The paste's painting and the blink's first turns.
  if (field->text().size() != kDigits || !WaitForTicks(control, 4)) {
    std::printf("FAIL: Valor did not take the digits, or its caret stopped blinking\n");
    return 1;
  }
  const talvira::testing::EventCounter properties(field, QEvent::DynamicPropertyChange);
  const talvira::testing::EventCounter paints(field, QEvent::Paint);
  const double cpu_before = talvira::testing::ProcessorSeconds();
  QElapsedTimer wall;
  wall.start();
  const bool ticked = WaitForTicks(control, kTicks);
  const double cpu = talvira::testing::ProcessorSeconds() - cpu_before;
  const double seconds = static_cast<double>(wall.nsecsElapsed()) * 1e-9;
  const double share = cpu / seconds;
  std::printf(
      "%d blink ticks in %.2f s: %.3f s of processor time, %.3f %% of one core"
      " (at most %.1f %%); %d paintings and %d property changes on the field\n",
      kTicks, seconds, cpu, 100.0 * share, 100.0 * kMostShareOfACore, paints.Count(),
      properties.Count());
  if (!ticked) {
    std::printf("FAIL: the caret stopped blinking\n");
    return 1;
  }
  // Each tick turns the caret over, and the field repaints it.
  if (!field->hasFocus() || paints.Count() < kTicks / 2) {
    std::printf("FAIL: Valor lost the focus, or its caret was not repainted at the ticks\n");
    return 1;
  }
  if (share > kMostShareOfACore) {
    std::printf("FAIL: the field is not quiet at rest\n");
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  int status = 1;
  // Started once the application object exists; its time out comes once
  // the event loop runs, the main window shown.
  QTimer at_rest;
  at_rest.setSingleShot(true);
  QObject::connect(&at_rest, &QTimer::timeout, [&status] {
    status = AtRest();
    QApplication::exit(0);
  });
  const int exit_status = talvira::RunProgram(argc, argv, [&at_rest] { at_rest.start(0); });
  std::fflush(stdout);
  return exit_status != 0 ? exit_status : status;
}
