// The program's four kinds of modal box minimised by a real window manager
// (openbox in a virtual X server with a session bus; scripts/with-window-manager
// starts them). Each box must come back once the user turns to the main
// window, as a taskbar entry does, and once it is closed the main window must
// take input again.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstddef>
#include <memory>

#include "app/application.h"
#include "app/fault_report.h"
#include "testing/ui/try_verify.h"
#include "testing/ui/window_event_log.h"
#include "testing/ui/window_manager_support.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/error_dialog.h"
#include "ui/windows/program_windows.h"

namespace talvira::testing {
enum class ModalBox { kAboutBox, kHelpWindow, kErrorDialog, kFaultReport };
}  // namespace talvira::testing
Q_DECLARE_METATYPE(talvira::testing::ModalBox)

using talvira::testing::ModalBox;

using talvira::testing::AskWindowManager;
using talvira::testing::kWindowManagerWait;
using talvira::testing::WindowEventLog;

namespace {

WindowEventLog& TheLog() {
  static WindowEventLog log;
  return log;
}

// Returns once the box has been closed.
void Open(ModalBox box, const talvira::ProgramWindows& windows) {
  switch (box) {
    case ModalBox::kAboutBox:
      windows.AboutBox().ShowModal();
      return;
    case ModalBox::kHelpWindow:
      windows.HelpWindow().ShowModal();
      return;
    case ModalBox::kErrorDialog:
      talvira::ShowErrorDialog(&windows.MainWindow(),
                               QStringLiteral("Valor introducido no válido"));
      return;
    case ModalBox::kFaultReport:
      talvira::ShowFaultReport("Floating point overflow");
      return;
  }
}

bool IsOnScreenAndActive(const QWidget& window) {
  // The activation itself: Qt counts a box as active while the window it is
  // transient for is.
  return !window.isMinimized() && window.windowHandle()->isExposed() &&
         QApplication::activeWindow() == &window;
}

}  // namespace

class TestModalKeeperUnderWindowManager : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();

  void minimisedBoxComesBack_data();
  void minimisedBoxComesBack();

 private:  // NOLINT(readability-redundant-access-specifiers): ends the slots for moc
  void WhileTheBoxIsOpen();
  void MinimiseTheBoxAndTurnToTheMainWindow(TForm1& main_window);
  static void MainWindowTakesInput(TForm1& main_window);

  talvira::DefaultFaultReporter faults_;
  std::unique_ptr<talvira::ProgramWindows> windows_;
  QTimer box_open_;  // fires once the box's own event loop runs
};

void TestModalKeeperUnderWindowManager::initTestCase() {
  if (!talvira::testing::OnX11()) {
    QSKIP("needs X and a window manager: run it through scripts/with-window-manager");
  }
  box_open_.setSingleShot(true);
  box_open_.setInterval(0);
  connect(&box_open_, &QTimer::timeout, this,
          &TestModalKeeperUnderWindowManager::WhileTheBoxIsOpen);
  windows_ = talvira::testing::ShowTheMainWindow(faults_);
  QVERIFY(QTest::qWaitForWindowActive(&windows_->MainWindow(), kWindowManagerWait));
}

void TestModalKeeperUnderWindowManager::cleanupTestCase() {
  windows_.reset();
}

void TestModalKeeperUnderWindowManager::minimisedBoxComesBack_data() {
  QTest::addColumn<ModalBox>("box");
  QTest::newRow("about box") << ModalBox::kAboutBox;
  QTest::newRow("help window") << ModalBox::kHelpWindow;
  // Openbox minimises an owned box together with its owner and restores
  // both: here the keeper must leave the window manager's way alone.
  QTest::newRow("error dialog, owned by the main window") << ModalBox::kErrorDialog;
  QTest::newRow("fault report, owned by no window") << ModalBox::kFaultReport;
}

void TestModalKeeperUnderWindowManager::minimisedBoxComesBack() {
  QFETCH(ModalBox, box);
  box_open_.start();
  Open(box, *windows_);
  if (QTest::currentTestFailed()) {
    return;
  }
  MainWindowTakesInput(windows_->MainWindow());
}

