// The program's windows made afresh for one test, with the main window shown
// and active and every fault of a command recorded instead of shown: what
// the window tests start from.
#pragma once

#include <QApplication>
#include <QObject>
#include <QTest>
#include <memory>

#include "testing/ui/fault_recorder.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/program_windows.h"

namespace talvira::testing {

class ShownProgram {
 public:
  // Makes the windows and shows the main window; true once it is active.
  [[nodiscard]] bool Start() {
    windows_ = std::make_unique<ProgramWindows>(faults_);
    windows_->MainWindow().show();
    return QTest::qWaitForWindowActive(&windows_->MainWindow());
  }

  // Destroys the windows and forgets the faults recorded.
  void Stop() {
    windows_.reset();
    faults_.reported.clear();
  }

  ProgramWindows& Windows() { return *windows_; }
  TForm1& MainWindow() { return windows_->MainWindow(); }
  FaultRecorder& Faults() { return faults_; }

 private:
  FaultRecorder faults_;
  std::unique_ptr<ProgramWindows> windows_;
};

// The base of a window test class: each of its tests starts from the shown
// program, reaches the main window as form_, and fails when a window outlives
// the program's windows. A class with more to do around each test calls
// these from its own init() and cleanup().
class ShownProgramTest : public QObject {
  Q_OBJECT

 protected slots:
  void init() {
    QVERIFY(program_.Start());
    form_ = &program_.MainWindow();
  }

  void cleanup() {
    form_ = nullptr;
    program_.Stop();
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window outlived the program's windows");
  }

 protected:  // NOLINT(readability-redundant-access-specifiers): ends the slots for moc
  ShownProgram program_;
  TForm1* form_ = nullptr;
};

}  // namespace talvira::testing
