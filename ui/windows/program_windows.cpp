/*
 * Builds the main window first, because both dialogs take it as their parent, then publishes the
 * three global names and gives the main window its dialogs.
 */
#include "ui/windows/program_windows.h"

#include <cassert>

#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"

namespace talvira {

ProgramWindows::ProgramWindows(FaultReporter& faults)
    : main_window_(std::make_unique<TForm1>(faults)),
      about_box_(std::make_unique<TForm2>(main_window_.get())),
      help_window_(std::make_unique<TForm3>(main_window_.get())) {
  // Checked before the assignments, which would otherwise overwrite the names of a set still
  // alive.
  assert(Form1 == nullptr && Form2 == nullptr && Form3 == nullptr);
  Form1 = main_window_.get();
  Form2 = about_box_.get();
  Form3 = help_window_.get();
  main_window_->SetDialogs(*about_box_, *help_window_);
}

ProgramWindows::~ProgramWindows() {
  Form3 = nullptr;
  Form2 = nullptr;
  Form1 = nullptr;
}

}  // namespace talvira
