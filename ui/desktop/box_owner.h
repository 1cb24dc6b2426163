// The program's boxes (the About box, the Help window, the fault report)
// are owned by no widget, yet they belong to the main window: on X, a window
// without an owner would be transient for Qt's hidden group leader, and the
// window manager would leave it on the screen when the user minimises the
// main window, over nothing.
#pragma once

class QWidget;

namespace talvira {

// Makes `box` transient for the program's main window (the shown top-level
// QMainWindow), so that the window manager minimises and restores it with
// that window and keeps it above it. A box with a parent widget is already
// owned, and one shown while no main window is up keeps Qt's choice.
void OwnByMainWindow(QWidget& box);

}  // namespace talvira
