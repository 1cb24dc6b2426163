// What one change costs in a field holding a long text of digits: a
// keystroke at its end, selecting it all (Ctrl+A), the focus coming into it
// by Tab (which selects it all) and by a click, and its window losing and
// regaining the foreground. Each is the process's CPU time from the
// change until the field has settled (its blink included), and the most
// resident memory seen meanwhile above what was resident before, for the
// program's field and for a plain QLineEdit with no blinking. Run on a real
// display (see bench/README.md).
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QString>
#include <QStyleHints>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "process_usage.h"
#include "ui/desktop/window_fonts.h"
#include "ui/widgets/text_field.h"

namespace {

using talvira::bench::CpuSeconds;
using talvira::bench::ResidentMiB;

// Runs the event loop for a while, noting the most memory resident.
double SpinWatchingMemory(int milliseconds) {
  double most = ResidentMiB();
  QEventLoop loop;
  QTimer end;
  end.setSingleShot(true);
  QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
  QTimer sample;
  QObject::connect(&sample, &QTimer::timeout, [&most] { most = std::max(most, ResidentMiB()); });
  sample.start(5);
  end.start(milliseconds);
  loop.exec();
  return std::max(most, ResidentMiB());
}

// Digits, as a pasted number is.
QString LongText(int megabytes) {
  return QString(qsizetype{megabytes} * 1000 * 1000, QLatin1Char('7'));
}

// A key pressed and released as a user types it: each in its own turn of
// the event loop, the release to where the press left the focus.
void Type(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(widget, &press);
  QApplication::processEvents();
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QWidget* focus = QApplication::focusWidget();
  QApplication::sendEvent(focus != nullptr ? focus : widget, &release);
}

struct Window {
  QWidget top;
  QLineEdit* field = nullptr;
  QPushButton* other = nullptr;
  QWidget elsewhere;  // a second window, to take the foreground
};

std::unique_ptr<Window> MakeWindow(bool own_field, const QString& text) {
  auto window = std::make_unique<Window>();
  window->field =
      own_field ? new talvira::TextField(QString(), &window->top) : new QLineEdit(&window->top);
  window->field->setMaxLength(std::numeric_limits<int>::max());
  window->field->setText(text);
  window->field->setGeometry(10, 10, 73, 21);
  window->other = new QPushButton(QStringLiteral("Aceptar"), &window->top);
  window->other->setGeometry(10, 40, 73, 24);
  window->top.resize(120, 80);
  window->elsewhere.resize(60, 40);
  window->elsewhere.move(400, 400);
  window->top.show();
  window->top.activateWindow();
  window->field->setFocus();
  return window;
}

struct Change {
  const char* name;
  std::function<void(Window&)> prepare;
  std::function<void(Window&)> act;
};

struct Cost {
  double cpu = 0.0;
  double memory = 0.0;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
  QApplication::setFont(talvira::WindowFont());
  const int flash_time = QApplication::styleHints()->cursorFlashTime();

  const std::vector<Change> changes = {
      {"keystroke", [](Window& w) { w.field->end(false); },
       [](Window& w) { Type(w.field, Qt::Key_7, Qt::NoModifier, QStringLiteral("7")); }},
      {"selection", [](Window& w) { w.field->deselect(); },
       [](Window& w) { Type(w.field, Qt::Key_A, Qt::ControlModifier, QString()); }},
      {"Tab in", [](Window& w) { w.other->setFocus(); },
       [](Window& w) {
         // From the button, the last in the tab order: on to the first.
         Type(w.other, Qt::Key_Tab, Qt::NoModifier, QString());
       }},
      {"click in", [](Window& w) { w.other->setFocus(); },
       [](Window& w) {
         // A press the window system sends gives the focus to the widget
         // under it before the press reaches it; one sent from here does
         // not, so the focus is given as QApplication gives it.
         w.field->setFocus(Qt::MouseFocusReason);
         const QPoint at(w.field->width() / 2, w.field->height() / 2);
         QMouseEvent press(QEvent::MouseButtonPress, at, w.field->mapToGlobal(at), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(w.field, &press);
         QApplication::processEvents();
         QMouseEvent release(QEvent::MouseButtonRelease, at, w.field->mapToGlobal(at),
                             Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
         QApplication::sendEvent(w.field, &release);
       }},
      {"deactivation", [](Window& w) { w.field->setFocus(); },
       [](Window& w) {
         w.elsewhere.show();
         w.elsewhere.activateWindow();
       }},
      {"activation",
       [](Window& w) {
         w.elsewhere.show();
         w.elsewhere.activateWindow();
       },
       [](Window& w) { w.top.activateWindow(); }},
  };

  std::printf("%-13s %4s  %12s %12s %7s  %10s %10s\n", "change", "MB", "field CPU s", "QLineEdit s",
              "ratio", "field +MiB", "plain +MiB");
  std::vector<int> sizes = {1, 10};
  if (argc > 2) {
    sizes = {std::atoi(argv[2])};
  }
  // A third argument measures the change of that name alone.
  const std::string only = argc > 3 ? argv[3] : "";
  for (const int megabytes : sizes) {
    const QString text = LongText(megabytes);
    // Long enough for the change, its painting and the blink's first turns.
    const int settle_ms = megabytes < 10 ? 2500 : 10000;
    for (const Change& change : changes) {
      if (!only.empty() && only != change.name) {
        continue;
      }
      std::vector<double> cpu[2];
      std::vector<double> memory[2];
      for (int round = 0; round < rounds; ++round) {
        // The two in turn, the order swapped every round.
        for (const int pick : {round % 2, 1 - round % 2}) {
          const bool own = pick == 0;
          QApplication::styleHints()->setCursorFlashTime(own ? flash_time : 0);
          auto window = MakeWindow(own, text);
          SpinWatchingMemory(settle_ms);
          change.prepare(*window);
          SpinWatchingMemory(settle_ms);
          const double memory_before = ResidentMiB();
          const double cpu_before = CpuSeconds();
          change.act(*window);
          const double most = SpinWatchingMemory(settle_ms);
          cpu[pick].push_back(CpuSeconds() - cpu_before);
          memory[pick].push_back(most - memory_before);
        }
      }
      const double field = Median(cpu[0]);
      const double plain = Median(cpu[1]);
      std::printf("%-13s %4d  %12.3f %12.3f %7.3f  %10.1f %10.1f\n", change.name, megabytes, field,
                  plain, field / plain, Median(memory[0]), Median(memory[1]));
      std::fflush(stdout);
    }
  }
  QApplication::styleHints()->setCursorFlashTime(flash_time);
  return 0;
}