// Runs inside the box's own event loop. Closes the box in every case, so that
// a failure cannot leave the test waiting for it.
void TestModalKeeperUnderWindowManager::WhileTheBoxIsOpen() {
  MinimiseTheBoxAndTurnToTheMainWindow(windows_->MainWindow());
  if (QWidget* still_open = QApplication::activeModalWidget(); still_open != nullptr) {
    still_open->close();
  }
}

void TestModalKeeperUnderWindowManager::MinimiseTheBoxAndTurnToTheMainWindow(TForm1& main_window) {
  QWidget* box = nullptr;
  // Qt counts the box active before the window manager has given it the
  // focus; minimised before then, it would come back at once at Qt's own
  // request to hand the focus on, and the test would watch nothing.
  TALVIRA_TRY_VERIFY_WITH_TIMEOUT((box = QApplication::activeModalWidget()) != nullptr &&
                                      IsOnScreenAndActive(*box) && TheLog().LastFocused(*box),
                                  kWindowManagerWait);
  bool minimised = false;
  const QObject watching;
  connect(box->windowHandle(), &QWindow::windowStateChanged, &watching,
          [&minimised](Qt::WindowState state) {
            minimised = minimised || state == Qt::WindowMinimized;
          });

  const std::size_t before_minimising = TheLog().Size();
  QVERIFY(AskWindowManager("windowminimize", *box));
  TALVIRA_TRY_VERIFY2_WITH_TIMEOUT(
      minimised || TheLog().Since(before_minimising, WindowEventLog::Kind::kUnmapped, *box),
      "the window manager did not minimise the box", kWindowManagerWait);
  // Settled first: the box back with the X focus, or the whole program
  // minimised with it (both unmapped, which Qt learns from the X server
  // itself, not from a state it reads later). A request to the window
  // manager still under way would otherwise land after the box is closed.
  TALVIRA_TRY_VERIFY2_WITH_TIMEOUT(
      (IsOnScreenAndActive(*box) && TheLog().LastFocused(*box)) ||
          (!box->windowHandle()->isExposed() && !main_window.windowHandle()->isExposed()),
      "the box did not come back, nor went with the whole program", kWindowManagerWait);
  const std::size_t before = TheLog().Size();
  QVERIFY(AskWindowManager("windowactivate", main_window));
  // The focus leaves the box for the main window, and comes back to the box
  // through Qt or straight from the window manager: either way the window
  // manager has answered.
  TALVIRA_TRY_VERIFY_WITH_TIMEOUT(TheLog().Since(before, WindowEventLog::Kind::kFocusIn, *box),
                                  kWindowManagerWait);
  TALVIRA_TRY_VERIFY_WITH_TIMEOUT(IsOnScreenAndActive(*box), kWindowManagerWait);
  QCOMPARE(QApplication::activeModalWidget(), box);
}

// A press on the menu bar takes the route of the pointer's, which drops it
// while a modal box blocks the window.
void TestModalKeeperUnderWindowManager::MainWindowTakesInput(TForm1& main_window) {
  QVERIFY(QApplication::activeModalWidget() == nullptr);
  TALVIRA_TRY_VERIFY_WITH_TIMEOUT(main_window.isActiveWindow(), kWindowManagerWait);
  const QRect archivo = main_window.MainMenu1->actionGeometry(main_window.Archivo1->menuAction());
  QTest::mouseClick(main_window.windowHandle(), Qt::LeftButton, {},
                    main_window.MainMenu1->mapTo(&main_window, archivo.center()));
  TALVIRA_TRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget() == main_window.Archivo1,
                                  kWindowManagerWait);
  main_window.Archivo1->close();
  TALVIRA_TRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget() == nullptr, kWindowManagerWait);
}

int main(int argc, char* argv[]) {
  talvira::Application application(argc, argv);
  application.installNativeEventFilter(&TheLog());
  TestModalKeeperUnderWindowManager test;
  return QTest::qExec(&test, argc, argv);
}

#include "modal_keeper_wm_test.moc"
