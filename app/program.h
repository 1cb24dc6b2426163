// The whole program from the entry point on: start-up, the event loop and
// shutdown. main() is no more than a call to RunProgram.
#pragma once

#include <functional>

class TForm1;

namespace talvira {

class Application;

// Gives `main_window` the application's number format now and again after
// every refresh, for as long as the window lives.
void KeepNumberFormat(const Application& application, TForm1& main_window);

// Opens the display, makes the application object, creates the three
// windows and runs the event loop; returns the exit status. `before_windows`,
// when given, runs once the application object exists and before any
// window does (the screenshots set a theme's palette there).
int RunProgram(int argc, char* argv[], const std::function<void()>& before_windows = {});

}  // namespace talvira
