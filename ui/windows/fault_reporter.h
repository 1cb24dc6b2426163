// Where a fault that leaves a command goes: the program's default fault
// report, which the top of the program provides. The main window catches a
// command's fault where the command runs and hands it over here, so that no
// exception unwinds through Qt's own frames.
#pragma once

#include <exception>

class QWidget;

namespace talvira {

class FaultReporter {
 public:
  virtual ~FaultReporter() = default;

  // Shows `fault` to the user in a modal box of `owner` (the window whose
  // command it left; null while none is up) and returns once the user has
  // dismissed it. Never throws: a fault while reporting a fault has nowhere
  // left to go.
  virtual void Report(QWidget* owner, const std::exception_ptr& fault) noexcept = 0;

 protected:
  FaultReporter() = default;
  FaultReporter(const FaultReporter&) = default;
  FaultReporter& operator=(const FaultReporter&) = default;
};

}  // namespace talvira
