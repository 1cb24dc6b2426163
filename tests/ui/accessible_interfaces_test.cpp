// What a screen reader reads of the windows through Qt's accessible
// interfaces, without the accessibility bus: the fields' text and its
// attribute runs, the lists' names and current items, the menus' names and
// keys, F10, the focus at each showing of the About box, and the names that
// tell the Help's texts apart.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QtGlobal>
#include <memory>

#include "testing/ui/main_window_driver.h"
#include "testing/ui/modal_hook.h"
#include "testing/ui/shown_program.h"
#include "testing/ui/try_verify.h"
#include "ui/widgets/glyph_button.h"
#include "ui/widgets/link_label.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/program_windows.h"

using talvira::testing::Choose;
using talvira::testing::Click;
using talvira::testing::PressKey;
using talvira::testing::RunModal;

namespace {

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// The attribute run that holds `offset`, as "start-end".
QString RunAt(QAccessibleTextInterface& text, int offset) {
  int start = -2;
  int end = -2;
  text.attributes(offset, &start, &end);
  return QStringLiteral("%1-%2").arg(start).arg(end);
}

// Each way a user changes a list's text.
enum class Change { kTyped, kChosenWithArrow, kChosenInList, kReset };

}  // namespace

Q_DECLARE_METATYPE(Change)

class AccessibleInterfacesTest : public talvira::testing::ShownProgramTest {
  Q_OBJECT

 private slots:
  void initTestCase() { QLocale::setDefault(QLocale::c()); }

  // One run over the whole text from every offset in it, as a field of one
  // font and one colour has; a run of no length at the caret has a screen
  // reader read the text again, cut at the caret.
  void fieldTextIsOneRun_data() {
    QTest::addColumn<int>("field");  // 0, 1: the lists' edit parts; 2, 3: Edit1, Edit2
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QStringList>("runs");  // at offsets 0, the cursor, and the end
    QTest::newRow("a result, caret at the end")
        << 3 << "20.5714285714286" << 16 << QStringList{"0-16", "0-16", "0-16"};
    QTest::newRow("a result, caret inside")
        << 3 << "20.5714285714286" << 5 << QStringList{"0-16", "0-16", "0-16"};
    QTest::newRow("a value") << 2 << "10" << 0 << QStringList{"0-2", "0-2", "0-2"};
    QTest::newRow("an empty field") << 2 << "" << 0 << QStringList{"0-0", "0-0", "0-0"};
    QTest::newRow("a list's text") << 1 << "1/144" << 2 << QStringList{"0-5", "0-5", "0-5"};
  }

  void fieldTextIsOneRun() {
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QStringList, runs);
    QLineEdit* const edits[] = {form_->ComboBox1->lineEdit(), form_->ComboBox2->lineEdit(),
                                form_->Edit1, form_->Edit2};
    QLineEdit* edit = edits[field];
    edit->setText(text);
    edit->setCursorPosition(cursor);
    QAccessibleTextInterface* reading = Accessible(edit)->textInterface();
    QVERIFY(reading != nullptr);
    const int count = static_cast<int>(text.size());
    QCOMPARE(reading->characterCount(), count);
    QCOMPARE(reading->text(0, count), text);
    QCOMPARE(reading->cursorPosition(), cursor);
    QCOMPARE((QStringList{RunAt(*reading, 0), RunAt(*reading, cursor), RunAt(*reading, count)}),
             runs);
    QCOMPARE(RunAt(*reading, count + 1), QStringLiteral("-1--1"));
    QCOMPARE(Accessible(edit)->text(QAccessible::Value), text);
  }

  // The selection a Tab into a field makes, as a screen reader reads it.
  void fieldSelection() {
    form_->Edit2->setText(QStringLiteral("20.5714285714286"));
    form_->Edit2->selectAll();
    QAccessibleTextInterface* reading = Accessible(form_->Edit2)->textInterface();
    QCOMPARE(reading->selectionCount(), 1);
    int start = -1;
    int end = -1;
    reading->selection(0, &start, &end);
    QCOMPARE(QPoint(start, end), QPoint(0, 16));
    reading->setSelection(0, 3, 5);
    QCOMPARE(form_->Edit2->selectedText(), QStringLiteral("57"));
    reading->removeSelection(0);
    QCOMPARE(reading->selectionCount(), 0);
  }

  // A list and its edit part keep the list's name whatever changed the text,
  // and the current item is the one the text is, if any.
  void listsAfterEachChange_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("current");  // the current item's text, or "none"
    QTest::newRow("typed, an item") << Change::kTyped << "1/35"
                                    << "1/35";
    QTest::newRow("typed, no item") << Change::kTyped << "1/87.1"
                                    << "1/72";
    QTest::newRow("chosen with an arrow key") << Change::kChosenWithArrow << "1/48"
                                              << "1/48";
    QTest::newRow("chosen in the open list") << Change::kChosenInList << "1/24"
                                             << "1/24";
    QTest::newRow("reset") << Change::kReset << "1/1"
                           << "1/1";
  }

  void listsAfterEachChange() {
    QFETCH(Change, change);
    QFETCH(QString, text);
    QFETCH(QString, current);
    QComboBox* list = form_->ComboBox1;
    // An item chosen before: the change must move the current item on from it.
    list->setCurrentIndex(list->findText(QStringLiteral("1/72")));
    list->setFocus();
    switch (change) {
      case Change::kTyped:
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), text);
        break;
      case Change::kChosenWithArrow:
        PressKey(list, Qt::Key_Down);
        break;
      case Change::kChosenInList:
        list->showPopup();
        list->view()->setCurrentIndex(list->model()->index(list->findText(text), 0));
        PressKey(list->view(), Qt::Key_Return);
        break;
      case Change::kReset:
        Click(form_->BitBtn2);
        break;
    }
    QCOMPARE(list->currentText(), text);
    QCOMPARE(list->currentIndex() >= 0 ? list->itemText(list->currentIndex()) : "none", current);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QCOMPARE(Accessible(list)->text(QAccessible::Name), QStringLiteral("Escala origen"));
