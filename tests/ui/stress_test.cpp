// The main window under load, driven through its real widgets and the
// program's own event-loop guard (offscreen): commands that pile up before
// one runs, a megabyte pasted into a field, each kind of ending in a row by
// button and menu, and afterwards a window that still takes typing and
// clicks. Nothing here is timed: bench/stress measures memory and reading
// times.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/application.h"
#include "app/fault_report.h"
#include "testing/ui/command_stress.h"
#include "testing/ui/main_window_driver.h"
#include "testing/ui/modal_hook.h"
#include "testing/ui/try_verify.h"
#include "ui/widgets/glyph_button.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/program_windows.h"

using talvira::testing::CommandStress;
using talvira::testing::Fields;
using talvira::testing::ModalHook;
using talvira::testing::SetFields;

namespace {

// How the commands pile up.
enum class Queued { kClicks, kEnterPresses, kMenuPicks };

}  // namespace

// Test tables hold their cells as QVariant, so a column of this enum needs it declared as a
// metatype. The macro specialises a Qt template, so it must stand at global scope and before the
// first use in addColumn or QFETCH.
Q_DECLARE_METATYPE(Queued)

class TestStress : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this slot once before the first test and cleanupTestCase once after the last, so
  // every test and table row works on the same window and inherits the field contents the previous
  // one left.
  void initTestCase();
  void cleanupTestCase();

  void everySituationByEitherChannel();
  void pastedTextIsJudgedWhole_data();
  void pastedTextIsJudgedWhole();
  void everyFieldHoldsAPastedMegabyte();
  void queuedCommandsRunOneAtATime_data();
  void queuedCommandsRunOneAtATime();

 private:  // NOLINT(readability-redundant-access-specifiers): ends the slots for moc
  void RequireResponsive();

  talvira::DefaultFaultReporter faults_;
  std::unique_ptr<talvira::ProgramWindows> windows_;
  TForm1* form_ = nullptr;
  std::unique_ptr<ModalHook> hook_;
  qsizetype windows_before_ = 0;
};

void TestStress::initTestCase() {
  QLocale::setDefault(QLocale::c());
  hook_ = std::make_unique<ModalHook>(talvira::testing::EveryAnswerInTurn());
  windows_ = std::make_unique<talvira::ProgramWindows>(faults_);
  form_ = &windows_->MainWindow();
  form_->show();
  QVERIFY(QTest::qWaitForWindowActive(form_));
  windows_before_ = QApplication::topLevelWidgets().size();
}

void TestStress::cleanupTestCase() {
  form_ = nullptr;
  windows_.reset();
  hook_.reset();
}

// Typing into a field and clicking the button still give a result, a queued
// call still arrives, and no message box window was left behind.
void TestStress::RequireResponsive() {
  QVERIFY(QApplication::activeModalWidget() == nullptr);
  QCOMPARE(QApplication::topLevelWidgets().size(), windows_before_);
  bool delivered = false;
  QTimer queued;
  queued.setSingleShot(true);
  // The timer is declared after the flag it sets and so is destroyed first: if the wait runs out,
  // no late timeout can write to a flag that is gone.
  QObject::connect(&queued, &QTimer::timeout, form_, [&delivered] { delivered = true; });
  queued.start(0);
  TALVIRA_TRY_VERIFY(delivered);

  // Both scales are written afresh because a test may have left "?" or a bad text in them. 10 at
  // 1/72 becomes 10 * 72 / 144 = 5 at 1/144.
  form_->ComboBox1->setEditText("1/72");
  form_->ComboBox2->setEditText("1/144");
  form_->Edit1->clear();
  QTest::keyClicks(form_->Edit1, "10");
  QTest::mouseClick(form_->BitBtn1, Qt::LeftButton);
  TALVIRA_TRY_COMPARE(form_->Edit2->text(), QStringLiteral("5"));
  // A good calculation shows no box. Tests that expect one take it from the hook before they call
  // this helper.
  QVERIFY(hook_->TakeShown().isEmpty());
}

