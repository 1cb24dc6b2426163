// The program at rest on Windows, as a user leaves it: the whole program
// (RunProgram, with the style Qt picks there by default unless a -style is
// given), "Valor" clicked into and 1,000,000 digits pasted over its "0" (as
// a paste puts them), the caret blinking. Windows' default style marks each
// painting of a line edit with a dynamic property; the number of those
// marks at rest is printed beside the figure. From inside the program's own event loop
// it reads the process's processor time over 40 ticks of the caret's blink
// and fails above 0.5 % of one core. What it measures is a cost at rest, so
// a busy machine stretches the interval, not the processor time in it.
#include <windows.h>

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "app/program.h"
#include "testing/ui/event_counter.h"
#include "ui/widgets/line_control.h"
#include "ui/windows/Unit1.h"

namespace {

constexpr int kDigits = 1000 * 1000;
constexpr int kTicks = 40;
constexpr double kMostShareOfACore = 0.005;
// Only a guard against a blink that has stopped: the ticks end the wait.
constexpr int kGiveUpMs = 5 * 60 * 1000;

double CpuSeconds() {
  FILETIME creation{};
  FILETIME exit{};
  FILETIME kernel{};
  FILETIME user{};
  GetProcessTimes(GetCurrentProcess(), &creation, &exit, &kernel, &user);
  const auto seconds = [](const FILETIME& time) {
    ULARGE_INTEGER value{};
    value.LowPart = time.dwLowDateTime;
    value.HighPart = time.dwHighDateTime;
    return static_cast<double>(value.QuadPart) * 1e-7;
  };
  return seconds(kernel) + seconds(user);
}

double WallSeconds() {
  LARGE_INTEGER now{};
  LARGE_INTEGER frequency{};
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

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
  std::printf("style: %s\n", qPrintable(QApplication::style()->name()));
  TForm1* form = MainWindow();
  if (form == nullptr || !QTest::qWaitForWindowActive(form)) {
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
  const double cpu_before = CpuSeconds();
  const double wall_before = WallSeconds();
  const bool ticked = WaitForTicks(control, kTicks);
  const double cpu = CpuSeconds() - cpu_before;
  const double wall = WallSeconds() - wall_before;
  const double share = cpu / wall;
  std::printf(
      "%d blink ticks in %.2f s: %.3f s of processor time, %.3f %% of one core"
      " (at most %.1f %%); %d property changes on the field\n",
      kTicks, wall, cpu, 100.0 * share, 100.0 * kMostShareOfACore, properties.Count());
  if (!ticked) {
    std::printf("FAIL: the caret stopped blinking\n");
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
  const int exit_status = talvira::RunProgram(argc, argv, [&status] {
    QTimer::singleShot(0, [&status] {
      status = AtRest();
      QApplication::exit(0);
    });
  });
  std::fflush(stdout);
  return exit_status != 0 ? exit_status : status;
}