#else
    QCOMPARE(Accessible(list)->text(QAccessible::Name), text);
#endif
    // Named by its label either way, and its edit part by the list's caption,
    // never by the text (Qt 6.8's own edit part goes by the list's name).
    const auto labels = Accessible(list)->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.front().first->text(QAccessible::Name), QStringLiteral("Escala origen"));
    QCOMPARE(Accessible(list->lineEdit())->text(QAccessible::Name),
             QStringLiteral("Escala origen"));
    QVERIFY(!Accessible(form_->ComboBox2->lineEdit())->text(QAccessible::Name).isEmpty());
  }

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  // A list reports no key of its own: where-am-I would read Qt's key to open
  // it ("Down", "Abajo") as part of the list. Asked for a child it does not
  // have, or for none, it answers that it has no such child.
  void listHasNoKeyAndKnowsItsChildren() {
    QComboBox* list = form_->ComboBox1;
    QAccessibleInterface* shown = Accessible(list);
    QCOMPARE(shown->text(QAccessible::Accelerator), QString());
    QCOMPARE(shown->indexOfChild(Accessible(list->view())), 0);
    QCOMPARE(shown->indexOfChild(Accessible(list->lineEdit())), 1);
    QCOMPARE(shown->indexOfChild(Accessible(form_->Edit1)), -1);
    QCOMPARE(shown->indexOfChild(nullptr), -1);
  }
