// The main window under load, driven through its real widgets and the
// program's own event-loop guard (offscreen): ten thousand calculations and
// resets with every message and fault report answered, a megabyte pasted
// into a field, and afterwards a window that still takes typing and clicks.
// Started with --measure it prints memory and reading times instead (see
// scripts/measure-stress); nothing here is timed.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>

#include "app/application.h"
#include "core/number_text.h"
#include "tests/ui/command_stress.h"
#include "tests/ui/main_window_driver.h"
#include "tests/ui/modal_hook.h"
#include "tests/ui/stress_measure.h"
#include "ui/Unit1.h"
#include "ui/glyph_button.h"

using talvira::testing::CommandStress;
using talvira::testing::Fields;
using talvira::testing::ModalHook;
using talvira::testing::SetFields;

class TestStress : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();

  void everySituationByEitherChannel();
  void tenThousandMixedCommands();
  void pastedMegabyteIsRefused_data();
  void pastedMegabyteIsRefused();

 private:  // NOLINT(readability-redundant-access-specifiers): ends the slots for moc
  void RequireResponsive();

  std::unique_ptr<TForm1> form_;
  std::unique_ptr<ModalHook> hook_;
  qsizetype windows_before_ = 0;
};

void TestStress::initTestCase() {
  QLocale::setDefault(QLocale::c());
  talvira::SetDecimalSeparator('.');
  hook_ = std::make_unique<ModalHook>(talvira::testing::EveryAnswerInTurn());
  form_ = std::make_unique<TForm1>();
  Form1 = form_.get();
  form_->show();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  windows_before_ = QApplication::topLevelWidgets().size();
}

void TestStress::cleanupTestCase() {
  Form1 = nullptr;
  form_.reset();
  hook_.reset();
}

// Typing into a field and clicking the button still give a result, a queued
// call still arrives, and no message box window was left behind.
void TestStress::RequireResponsive() {
  QVERIFY(QApplication::activeModalWidget() == nullptr);
  QCOMPARE(QApplication::topLevelWidgets().size(), windows_before_);
  bool delivered = false;
  QTimer::singleShot(0, form_.get(), [&delivered] { delivered = true; });
  QTRY_VERIFY(delivered);

  form_->ComboBox1->setEditText("1/72");
  form_->ComboBox2->setEditText("1/144");
  form_->Edit1->clear();
  QTest::keyClicks(form_->Edit1, "10");
  QTest::mouseClick(form_->BitBtn1, Qt::LeftButton);
  QTRY_COMPARE(form_->Edit2->text(), QStringLiteral("5"));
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

void TestStress::tenThousandMixedCommands() {
  CommandStress stress(*form_, *hook_);
  const QString failure = stress.RunMany(10'000);
  QVERIFY2(failure.isEmpty(), qPrintable(failure));
  QCOMPARE(hook_->forced_closes(), 0);
  RequireResponsive();
}

void TestStress::pastedMegabyteIsRefused_data() {
  QTest::addColumn<QStringList>("fields");
  QTest::addColumn<QStringList>("after");
  QTest::addColumn<QString>("message");
  // A megabyte of digits: every byte has to be looked at before the text
  // can be refused, the worst case for the reading.
  QTest::newRow("into the value of mode A")
      << QStringList{"1/72", "1/144", "", "0"} << QStringList{"1/1", "1/1", "0", "0"}
      << QStringLiteral("Valor introducido no válido");
  QTest::newRow("into the second value of mode B")
      << QStringList{"1/72", "?", "10", ""} << QStringList{"1/72", "?", "0", "0"}
      << QStringLiteral("El valor introducido no es válido");
}

void TestStress::pastedMegabyteIsRefused() {
  QFETCH(QStringList, fields);
  QFETCH(QStringList, after);
  QFETCH(QString, message);
  SetFields(*form_, fields);
  QLineEdit* target = fields[2].isEmpty() ? form_->Edit1 : form_->Edit2;

  QApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('7')));
  target->setFocus();
  QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
  QVERIFY2(target->text().size() > 4933, "the paste did not arrive");
  QTest::mouseClick(form_->BitBtn1, Qt::LeftButton);
  QCoreApplication::processEvents();

  const QList<talvira::testing::ShownWindow> shown = hook_->TakeShown();
  QCOMPARE(shown.size(), 1);
  QCOMPARE(shown[0].TitleAndText(), QStringLiteral("Error: ") + message);
  QCOMPARE(Fields(*form_), after);
  RequireResponsive();
}

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  talvira::Application application(argc, argv);
  if (argc >= 2 && std::string(argv[1]) == talvira::testing::kMeasureArgument) {
    return talvira::testing::MeasureStress(argc, argv);
  }
  TestStress test;
  return QTest::qExec(&test, argc, argv);
}

#include "stress_test.moc"
