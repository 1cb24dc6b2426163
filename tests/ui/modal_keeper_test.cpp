// The keeper's rule on plain windows (offscreen): which minimised modal
// windows it brings back and which it leaves to the user. The real window
// manager's side is in modal_keeper_wm_test.cpp.
#include "ui/desktop/modal_keeper.h"

#include <QApplication>
#include <QDialog>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include "testing/ui/try_verify.h"

class TestModalKeeper : public QObject {
  Q_OBJECT
  talvira::ModalKeeper keeper_;

 private slots:

  void cleanup() {
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window outlived its test");
  }

  void keepsModalBoxesInReach_data();
  void keepsModalBoxesInReach();
};

void TestModalKeeper::keepsModalBoxesInReach_data() {
  QTest::addColumn<bool>("main_shown");
  QTest::addColumn<Qt::WindowModality>("modality");
  // What the user does, in order: "M-" minimises the main window, "M+"
  // restores it, "B-" minimises the box.
  QTest::addColumn<QStringList>("actions");
  QTest::addColumn<bool>("box_minimised");

  const QStringList box_down{"B-"};
  const QStringList program_down{"M-", "B-"};
  QTest::newRow("modal box minimised alone comes back")
      << true << Qt::ApplicationModal << box_down << false;
  QTest::newRow("window-modal box minimised alone comes back")
      << true << Qt::WindowModal << box_down << false;
  QTest::newRow("modal box shown without other windows comes back")
      << false << Qt::ApplicationModal << box_down << false;
  QTest::newRow("modal box minimised with the whole program stays down")
      << true << Qt::ApplicationModal << program_down << true;
  QTest::newRow("restoring the main window brings the box back")
      << true << Qt::ApplicationModal << (program_down + QStringList{"M+"}) << false;
  QTest::newRow("non-modal window is left minimised") << true << Qt::NonModal << box_down << true;
}

void TestModalKeeper::keepsModalBoxesInReach() {
  QFETCH(bool, main_shown);
  QFETCH(Qt::WindowModality, modality);
  QFETCH(QStringList, actions);
  QFETCH(bool, box_minimised);

  QWidget main_window;
  main_window.setWindowTitle(QStringLiteral("main"));
  if (main_shown) {
    main_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main_window));
  }
  QDialog box(main_shown ? &main_window : nullptr);
  box.setWindowModality(modality);
  box.show();
  QVERIFY(QTest::qWaitForWindowActive(&box));

  for (const QString& action : actions) {
    // Each change is answered by a review of the windows.
    QSignalSpy reviewed(&keeper_, &talvira::ModalKeeper::Reviewed);
    QWidget& window = action.startsWith(QLatin1Char('M')) ? main_window : box;
    if (action.endsWith(QLatin1Char('-'))) {
      window.showMinimized();
      // A window manager hands the focus to the window below.
      if (&window == &box && main_window.isVisible() && !main_window.isMinimized()) {
        main_window.activateWindow();
      }
    } else {
      window.showNormal();
    }
    QVERIFY(reviewed.wait());
  }
  TALVIRA_TRY_COMPARE(box.isMinimized(), box_minimised);
  QVERIFY(box.isVisible());
  // The main window is the user's to minimise and restore.
  QCOMPARE(main_window.isMinimized(),
           actions.contains(QStringLiteral("M-")) && !actions.contains(QStringLiteral("M+")));
  if (!box_minimised) {
    TALVIRA_TRY_VERIFY(box.isActiveWindow());
  }
}

QTEST_MAIN(TestModalKeeper)

#include "modal_keeper_test.moc"
