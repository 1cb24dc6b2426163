// The program's windows made afresh for one test, with the main window shown
// and active and every fault of a command recorded instead of shown: what
// the window tests start from.
#pragma once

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

}  // namespace talvira::testing
