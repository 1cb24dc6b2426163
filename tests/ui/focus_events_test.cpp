// Where the program tells a screen reader the focus is. A screen reader
// believes every focus event it is sent, so one for a control that does not
// have the focus, or a last one for a control that no longer has it, leaves
// it reading the wrong control.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include "testing/ui/accessible_event_recorder.h"
#include "testing/ui/shown_program.h"
#include "testing/ui/try_verify.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/program_windows.h"

using talvira::testing::AccessibleEventRecorder;

namespace {

// A focus event as "class name", with the item's row for a child.
QString Focus(QAccessibleEvent& event) {
  if (event.type() != QAccessible::Focus) {
    return {};
  }
  QAccessibleInterface* focused = event.accessibleInterface();
  QString line = QString::fromLatin1(event.object()->metaObject()->className());
  if (focused != nullptr) {
    line += QLatin1Char(' ') + focused->text(QAccessible::Name);
  }
  if (event.child() >= 0) {
    line += QStringLiteral(" row %1").arg(event.child());
  }
  return line;
}

}  // namespace

class FocusEventsTest : public QObject {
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

  // The open list takes the focus after Qt has named its highlighted item,
  // so the item is named again once the list has the focus: the last focus
  // event is the item's. With no item of the text, Qt highlights the first.
  void openListNamesItsItem_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("item");
    QTest::newRow("an item") << "1/48"
                             << "1/48 row 3";
    QTest::newRow("no item") << "1/87.1"
                             << "1/144 row 0";
  }

  void openListNamesItsItem() {
    QFETCH(QString, text);
    QFETCH(QString, item);
    QComboBox* list = form_->ComboBox1;
    list->setEditText(text);
    list->setFocus();
    QCoreApplication::processEvents();
    AccessibleEventRecorder events(&Focus);
    list->showPopup();
    TALVIRA_TRY_VERIFY(list->view()->hasFocus());
    // The item is named from the event loop, after the list's own events.
    QCoreApplication::processEvents();
    const QString view = QString::fromLatin1(list->view()->metaObject()->className());
    QVERIFY(!events.Seen().isEmpty());
    QCOMPARE(events.Seen().last(), view + QLatin1Char(' ') + item);
    list->hidePopup();
  }
};

QTEST_MAIN(FocusEventsTest)
#include "focus_events_test.moc"
