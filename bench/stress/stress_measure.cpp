// Measurements of the main window under load, printed rather than asserted:
// the resident memory after each block of ten thousand commands through the
// main window (offscreen), and the time number reading takes per byte as
// texts grow from a kilobyte to a megabyte (a constant figure means linear
// time). bench/stress/run builds and starts it.
//
//   talvira_stress_measure [blocks]     (default 10)
#include <QTest>
#include <QtGlobal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/application.h"
#include "app/fault_report.h"
#include "core/faults.h"
#include "core/number_text.h"
#include "testing/ui/command_stress.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/program_windows.h"

namespace {

using talvira::testing::CommandStress;
using talvira::testing::EveryAnswerInTurn;
using talvira::testing::ModalHook;

constexpr int kCommandsPerBlock = 10'000;
constexpr int kDefaultBlocks = 10;

long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) {
      return std::strtol(line.c_str() + 6, nullptr, 10);
    }
  }
  return -1;
}

// Nanoseconds per byte to read (and refuse) a text of `size` digits, over enough
// repetitions to fill a fifth of a second.
double ReadingNanosecondsPerByte(std::size_t size) {
  const std::string digits(size, '7');
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  long repetitions = 0;
  while (Clock::now() - start < std::chrono::milliseconds(200)) {
    try {
      (void)talvira::ReadNumber(digits, talvira::NumberFormat());
    } catch (const talvira::EOverflow&) {
      // A kilobyte of digits still fits the extended range, not a double.
    } catch (const talvira::EConvertError&) {
      // From about 4933 digits on the text leaves the extended range.
    }
    ++repetitions;
  }
  const std::chrono::duration<double, std::nano> spent = Clock::now() - start;
  return spent.count() / static_cast<double>(repetitions) / static_cast<double>(size);
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The program's own application object and fault report, which the
  // commands' faults reach.
  talvira::Application application(argc, argv);
  const int blocks = argc >= 2 ? std::atoi(argv[1]) : kDefaultBlocks;
  ModalHook hook(EveryAnswerInTurn());
  talvira::DefaultFaultReporter faults;
  const talvira::ProgramWindows windows(faults);
  TForm1& form = windows.MainWindow();
  form.show();
  if (!QTest::qWaitForWindowActive(&form)) {
    std::fprintf(stderr, "measure: the main window never became active\n");
    return 1;
  }
  CommandStress stress(form, hook);

  std::printf("resident memory before any command: %ld kB\n", ResidentKilobytes());
  // The first block warms up what Qt allocates once (fonts, styles, caches).
  QString failure = stress.RunMany(kCommandsPerBlock);
  const long warmed = ResidentKilobytes();
  std::printf("after a warm-up block of %d commands: %ld kB\n", kCommandsPerBlock, warmed);
  long last = warmed;
  for (int block = 1; block <= blocks && failure.isEmpty(); ++block) {
    const auto start = std::chrono::steady_clock::now();
    failure = stress.RunMany(kCommandsPerBlock);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    last = ResidentKilobytes();
    std::printf("after block %d: %ld kB (%.0f commands/s)\n", block, last,
                kCommandsPerBlock / spent.count());
  }
  std::printf("growth over %d blocks after the warm-up: %ld kB\n", blocks, last - warmed);

  for (const std::size_t size :
       {std::size_t{1} << 10, std::size_t{1} << 14, std::size_t{1} << 17, std::size_t{1} << 20}) {
    std::printf("reading a text of %zu digits: %.2f ns per byte\n", size,
                ReadingNanosecondsPerByte(size));
  }
  if (!failure.isEmpty()) {
    std::fprintf(stderr, "measure: %s\n", qPrintable(failure));
    return 1;
  }
  return 0;
}