#endif

  // The Down key after a reset goes on from the item the text is.
  void arrowAfterReset() {
    QComboBox* list = form_->ComboBox2;
    list->setCurrentIndex(list->findText(QStringLiteral("1/48")));
    Click(form_->BitBtn2);
    PressKey(list, Qt::Key_Down);
    QCOMPARE(list->currentText(), QStringLiteral("?"));
  }

  // The key a screen reader reports for each menu entry, and what the key
  // really does where it is reported.
  void menuKeys_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("key");
    QTest::newRow("Salir") << "Salir"
                           << "S";
    QTest::newRow("Calcular") << "Calcular"
                              << "C";
    QTest::newRow("Borrar todo") << "Borrar todo"
                                 << "B";
    QTest::newRow("Ayuda del Talvira") << "Ayuda del Talvira"
                                       << "A";
    QTest::newRow("Web") << "Web de Dalmo (Rivesca)"
                         << "W";
    QTest::newRow("Acerca de") << "Acerca de"
                               << "C";
  }

  // A doubled "&" is a shown "&", neither an access mark nor a letter.
  void menuTextsWithAmpersands_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::newRow("mark after a shown &") << "Pegar && &unir"
                                          << "Pegar & unir"
                                          << "U";
    QTest::newRow("shown & before a letter") << "&&Fin"
                                             << "&Fin"
                                             << "";
    QTest::newRow("mark on the first letter") << "&Copiar && pegar"
                                              << "Copiar & pegar"
                                              << "C";
  }

  void menuTextsWithAmpersands() {
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(QString, key);
    QMenu menu;
    QAction* entry = menu.addAction(text);
    QAccessibleInterface* item = Accessible(entry);
    QVERIFY(item != nullptr);
    QCOMPARE(item->text(QAccessible::Name), name);
    QCOMPARE(item->text(QAccessible::Accelerator), key);
  }

  void menuKeys() {
    QFETCH(QString, entry);
    QFETCH(QString, key);
    for (QMenu* menu : {form_->Archivo1, form_->Operaciones1, form_->Ayuda1}) {
      QAccessibleInterface* opened = Accessible(menu);
      for (int i = 0; i < opened->childCount(); ++i) {
        QAccessibleInterface* item = opened->child(i);
        if (item->text(QAccessible::Name) != entry) {
          continue;
        }
        QAccessibleActionInterface* actions = item->actionInterface();
        QVERIFY(actions != nullptr);
        QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{key});
        QCOMPARE(item->text(QAccessible::Accelerator), key);
        QCOMPARE(item->role(), QAccessible::MenuItem);
        QCOMPARE(item->parent()->object(), menu);
        return;
      }
    }
    QFAIL("no such menu entry");
  }

  // The letter alone picks the entry in its open menu, as reported.
  void menuLetterPicksEntry() {
    talvira::testing::ModalHook hook;
    form_->MainMenu1->setActiveAction(form_->Ayuda1->menuAction());
    TALVIRA_TRY_VERIFY(form_->Ayuda1->isVisible());
    PressKey(form_->Ayuda1, Qt::Key_A);
    TALVIRA_TRY_VERIFY(!hook.shown().isEmpty());
    QCOMPARE(hook.shown().front().kind, QStringLiteral("TForm3"));
  }

  void menuNames() {
    QStringList names;
    for (QMenu* menu : {form_->Archivo1, form_->Operaciones1, form_->Ayuda1}) {
      names << Accessible(menu)->text(QAccessible::Name);
    }
    QCOMPARE(names, (QStringList{"Archivo", "Operaciones", "Ayuda"}));
    QCOMPARE(form_->Ayuda1->title(), QStringLiteral("A&yuda"));
  }

  // F10 opens the first menu, and the keys after it go to the menus, not to
  // the field that had the focus.
  void f10OpensTheMenuBar() {
    form_->Edit1->setFocus();
    form_->Edit1->setText(QStringLiteral("10"));
    form_->Edit1->setCursorPosition(2);
    PressKey(form_->Edit1, Qt::Key_F10);
    TALVIRA_TRY_VERIFY(form_->Archivo1->isVisible());
    QCOMPARE(form_->MainMenu1->activeAction(), form_->Archivo1->menuAction());
    QCOMPARE(form_->Archivo1->activeAction(), form_->Salir1);
    PressKey(form_->Archivo1, Qt::Key_Right);
    TALVIRA_TRY_VERIFY(form_->Operaciones1->isVisible());
    QTest::keyClicks(form_->Operaciones1, QStringLiteral("9"));
    PressKey(form_->Operaciones1, Qt::Key_Escape);
    QCOMPARE(form_->Edit1->text(), QStringLiteral("10"));
  }

  // Each showing of the About box starts on OK, whatever had the focus when
  // it was last closed.
  void aboutBoxStartsOnOk() {
    TForm2& box = program_.Windows().AboutBox();
    QStringList focused;
    for (int showing = 0; showing < 3; ++showing) {
      RunModal(box, [&] {
        focused << (box.focusWidget() != nullptr ? box.focusWidget()->objectName()
                                                 : QStringLiteral("nothing"));
        box.Label4->setFocus(Qt::TabFocusReason);
        focused << box.focusWidget()->objectName();
        box.close();
      });
    }
    QCOMPARE(focused, (QStringList{"Button1", "Label4", "Button1", "Label4", "Button1", "Label4"}));
  }

  // Texts a screen reader would take for repeats, or skip as too short, are
  // told apart by their accessible names; the shown texts stay.
  void helpTextsToldApart() {
    TForm3& help = program_.Windows().HelpWindow();
    RunModal(help, [] {});
    QCOMPARE(help.Label3->text(), help.Label11->text());
    QCOMPARE(Accessible(help.Label3)->text(QAccessible::Name),
             QStringLiteral("Modo A, paso 2: Introduzca el valor conocido en el cuadro de texto "
                            "\"Valor a convertir\""));
    QCOMPARE(Accessible(help.Label11)->text(QAccessible::Name),
             QStringLiteral("Modo B, paso 2: Introduzca el valor conocido en el cuadro de texto "
                            "\"Valor a convertir\""));
    QCOMPARE(Accessible(help.Label10)->text(QAccessible::Name).left(16),
             QStringLiteral("Modo B, paso 3: "));
    QCOMPARE(help.Label14->text(), QStringLiteral("NOTA: "));
    QCOMPARE(Accessible(help.Label14)->text(QAccessible::Name),
             QStringLiteral("NOTA sobre las escalas:"));
  }

  void windowAndPicturesNamed() {
    QVERIFY(!Accessible(form_)->text(QAccessible::Description).isEmpty());
    QVERIFY(!Accessible(form_->Image1)->text(QAccessible::Name).isEmpty());
    TForm2& box = program_.Windows().AboutBox();
    RunModal(box, [] {});
    QVERIFY(!Accessible(box.Image1)->text(QAccessible::Name).isEmpty());
  }
};

QTEST_MAIN(AccessibleInterfacesTest)
#include "accessible_interfaces_test.moc"
