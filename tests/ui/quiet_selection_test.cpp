// What a screen reader is told as the focus moves: the selections a field
// makes as the focus enters or leaves it, and where the focus is. A screen
// reader believes every focus event it is sent, so one for a control that
// does not have the focus, or a last one for a control that no longer has
// it, leaves it reading the wrong control. Qt hands accessibility events on
// only while its bridge to the accessibility bus is up, which the offscreen
// platform has not.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <memory>

#include "testing/ui/accessible_event_recorder.h"
#include "testing/ui/main_window_driver.h"
#include "testing/ui/modal_hook.h"
#include "testing/ui/shown_program.h"
#include "testing/ui/try_verify.h"
#include "ui/widgets/glyph_button.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/program_windows.h"

using talvira::testing::AccessibleEventRecorder;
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

// A focus event as "class name", with the item's row for a child.
// The control an event names, by the name the window gives it (a list's
// edit part goes by its list's): from Qt 6.8 on, the accessible name of an
// editable list is its text, and its caption reaches a screen reader as a
// relation instead. A control with no name of its own, or an entry of a
// menu, by its accessible name.
QString ControlName(QAccessibleEvent& event, QAccessibleInterface* focused) {
  auto* widget = qobject_cast<QWidget*>(event.object());
  if (widget != nullptr && event.child() < 0) {
    if (!widget->accessibleName().isEmpty()) {
      return widget->accessibleName();
    }
    auto* list = qobject_cast<QComboBox*>(widget->parentWidget());
    if (list != nullptr && !list->accessibleName().isEmpty()) {
      return list->accessibleName();
    }
  }
  return focused != nullptr ? focused->text(QAccessible::Name) : QString();
}

QString Focus(QAccessibleEvent& event) {
  if (event.type() != QAccessible::Focus) {
    return {};
  }
  QAccessibleInterface* focused = event.accessibleInterface();
  QString line = QString::fromLatin1(event.object()->metaObject()->className());
  if (focused != nullptr) {
    line += QLatin1Char(' ') + ControlName(event, focused);
  }
  if (event.child() >= 0) {
    line += QStringLiteral(" row %1").arg(event.child());
  }
  return line;
}

// A focus event of the menu bar's titles and the menus' entries as "focus
// NAME"; a menu's telling of its focus as "menu focused NAME"; the showing of
// a menu or an entry as "shown NAME" and "hidden NAME".
QString MenuFocus(QAccessibleEvent& event) {
  QAccessibleInterface* source = event.accessibleInterface();
  if (source == nullptr) {
    return {};
  }
  const QAccessible::Role role = source->role();
  if (role != QAccessible::PopupMenu && role != QAccessible::MenuItem) {
    return {};
  }
  const QString name = source->text(QAccessible::Name);
  switch (event.type()) {
    case QAccessible::Focus:
      return QStringLiteral("focus ") + name;
    case QAccessible::StateChanged:
      if (static_cast<QAccessibleStateChangeEvent&>(event).changedStates().focused &&
          role == QAccessible::PopupMenu && source->state().focused) {
        return QStringLiteral("menu focused ") + name;
      }
      return {};
    case QAccessible::ObjectShow:
      return QStringLiteral("shown ") + name;
    case QAccessible::ObjectHide:
      return QStringLiteral("hidden ") + name;
    default:
      return {};
  }
}

// Keys go to the open menu while there is one, as the keyboard's do.
void Press(Qt::Key key) {
  QWidget* target = QApplication::activePopupWidget() != nullptr ? QApplication::activePopupWidget()
                                                                 : QApplication::focusWidget();
  QTest::keyClick(target, key);
}

}  // namespace

class QuietSelectionTest : public talvira::testing::ShownProgramTest {
  Q_OBJECT

 private slots:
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
    AccessibleEventRecorder events(&Selection);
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

