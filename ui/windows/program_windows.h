// The program's three windows, made together. Each is handed what it needs:
// the main window its About box and Help window. They also carry their
// designed names Form1, Form2 and Form3 for exactly as long as they live,
// though nothing of the program reaches them that way.
#pragma once

#include <memory>

#include "ui/desktop/modal_keeper.h"

class TForm1;
class TForm2;
class TForm3;

namespace talvira {

class FaultReporter;

class ProgramWindows {
 public:
  // Makes TForm1, TForm2 and TForm3, none of them shown yet, hands the main
  // window its two dialogs and sets the three names. Only one set may live at a time. The About box
  // and the Help window are boxes of the main window: Qt makes them transient for it, so that the
  // window manager keeps them above it and minimises and restores them with it. A fault that leaves
  // a command of the main window goes to `faults`, which outlives the windows.
  explicit ProgramWindows(FaultReporter& faults);
  // Clears the three names before the windows go, so that nothing reaches
  // a window being destroyed.
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  [[nodiscard]] TForm1& MainWindow() const { return *main_window_; }
  [[nodiscard]] TForm2& AboutBox() const { return *about_box_; }
  [[nodiscard]] TForm3& HelpWindow() const { return *help_window_; }

 private:
  // Keeps the windows' modal boxes within reach while the windows live.
  ModalKeeper modal_keeper_;
  std::unique_ptr<TForm1> main_window_;
  // Children of the main window, destroyed before it (members go in the
  // reverse order of their declaration), so that it never deletes them.
  std::unique_ptr<TForm2> about_box_;
  std::unique_ptr<TForm3> help_window_;
};

}  // namespace talvira
