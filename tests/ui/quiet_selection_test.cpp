// The selections a field makes as the focus enters or leaves it, as a
// screen reader is told of them. Qt hands accessibility events on only while
// its bridge to the accessibility bus is up, which the offscreen platform has
// not.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "testing/ui/accessible_event_recorder.h"
#include "testing/ui/main_window_driver.h"
#include "testing/ui/shown_program.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/program_windows.h"

using talvira::testing::PressKey;

namespace {

// A text-selection event as "object start-end".
QString Selection(QAccessibleEvent& event) {
  if (event.type() != QAccessible::TextSelectionChanged) {
    return {};
  }
  const auto& selection = static_cast<QAccessibleTextSelectionEvent&>(event);
  const QObject* object = event.object();
  const QString name = object->parent()->objectName().isEmpty() ? object->objectName()
                                                                : object->parent()->objectName();
  return QStringLiteral("%1 %2-%3")
      .arg(name)
      .arg(selection.selectionStart())
      .arg(selection.selectionEnd());
}

}  // namespace

class QuietSelectionTest : public QObject {
  Q_OBJECT
  talvira::testing::ShownProgram program_;
  TForm1* form_ = nullptr;

 private slots:
  void init() {
    QVERIFY(program_.Start());
    form_ = &program_.MainWindow();
  }

  void cleanup() {
    form_ = nullptr;
    program_.Stop();
  }

  // The selections the focus change itself makes, the whole text of the
  // field entered and none in the field left, are shown as before but not
  // handed to the screen reader; a selection the user makes still is.
  void focusSelectionsAreQuiet() {
    form_->ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    form_->Edit1->setObjectName(QStringLiteral("Edit1"));
    form_->Edit2->setObjectName(QStringLiteral("Edit2"));
    form_->Edit1->setText(QStringLiteral("10"));
    form_->Edit2->setText(QStringLiteral("20.5"));
    form_->ComboBox2->setFocus(Qt::TabFocusReason);
    talvira::testing::AccessibleEventRecorder events(&Selection);
    PressKey(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->Edit1);
    PressKey(form_->Edit1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->Edit2);
    QCOMPARE(form_->Edit2->selectedText(), QStringLiteral("20.5"));
    QVERIFY(!form_->Edit1->hasSelectedText());
    QVERIFY(!form_->ComboBox2->lineEdit()->hasSelectedText());
    QCOMPARE(events.Seen(), QStringList{});
    QTest::keyClick(form_->Edit2, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(form_->Edit2->selectedText(), QStringLiteral("20."));
    QCOMPARE(events.Seen(), QStringList{"Edit2 0-3"});
  }
};

QTEST_MAIN(QuietSelectionTest)
#include "quiet_selection_test.moc"