void TestStress::everySituationByEitherChannel() {
  CommandStress stress(*form_, *hook_);
  for (const auto& situation : talvira::testing::StressSituations()) {
    for (const auto channel :
         {talvira::testing::Channel::kButton, talvira::testing::Channel::kMenu}) {
      const QString failure = stress.Run(situation, channel);
      QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
  }
  RequireResponsive();
}

void TestStress::pastedTextIsJudgedWhole_data() {
  QTest::addColumn<QStringList>("fields");
  QTest::addColumn<int>("target");  // the field pasted into: ComboBox1, ComboBox2, Edit1, Edit2
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QStringList>("after");
  QTest::addColumn<QString>("message");
  // A megabyte of digits: every byte has to be looked at before the text
  // can be refused, the worst case for the reading.
  const QString megabyte(1 << 20, QLatin1Char('7'));
  // A number up to Qt's default limit of 32767 characters, and then not.
  const QString number_then_letters =
      QStringLiteral("10") + QString(32765, QLatin1Char(' ')) + QStringLiteral("abc");
  // In the order ComboBox1, ComboBox2, Edit1, Edit2. A refused value in mode A puts all four back
  // to these, while mode B keeps both lists and sets only the two values to 0.
  const QStringList defaults{"1/1", "1/1", "0", "0"};
  QTest::newRow("a megabyte into the value of mode A")
      << QStringList{"1/72", "1/144", "", "0"} << 2 << megabyte << defaults
      << QStringLiteral("Valor introducido no válido");
  QTest::newRow("a megabyte into the second value of mode B")
      << QStringList{"1/72", "?", "10", ""} << 3 << megabyte << QStringList{"1/72", "?", "0", "0"}
      << QStringLiteral("El valor introducido no es válido");
  // "10" and 32765 spaces fill exactly 32767 characters, so the letters begin just past that
  // limit. A reading that stopped there would see only 10 and blanks and accept the value.
  QTest::newRow("letters past 32767 characters of a value")
      << QStringList{"1/72", "1/144", "", "0"} << 2 << number_then_letters << defaults
      << QStringLiteral("Valor introducido no válido");
}

void TestStress::pastedTextIsJudgedWhole() {
  QFETCH(QStringList, fields);
  QFETCH(int, target);
  QFETCH(QString, pasted);
  QFETCH(QStringList, after);
  QFETCH(QString, message);
  SetFields(*form_, fields);
  // The order must match the numbering of the target column: 0 and 1 are the lists, 2 and 3 the
  // values.
  QLineEdit* const targets[] = {form_->ComboBox1->lineEdit(), form_->ComboBox2->lineEdit(),
                                form_->Edit1, form_->Edit2};
  QLineEdit* field = targets[target];

  QApplication::clipboard()->setText(pasted);
  field->setFocus();
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  // A field with a length limit would cut the paste, and the rest of the test would then judge a
  // shorter text. The target starts empty in each row, so the whole text must equal the paste.
  QVERIFY2(field->text() == pasted, "the paste did not arrive whole");
  QTest::mouseClick(form_->BitBtn1, Qt::LeftButton);
  // Lets a command that is still waiting in the event queue run, box included, before the results
  // are read.
  QCoreApplication::processEvents();

  const QList<talvira::testing::ShownWindow> shown = hook_->TakeShown();
  QCOMPARE(shown.size(), 1);
  QCOMPARE(shown[0].TitleAndText(), QStringLiteral("Error: ") + message);
  QCOMPARE(Fields(*form_), after);
  RequireResponsive();
}

void TestStress::everyFieldHoldsAPastedMegabyte() {
  const QString megabyte = QStringLiteral("1/") + QString(1 << 20, QLatin1Char('7'));
  QApplication::clipboard()->setText(megabyte);
  for (QLineEdit* field :
       {form_->ComboBox1->lineEdit(), form_->ComboBox2->lineEdit(), form_->Edit1, form_->Edit2}) {
    // A paste goes in at the cursor, so text left from before would mix with it and spoil the
    // comparison.
    field->clear();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    // A list's line edit is a child of its combo box, so the failure message takes the name from
    // the combo box; Edit1 and Edit2 carry their own.
    QWidget* control = qobject_cast<QComboBox*>(field->parentWidget()) != nullptr
                           ? field->parentWidget()
                           : static_cast<QWidget*>(field);
    QVERIFY2(field->text() == megabyte, qPrintable(control->accessibleName()));
  }
  QTest::mouseClick(form_->BitBtn2, Qt::LeftButton);
  QCoreApplication::processEvents();
  QCOMPARE(Fields(*form_), (QStringList{"1/1", "1/1", "0", "0"}));
}

void TestStress::queuedCommandsRunOneAtATime_data() {
  QTest::addColumn<QStringList>("fields");
  QTest::addColumn<Queued>("queued");
  QTest::addColumn<int>("count");
  QTest::addColumn<QString>("then");  // a menu entry picked after them, or empty
  QTest::addColumn<QStringList>("after");
  QTest::addColumn<QString>("box");  // the one box, "title: text"
  const QStringList bad_value{"1/72", "1/144", "abc", "3"};
  const QStringList defaults{"1/1", "1/1", "0", "0"};
  const QString bad_value_box = QStringLiteral("Error: Valor introducido no válido");
  const QStringList mode_b_bad{"abc", "?", "10", "5"};
  const QStringList mode_b_cleared{"abc", "?", "0", "0"};
  const QString mode_b_box = QStringLiteral("Error: El valor introducido no es válido");
  // The second value is zero, so mode B divides by it. The fields must stay as typed, and "00"
  // rather than "0" would reveal a rewrite.
  const QStringList division{"1/72", "?", "10", "00"};
  const QString fault_box = QStringLiteral("Talvira: Floating point division by zero.");
  QTest::newRow("ten Enter presses, bad value")
      << bad_value << Queued::kEnterPresses << 10 << "" << defaults << bad_value_box;
  QTest::newRow("ten thousand clicks, bad value")
      << bad_value << Queued::kClicks << 10'000 << "" << defaults << bad_value_box;
  QTest::newRow("ten thousand menu picks, bad value")
      << bad_value << Queued::kMenuPicks << 10'000 << "" << defaults << bad_value_box;
  QTest::newRow("ten Enter presses, mode B bad value")
      << mode_b_bad << Queued::kEnterPresses << 10 << "" << mode_b_cleared << mode_b_box;
  QTest::newRow("ten thousand clicks, mode B bad value")
      << mode_b_bad << Queued::kClicks << 10'000 << "" << mode_b_cleared << mode_b_box;
  QTest::newRow("a thousand clicks, a fault report")
      << division << Queued::kClicks << 1'000 << "" << division << fault_box;
  QTest::newRow("the About box after a failing click")
      << bad_value << Queued::kClicks << 1 << "Acercade1" << defaults << bad_value_box;
  QTest::newRow("the Help window after a failing click")
      << bad_value << Queued::kClicks << 1 << "AyudadelTalvira1" << defaults << bad_value_box;
  // Mode B tells the two commands apart: the failing click leaves "abc" and "?" in the lists,
  // while a reset would turn them into "1/1". With bad_value both would end in the same defaults.
  QTest::newRow("the reset after a failing click")
      << mode_b_bad << Queued::kEnterPresses << 1 << "Borrartodo1" << mode_b_cleared << mode_b_box;
}

// Clicks and keys that pile up before a command runs are delivered inside
// its dialog's loop; none of them may start a command of its own.
void TestStress::queuedCommandsRunOneAtATime() {
  QFETCH(QStringList, fields);
  QFETCH(Queued, queued);
  QFETCH(int, count);
  QFETCH(QString, then);
  QFETCH(QStringList, after);
  QFETCH(QString, box);
  SetFields(*form_, fields);
  form_->BitBtn1->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < count; ++i) {
    switch (queued) {
      case Queued::kClicks:
        QTest::mouseClick(form_->BitBtn1, Qt::LeftButton);
        break;
      case Queued::kEnterPresses:
        QTest::keyClick(form_->BitBtn1, Qt::Key_Return);
        break;
      case Queued::kMenuPicks:
        form_->Calcular1->trigger();
        break;
    }
  }
  const QHash<QString, QAction*> entries = {{"Acercade1", form_->Acercade1},
                                            {"AyudadelTalvira1", form_->AyudadelTalvira1},
                                            {"Borrartodo1", form_->Borrartodo1}};
  if (!then.isEmpty()) {
    entries.value(then)->trigger();
  }
  QCoreApplication::processEvents();

  const QList<talvira::testing::ShownWindow> shown = hook_->TakeShown();
  QStringList boxes;
  for (const auto& window : shown) {
    // A message box, the toolkit's or the system's, by what it says.
    const bool message_box = window.kind == QStringLiteral("QMessageBox") ||
                             window.kind == QStringLiteral("MessageBoxW");
    boxes.append(message_box ? window.TitleAndText() : window.kind);
  }
  QCOMPARE(boxes, QStringList{box});
  QCOMPARE(Fields(*form_), after);
  RequireResponsive();
}

int main(int argc, char* argv[]) {
  // Qt reads this variable while the application object is constructed, so it has to be set first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  talvira::Application application(argc, argv);
  TestStress test;
  return QTest::qExec(&test, argc, argv);
}

#include "stress_test.moc"
