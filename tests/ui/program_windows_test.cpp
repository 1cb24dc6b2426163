// The program's windows together (offscreen): the boxes of the main window,
// their first places with an owner, the fault of a command handed to the
// fault report where the command runs, and the modal keeper they bring.
#include "ui/windows/program_windows.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

#include "testing/ui/main_window_driver.h"
#include "testing/ui/modal_hook.h"
#include "testing/ui/shown_program.h"
#include "testing/ui/try_verify.h"
#include "ui/desktop/modal_keeper.h"
#include "ui/widgets/glyph_button.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"

using talvira::testing::Click;
using talvira::testing::Fields;
using talvira::testing::ModalHook;
using talvira::testing::SetFields;

namespace {

// Opens one of the main window's boxes as the user does, through the menu
// entry or the button, and returns once it has been answered.
using OpenBox = std::function<void(TForm1&)>;

void Trigger(QAction* entry) {
  entry->trigger();
  QCoreApplication::processEvents();
}

}  // namespace

Q_DECLARE_METATYPE(OpenBox)

class ProgramWindowsTest : public talvira::testing::ShownProgramTest {
  Q_OBJECT

 private slots:
  void initTestCase() { QLocale::setDefault(QLocale::c()); }

  // Each is transient for the main window, which the window manager then
  // keeps it above and minimises and restores it with.
  void boxesBelongToTheMainWindow_data() {
    QTest::addColumn<OpenBox>("open");
    QTest::addColumn<QString>("kind");
    QTest::newRow("About box") << OpenBox([](TForm1& form) { Trigger(form.Acercade1); })
                               << "TForm2";
    QTest::newRow("Help window") << OpenBox([](TForm1& form) { Trigger(form.AyudadelTalvira1); })
                                 << "TForm3";
    QTest::newRow("error dialog") << OpenBox([](TForm1& form) {
      SetFields(form, {"1/72", "1/144", "abc", "0"});
      Click(form.BitBtn1);
    }) << "QMessageBox";
  }

  void boxesBelongToTheMainWindow() {
    QFETCH(OpenBox, open);
    QFETCH(QString, kind);
    ModalHook hook;
    open(*form_);
    QCOMPARE(hook.shown().size(), 1);
    QCOMPARE(hook.shown()[0].kind, kind);
    QVERIFY(hook.shown()[0].transient_for != nullptr);
    QCOMPARE(hook.shown()[0].transient_for, form_->windowHandle());
  }

  // A dialog with an owner would be centred over it; these keep the places
  // of their own, wherever the main window stands.
  void boxesKeepTheirFirstPlaces_data() {
    QTest::addColumn<OpenBox>("open");
    QTest::addColumn<bool>("centred");  // else at 19, 168 on the screen
    QTest::newRow("About box centred on the desktop")
        << OpenBox([](TForm1& form) { Trigger(form.Acercade1); }) << true;
    QTest::newRow("Help window at its screen place")
        << OpenBox([](TForm1& form) { Trigger(form.AyudadelTalvira1); }) << false;
  }

  void boxesKeepTheirFirstPlaces() {
    QFETCH(OpenBox, open);
    QFETCH(bool, centred);
    form_->move(300, 250);
    ModalHook hook;
    open(*form_);
    QCOMPARE(hook.shown().size(), 1);
    const QRect frame = hook.shown()[0].frame;
    QPoint expected(19, 168);
    if (centred) {
      const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
      expected = desktop.topLeft() + QPoint(std::max(0, (desktop.width() - frame.width()) / 2),
                                            std::max(0, (desktop.height() - frame.height()) / 2));
    }
    QCOMPARE(frame.topLeft(), expected);
  }

  // This test has none of the program's guards: an exception that left the
  // handler would unwind through Qt's event loop into QTest, which fails on
  // it. The command ends at its fault and the window goes on working.
  void commandFaultGoesToTheFaultReport_data() {
    QTest::addColumn<bool>("viaMenu");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("message");
    QTest::newRow("division by zero, button")
        << false << QStringList{"1/72", "?", "10", "00"} << "Floating point division by zero";
    QTest::newRow("division by zero, menu")
        << true << QStringList{"1/72", "?", "10", "00"} << "Floating point division by zero";
    QTest::newRow("overflow, button")
        << false << QStringList{"1/72", "1/144", "1E500", "0"} << "Floating point overflow";
  }

  void commandFaultGoesToTheFaultReport() {
    QFETCH(bool, viaMenu);
    QFETCH(QStringList, fields);
    QFETCH(QString, message);
    SetFields(*form_, fields);
    ModalHook hook;
    if (viaMenu) {
      Trigger(form_->Calcular1);
    } else {
      Click(form_->BitBtn1);
    }
    QCOMPARE(program_.Faults().reported.size(), 1);
    QCOMPARE(program_.Faults().reported[0].message, message);
    QCOMPARE(program_.Faults().reported[0].owner, form_);
    QCOMPARE(Fields(*form_), fields);
    QVERIFY(hook.shown().isEmpty());

    SetFields(*form_, {"1/72", "1/144", "10", "0"});
    Click(form_->BitBtn1);
    QCOMPARE(form_->Edit2->text(), QStringLiteral("5"));
    QCOMPARE(program_.Faults().reported.size(), 1);
  }

  // The set brings its own keeper: an About box minimised by itself comes
  // back while the main window stays on the screen.
  void minimisedBoxComesBack() {
    bool reached = false;
    bool minimised_after = true;
    // Runs inside the box's own loop; the box is closed in any case.
    QTimer box_open;
    box_open.setSingleShot(true);
    connect(&box_open, &QTimer::timeout, this, [this, &reached, &minimised_after] {
      TForm2& box = program_.Windows().AboutBox();
      const auto close = qScopeGuard([&box] { box.close(); });
      reached = box.isVisible();
      box.showMinimized();
      form_->activateWindow();
      TALVIRA_TRY_VERIFY(!box.isMinimized());
      minimised_after = box.isMinimized();
    });
    box_open.start(0);
    program_.Windows().AboutBox().ShowModal();
    QVERIFY(reached);
    QVERIFY(!minimised_after);
  }
};

QTEST_MAIN(ProgramWindowsTest)
#include "program_windows_test.moc"
