// Where the program tells a screen reader the focus is. A screen reader
// believes every focus event it is sent, so one for a control that does not
// have the focus, or a last one for a control that no longer has it, leaves
// it reading the wrong control.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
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

// Keys go to the open menu while there is one, as the keyboard's do.
void Press(Qt::Key key) {
  QWidget* target = QApplication::activePopupWidget() != nullptr ? QApplication::activePopupWidget()
                                                                  : QApplication::focusWidget();
  QTest::keyClick(target, key);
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

  // F10, Alt with a menu's letter, and the arrow keys move through the
  // menus; while a menu is open the focus is told to be in it, never on the
  // control behind it, and once the menus close it is back where it was.
  void menusKeepTheFocus_data() {
    QTest::addColumn<bool>("byLetter");  // else F10
    QTest::newRow("F10") << false;
    QTest::newRow("Alt+A") << true;
  }

  void menusKeepTheFocus() {
    QFETCH(bool, byLetter);
    form_->ComboBox1->setFocus();
    QCoreApplication::processEvents();
    AccessibleEventRecorder events(&Focus);
    QTest::keyClick(form_, byLetter ? Qt::Key_A : Qt::Key_F10,
                    byLetter ? Qt::AltModifier : Qt::NoModifier);
    TALVIRA_TRY_VERIFY(form_->Archivo1->isVisible());
    Press(Qt::Key_Right);
    TALVIRA_TRY_VERIFY(form_->Operaciones1->isVisible());
    Press(Qt::Key_Right);
    TALVIRA_TRY_VERIFY(form_->Ayuda1->isVisible());
    Press(Qt::Key_Right);  // round the end
    TALVIRA_TRY_VERIFY(form_->Archivo1->isVisible());
    Press(Qt::Key_Left);
    TALVIRA_TRY_VERIFY(form_->Ayuda1->isVisible());
    Press(Qt::Key_Left);
    TALVIRA_TRY_VERIFY(form_->Operaciones1->isVisible());
    QVERIFY(!form_->Archivo1->isVisible() && !form_->Ayuda1->isVisible());
    const QStringList open = events.Seen();
    QVERIFY2(!open.join(QLatin1Char('\n')).contains(QLatin1String("QComboBox")),
             qPrintable(open.join(QStringLiteral(" | "))));
    QCOMPARE(open.last(), QStringLiteral("QMenu Calcular row 0"));
    // The entry picked is the one heard.
    QCOMPARE(form_->Operaciones1->activeAction(), form_->Calcular1);
    Press(Qt::Key_Escape);
    Press(Qt::Key_Escape);
    TALVIRA_TRY_VERIFY(QApplication::activePopupWidget() == nullptr &&
                       QApplication::focusWidget() == form_->ComboBox1);
    QCOMPARE(events.Seen().last(), QStringLiteral("QComboBox Escala origen"));
  }
};

QTEST_MAIN(FocusEventsTest)
#include "focus_events_test.moc"
