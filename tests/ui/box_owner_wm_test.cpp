// The program's boxes belong to the main window under a real window manager
// (run by scripts/with-window-manager, once per window manager): each is
// transient for it (WM_TRANSIENT_FOR), goes down when the user minimises the
// main window and comes back when the user restores it.
#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

#include "app/application.h"
#include "app/fault_report.h"
#include "testing/ui/main_window_driver.h"
#include "testing/ui/try_verify.h"
#include "testing/ui/window_event_log.h"
#include "testing/ui/window_manager_support.h"
#include "ui/widgets/glyph_button.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/error_dialog.h"
#include "ui/windows/program_windows.h"

using talvira::testing::AskWindowManager;
using talvira::testing::kWindowManagerWait;

namespace {

using OpenBox = std::function<void(const talvira::ProgramWindows&)>;

// What the window manager reads from the box: the window it is transient
// for, 0 when it names none.
WId TransientFor(const QWidget& window) {
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.winId()),
                                        QStringLiteral("WM_TRANSIENT_FOR")});
  if (!xprop.waitForFinished(kWindowManagerWait)) {
    return 0;
  }
  const QString answer = QString::fromLatin1(xprop.readAllStandardOutput());
  const QRegularExpressionMatch id =
      QRegularExpression(QStringLiteral("window id # (0x[0-9a-f]+)")).match(answer);
  return id.hasMatch() ? id.captured(1).toULongLong(nullptr, 16) : 0;
}

bool IsOnScreen(const QWidget& window) {
  return !window.isMinimized() && window.windowHandle()->isExposed();
}

}  // namespace

class TestBoxOwnerUnderWindowManager : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();

  void boxGoesDownAndComesUpWithTheMainWindow_data();
  void boxGoesDownAndComesUpWithTheMainWindow();

 private:  // NOLINT(readability-redundant-access-specifiers): ends the slots for moc
  void WhileTheBoxIsOpen();

  talvira::testing::WindowEventLog x_events_;
  talvira::DefaultFaultReporter faults_;
  std::unique_ptr<talvira::ProgramWindows> windows_;
  QTimer box_open_;  // fires once the box's own event loop runs
};

void TestBoxOwnerUnderWindowManager::initTestCase() {
  if (!talvira::testing::OnX11()) {
    QSKIP("needs X and a window manager: run it through scripts/with-window-manager");
  }
  QCoreApplication::instance()->installNativeEventFilter(&x_events_);
  box_open_.setSingleShot(true);
  box_open_.setInterval(0);
  connect(&box_open_, &QTimer::timeout, this, &TestBoxOwnerUnderWindowManager::WhileTheBoxIsOpen);
  windows_ = talvira::testing::ShowTheMainWindow(faults_);
  QVERIFY(QTest::qWaitForWindowActive(&windows_->MainWindow(), kWindowManagerWait));
}

void TestBoxOwnerUnderWindowManager::cleanupTestCase() {
  windows_.reset();
  QCoreApplication::instance()->removeNativeEventFilter(&x_events_);
}

void TestBoxOwnerUnderWindowManager::boxGoesDownAndComesUpWithTheMainWindow_data() {
  QTest::addColumn<OpenBox>("open");
  QTest::newRow("about box") << OpenBox(
      [](const auto& windows) { windows.AboutBox().ShowModal(); });
  QTest::newRow("help window") << OpenBox(
      [](const auto& windows) { windows.HelpWindow().ShowModal(); });
  // A division by zero in mode B, reported as the program reports a fault
  // that leaves a command.
  QTest::newRow("fault report") << OpenBox([](const auto& windows) {
    talvira::testing::SetFields(windows.MainWindow(), {"1/72", "?", "10", "00"});
    talvira::testing::Click(windows.MainWindow().BitBtn1);
  });
  QTest::newRow("error dialog") << OpenBox([](const auto& windows) {
    talvira::ShowErrorDialog(&windows.MainWindow(), QStringLiteral("Valor introducido no válido"));
  });
}

void TestBoxOwnerUnderWindowManager::boxGoesDownAndComesUpWithTheMainWindow() {
  QFETCH(OpenBox, open);
  box_open_.start();
  open(*windows_);
  QVERIFY(QApplication::activeModalWidget() == nullptr);
  TForm1& main_window = windows_->MainWindow();
  TALVIRA_TRY_VERIFY_WITH_TIMEOUT(
      IsOnScreen(main_window) && QApplication::activeWindow() == &main_window, kWindowManagerWait);
}

// Runs inside the box's own event loop. Closes the box and brings the main
// window back in every case, so that a failure can neither leave the test
// waiting for the box nor spoil the next row.
void TestBoxOwnerUnderWindowManager::WhileTheBoxIsOpen() {
  TForm1& main_window = windows_->MainWindow();
  QWidget* box = nullptr;
  const auto close_box = qScopeGuard([&main_window] {
    if (QWidget* still_open = QApplication::activeModalWidget(); still_open != nullptr) {
      still_open->close();
    }
    if (!IsOnScreen(main_window)) {
      AskWindowManager("windowactivate", main_window);
    }
  });
  TALVIRA_TRY_VERIFY_WITH_TIMEOUT(
      (box = QApplication::activeModalWidget()) != nullptr && IsOnScreen(*box), kWindowManagerWait);
  // Qt counts the box active before the window manager has given it the
  // focus. The main window minimised before then would come back at once, at
  // Qt's own request to hand the focus it loses on to the box.
  TALVIRA_TRY_VERIFY2_WITH_TIMEOUT(
      QApplication::activeWindow() == box && x_events_.LastFocused(*box),
      "the box did not take the activation", kWindowManagerWait);
  const WId owner = TransientFor(*box);

  QVERIFY(AskWindowManager("windowminimize", main_window));
  TALVIRA_TRY_VERIFY2_WITH_TIMEOUT(!IsOnScreen(main_window), "the main window did not go down",
                                   kWindowManagerWait);
  TALVIRA_TRY_VERIFY2_WITH_TIMEOUT(!IsOnScreen(*box), "the box stayed on the screen",
                                   kWindowManagerWait);

  QVERIFY(AskWindowManager("windowactivate", main_window));
  TALVIRA_TRY_VERIFY_WITH_TIMEOUT(IsOnScreen(main_window), kWindowManagerWait);
  TALVIRA_TRY_VERIFY2_WITH_TIMEOUT(IsOnScreen(*box) && QApplication::activeWindow() == box,
                                   "the box did not come back over the main window",
                                   kWindowManagerWait);
  QCOMPARE(owner, main_window.winId());
}

int main(int argc, char* argv[]) {
  talvira::Application application(argc, argv);
  TestBoxOwnerUnderWindowManager test;
  return QTest::qExec(&test, argc, argv);
}

#include "box_owner_wm_test.moc"
