// What a window costs while it only sits there with a long text in a field
// and the caret blinking in it: CPU over a stretch of seconds, and resident
// memory before and after that stretch. Each of the main window's four
// fields in turn, at 1 MB and 10 MB, and the same texts in a QLineEdit as Qt
// ships it, for comparison. Run on a real display (see bench/README.md).
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QString>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/fault_report.h"
#include "process_usage.h"
#include "ui/desktop/window_fonts.h"
#include "ui/windows/Unit1.h"

namespace {

using talvira::bench::CpuSeconds;
using talvira::bench::ResidentMiB;

void Spin(int milliseconds) {
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  timer.start(milliseconds);
  loop.exec();
}

// The text the fault was found with: spaces, then a digit.
QString LongText(int megabytes) {
  return QString(megabytes * 1000 * 1000 - 1, QLatin1Char(' ')) + QLatin1Char('5');
}

struct Row {
  std::string field;
  int megabytes;
  // Shows the window, writes the text and gives the field the focus;
  // returns the field, or nothing when it could not get the focus.
  std::function<QWidget*(const QString&)> set_up;
};

bool Measure(const Row& row, int seconds) {
  QWidget* field = row.set_up(LongText(row.megabytes));
  // The first painting, the blink's first turns and the window manager's
  // answers: a 10 MB text takes QLineEdit seconds to lay out and paint.
  Spin(row.megabytes < 10 ? 2000 : 10000);
  if (field == nullptr || !field->hasFocus()) {
    std::printf("%-22s %4d MB  the field did not get the focus\n", row.field.c_str(),
                row.megabytes);
    return false;
  }
  const double memory_before = ResidentMiB();
  const double cpu_before = CpuSeconds();
  QElapsedTimer wall;
  wall.start();
  Spin(seconds * 1000);
  const double cpu = CpuSeconds() - cpu_before;
  const double elapsed = static_cast<double>(wall.elapsed()) / 1000.0;
  std::printf("%-22s %4d MB  CPU %6.2f %% of one core over %4.1f s  memory %7.1f -> %7.1f MiB\n",
              row.field.c_str(), row.megabytes, 100.0 * cpu / elapsed, elapsed, memory_before,
              ResidentMiB());
  std::fflush(stdout);
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
  QApplication::setFont(talvira::WindowFont());

  talvira::DefaultFaultReporter faults;
  std::unique_ptr<TForm1> form;
  std::unique_ptr<QLineEdit> plain;
  const auto in_form = [&form, &faults](auto pick) {
    return [&form, &faults, pick](const QString& text) -> QWidget* {
      form = std::make_unique<TForm1>(faults);
      form->show();
      form->activateWindow();
      QLineEdit* edit = pick(*form);
      edit->setText(text);
      edit->setFocus();
      return edit;
    };
  };
  const auto plain_field = [&plain, &form](const QString& text) -> QWidget* {
    form.reset();
    plain = std::make_unique<QLineEdit>();
    plain->setMaxLength(std::numeric_limits<int>::max());
    plain->setText(text);
    plain->resize(73, 21);
    plain->show();
    plain->activateWindow();
    plain->setFocus();
    return plain.get();
  };
  std::vector<Row> rows;
  for (const int megabytes : {1, 10}) {
    rows.push_back({"QLineEdit", megabytes, plain_field});
    rows.push_back(
        {"ComboBox1", megabytes, in_form([](TForm1& f) { return f.ComboBox1->lineEdit(); })});
    rows.push_back(
        {"ComboBox2", megabytes, in_form([](TForm1& f) { return f.ComboBox2->lineEdit(); })});
    rows.push_back({"Edit1", megabytes, in_form([](TForm1& f) { return f.Edit1; })});
    rows.push_back({"Edit2", megabytes, in_form([](TForm1& f) { return f.Edit2; })});
  }
  bool all = true;
  for (const Row& row : rows) {
    all = Measure(row, seconds) && all;
    plain.reset();
    form.reset();
  }
  return all ? 0 : 1;
}