  // A list that takes the focus is named as the focus; once the user types
  // in it, its edit part is named too, once, so that the screen reader,
  // which follows the edit part then, hears of the edit part's loss of the
  // focus as the focus moves on.
  void listNamesItsEditPartOnceUsed() {
    form_->Edit1->setFocus();
    QCoreApplication::processEvents();
    AccessibleEventRecorder events(&Focus);
    QTest::keyClick(form_->Edit1, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), form_->ComboBox2);
    QCoreApplication::processEvents();
    QCOMPARE(events.Seen(), QStringList{"QComboBox Escala destino"});
    QTest::keyClicks(form_->ComboBox2->lineEdit(), QStringLiteral("1/2"));
    TALVIRA_TRY_COMPARE(events.Seen().size(), 2);
    QCoreApplication::processEvents();
    QCOMPARE(events.Seen(),
             (QStringList{"QComboBox Escala destino", "talvira::TextField Escala destino"}));
  }

  // A command writes the lists and the fields and tells no focus but the
  // button's or the menu's that ran it.
  void commandsTellNoFocus_data() {
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("calcular");  // else the reset
    QTest::addColumn<bool>("menu");
    QTest::newRow("Modo B writes a list") << QStringList{"1/35", "?", "10", "5"} << true << false;
    QTest::newRow("Modo A writes a field")
        << QStringList{"1/72", "1/35", "10", "0"} << true << false;
    QTest::newRow("input error resets") << QStringList{"1/72", "1/35", "abc", "0"} << true << false;
    QTest::newRow("Borrar") << QStringList{"1/72", "1/48", "10", "20"} << false << false;
    QTest::newRow("Borrar todo") << QStringList{"1/72", "1/48", "10", "20"} << false << true;
  }

  void commandsTellNoFocus() {
    QFETCH(QStringList, fields);
    QFETCH(bool, calcular);
    QFETCH(bool, menu);
    talvira::testing::SetFields(*form_, fields);
    QWidget* button = calcular ? static_cast<QWidget*>(form_->BitBtn1) : form_->BitBtn2;
    button->setFocus();
    QCoreApplication::processEvents();
    talvira::testing::ModalHook hook;
    AccessibleEventRecorder events(&Focus);
    if (menu) {
      talvira::testing::Choose(*form_, form_->Operaciones1,
                               calcular ? form_->Calcular1 : form_->Borrartodo1);
    } else {
      QTest::keyClick(button, Qt::Key_Return);
    }
    TALVIRA_TRY_VERIFY(talvira::testing::Fields(*form_) != fields);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), button);
    for (const QString& line : events.Seen()) {
      QVERIFY2(!line.startsWith(QLatin1String("QComboBox")) &&
                   !line.startsWith(QLatin1String("talvira::TextField")),
               qPrintable(events.Seen().join(QStringLiteral(" | "))));
    }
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

  // As a menu opens from the bar, by F10, an arrow key or its letter, the
  // menu tells of its focus under its name, by its state and after the
  // title's focus event, then its entry takes the focus; its entries show and
  // hide with it. A menu hangs from its title on the bar, and its entries
  // from it; an open menu keeps the focus state while its entry has the
  // focus.
  void menuNamedBeforeItsEntry_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("seen");
    QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier)
                         << QStringList{"focus Archivo", "menu focused Archivo", "shown Salir",
                                        "shown Archivo", "focus Salir"};
    QTest::newRow("Right from Operaciones")
        << int(Qt::Key_Right) << int(Qt::NoModifier) << QStringList{"hidden Calcular",
                                                                    "hidden Borrar todo",
                                                                    "hidden Operaciones",
                                                                    "focus Ayuda",
                                                                    "menu focused Ayuda",
                                                                    "shown Ayuda del Talvira",
                                                                    "shown Web de Dalmo (Rivesca)",
                                                                    "shown Acerca de",
                                                                    "shown Ayuda",
                                                                    "focus Ayuda del Talvira"};
    QTest::newRow("Left from Operaciones")
        << int(Qt::Key_Left) << int(Qt::NoModifier)
        << QStringList{"hidden Calcular", "hidden Borrar todo",   "hidden Operaciones",
                       "focus Archivo",   "menu focused Archivo", "shown Salir",
                       "shown Archivo",   "focus Salir"};
    QTest::newRow("Alt+O") << int(Qt::Key_O) << int(Qt::AltModifier)
                           << QStringList{"focus Operaciones", "menu focused Operaciones",
                                          "shown Calcular",    "shown Borrar todo",
                                          "shown Operaciones", "focus Calcular"};
  }

  void menuNamedBeforeItsEntry() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, seen);
    form_->Edit1->setFocus();
    const bool fromOperaciones = key == Qt::Key_Right || key == Qt::Key_Left;
    AccessibleEventRecorder events(&MenuFocus);
    if (fromOperaciones) {
      form_->MainMenu1->setActiveAction(form_->Operaciones1->menuAction());
      TALVIRA_TRY_VERIFY(form_->Operaciones1->isVisible());
      form_->Operaciones1->setActiveAction(form_->Calcular1);
      events.Clear();
      Press(static_cast<Qt::Key>(key));
    } else if (modifiers == Qt::AltModifier) {
      QTest::keyClick(form_, static_cast<Qt::Key>(key), Qt::AltModifier);
    } else {
      QTest::keyClick(form_, static_cast<Qt::Key>(key));
    }
    TALVIRA_TRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QCOMPARE(events.Seen(), seen);
    QMenu* open = qobject_cast<QMenu*>(form_->MainMenu1->activeAction()->menu());
    QVERIFY(open != nullptr && open->isVisible());
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(open);
    QCOMPARE(menu->parent()->object(), open->menuAction());
    QCOMPARE(menu->parent()->parent()->object(), form_->MainMenu1);
    QVERIFY(menu->state().focused);
    QCOMPARE(menu->child(0)->parent()->object(), open);
    const int last = menu->childCount() - 1;
    QCOMPARE(menu->indexOfChild(menu->child(last)), last);
    Press(Qt::Key_Escape);
    Press(Qt::Key_Escape);
    TALVIRA_TRY_VERIFY(QApplication::activePopupWidget() == nullptr);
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
    const QStringList& open = events.Seen();
    QVERIFY2(!open.join(QLatin1Char('\n')).contains(QLatin1String("Escala")),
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

QTEST_MAIN(QuietSelectionTest)
#include "quiet_selection_test.moc"
