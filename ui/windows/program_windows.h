// The program's three windows, made together and reachable as Form1, Form2
// and Form3 for exactly as long as they live: the main window's menu opens
// the About box and the Help window through those names.
#pragma once

#include <memory>

class TForm1;
class TForm2;
class TForm3;

namespace talvira {

class ProgramWindows {
 public:
  // Makes TForm1, TForm2 and TForm3, none of them shown yet, and sets the
  // three names. Only one set may live at a time.
  ProgramWindows();
  // Clears the three names before the windows go, so that nothing reaches
  // a window being destroyed.
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  [[nodiscard]] TForm1& MainWindow() const { return *main_window_; }
  [[nodiscard]] TForm2& AboutBox() const { return *about_box_; }
  [[nodiscard]] TForm3& HelpWindow() const { return *help_window_; }

 private:
  std::unique_ptr<TForm1> main_window_;
  std::unique_ptr<TForm2> about_box_;
  std::unique_ptr<TForm3> help_window_;
};

}  // namespace talvira
