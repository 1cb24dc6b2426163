// The main window driven through its real widgets: typing, clicks, keys and
// the menu. The modal dialogs are recorded and answered from inside their
// own loops by the test's modal hook. The converter's rules are the core
// tests' business; here each way of starting a command must reach them.
#include "ui/windows/Unit1.h"

#include <QAccessible>
#include <QComboBox>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <memory>

#include "core/number_format.h"
#include "links/open_link.h"
#include "testing/ui/fault_recorder.h"
#include "testing/ui/main_window_driver.h"
#include "testing/ui/modal_hook.h"
#include "testing/ui/shown_program.h"
#include "testing/ui/url_recorder.h"
#include "ui/desktop/window_placement.h"
#include "ui/widgets/glyph_button.h"
#include "ui/widgets/hot_area.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/program_windows.h"

using talvira::testing::Choose;
using talvira::testing::Click;
using talvira::testing::CloseBy;
using talvira::testing::Fields;
using talvira::testing::ModalHook;
using talvira::testing::PressKey;
using talvira::testing::SetFields;

namespace {

// The control that has the keyboard focus; a list rather than its edit part.
QWidget* Focused() {
  // With nothing focused this returns null. A focus widget whose parent is no combo box, or which
  // has no parent, comes back as it is, since qobject_cast answers null for both.
  QWidget* widget = QApplication::focusWidget();
  if (widget != nullptr && qobject_cast<QComboBox*>(widget->parentWidget()) != nullptr) {
    return widget->parentWidget();
  }
  return widget;
}

// How many pixels of the field's text are scrolled out on the left: 0 when
// its first character stands at the start of the text area. A field works
// out its scroll when it paints; the cursor's place then tells the scroll,
// measured against a field of the same make that shows one character.
int ScrolledOutOnTheLeft(QLineEdit& field) {
  // Grabbing paints the field, so the cursor rectangle read below belongs to the text it holds now
  // and not to the scroll of an earlier text.
  field.grab();
  QLineEdit unscrolled(field.text().left(1));
  // Frame, margins, alignment, font and size together decide where the text area begins. A
  // difference in one of them would move this field's cursor and be counted below as scroll.
  unscrolled.setFont(field.font());
  unscrolled.setFrame(field.hasFrame());
  unscrolled.setTextMargins(field.textMargins());
  unscrolled.setAlignment(field.alignment());
  unscrolled.resize(field.size());
  unscrolled.setCursorPosition(0);
  unscrolled.grab();
  const int before_cursor =
      field.fontMetrics().horizontalAdvance(field.text().left(field.cursorPosition()));
  const auto cursor_x = [](const QLineEdit& edit) {
    return edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
  };
  // With the unscrolled cursor at x = 3, 100 pixels of text before the field's cursor and that
  // cursor drawn at x = 70, the result is 3 + 100 - 70 = 33 pixels scrolled out. In a field that
  // is not scrolled the cursor stands at 103 and the result is 0.
  return cursor_x(unscrolled) + before_cursor - cursor_x(field);
}

// The hot area's frame as drawn over the photograph: "raised", "sunken" or
// "none", read from the top row of its rectangle (whose last pixel belongs
// to the right-hand edge).
QString DrawnFrame(const QWidget& area) {
  // The picture is taken from the parent, cut to the area's place in it, so that it holds the
  // photograph behind the area as well as the frame drawn over it.
  const QImage drawn = area.parentWidget()->grab(area.geometry()).toImage();
  const auto top_row_is = [&drawn](QColor colour) {
    for (int x = 0; x < drawn.width() - 1; ++x) {
      if (drawn.pixel(x, 0) != colour.rgb()) {
        return false;
      }
    }
    return true;
  };
  // The whole row must have the one colour. A single pixel of the photograph showing through rules
  // out both frames and gives "none".
  if (top_row_is(area.palette().color(QPalette::Light))) {
    return QStringLiteral("raised");
  }
  if (top_row_is(area.palette().color(QPalette::Dark))) {
    return QStringLiteral("sunken");
  }
  return QStringLiteral("none");
}

// An opener that runs the event loop while it hands the address on, as an
// opener that waits for the desktop may.
class SpinningOpener : public QObject {
  Q_OBJECT

 public:
  // QDesktopServices finds the handler's method by its name, so it has to be known to the
  // meta-object system and take a QUrl.
  Q_INVOKABLE void Open(const QUrl& /*url*/) {
    ++opened;
    QEventLoop waiting;
    // The Quit event is queued behind the events already posted, and the loop ends when it reaches
    // it. What was waiting when the address arrived is therefore delivered inside this call, while
    // the command that opened the page has not returned.
    QCoreApplication::postEvent(&waiting, new QEvent(QEvent::Quit));
    waiting.exec();
  }

  int opened = 0;
};

}  // namespace

// Each test works on form_, the main window that the base class provides. Qt Test runs a slot
// ending in _data first to fill the rows of the slot it is named after, and calls cleanup() after
// every row.
class TestTForm1 : public talvira::testing::ShownProgramTest {
  Q_OBJECT

  std::unique_ptr<talvira::testing::UrlRecorder> links_;

 private slots:
  void initTestCase();
  void cleanup();
  void cleanupTestCase();

  void controlsStandWhereDesigned_data();
  void controlsStandWhereDesigned();
  void menusHoldTheirEntriesInOrder();
  void windowHasFixedSizeAndNoMaximise();
  void listsHoldTheirItems();
  void controlsCarryAccessibleNames();
  void typedListTextSurvives_data();
  void typedListTextSurvives();
  void tabOrderCycles();
  void keyboardEntrySelectsAll();
  void enterInAFieldRunsNothing_data();
  void enterInAFieldRunsNothing();
  void focusedButtonAnswersSpaceAndEnter_data();
  void focusedButtonAnswersSpaceAndEnter();
  void menuEntryDoesWhatItsButtonDoes_data();
  void menuEntryDoesWhatItsButtonDoes();
  void errorDialogClosesAnyWay_data();
  void errorDialogClosesAnyWay();
  void errorDialogIsCentredOnTheScreen();
  void errorDialogCentresItsButtonBelowIconAndText();
  void writtenTextShowsFromItsStart_data();
  void writtenTextShowsFromItsStart();
  void helpEntriesShowTheirWindows_data();
  void helpEntriesShowTheirWindows();
  void loneWindowOpensDialogsOfItsOwn();
  void webLinksOpenThePage();
  void hotAreaFiresOnlyOnReleaseInside();
  void hotAreaFrameFollowsAHeldPointer();
  void noCommandStartsInsideARunningOne();
  void glyphsUseTheirHalvesWithBottomLeftTransparent();
  void pressedButtonShiftsItsGlyph();
};

// The C locale keeps whatever uses the default locale from varying with the machine the tests run
// on. The recorder lives through all the tests and collects the addresses handed to the desktop.
void TestTForm1::initTestCase() {
  QLocale::setDefault(QLocale::c());
  links_ = std::make_unique<talvira::testing::UrlRecorder>();
}

void TestTForm1::cleanupTestCase() {
  links_.reset();
}

// The tests of links compare the whole list of opened addresses or expect it to be empty, so no
// address may be left over from the row before. The base's cleanup() is hidden by this one and has
// to be called by name.
void TestTForm1::cleanup() {
  links_->opened.clear();
  ShownProgramTest::cleanup();
}

// The designed figures, written here once more and apart from the header the
// window is built from, so that a figure changed there shows.
void TestTForm1::controlsStandWhereDesigned_data() {
  QTest::addColumn<QString>("control");
  // Places are measured in the central widget, whose origin lies below the menu bar.
  QTest::addColumn<QRect>("place");  // an empty size: the control is as large as its text
  QTest::newRow("photograph fills the client area") << "Image1" << QRect(0, 0, 596, 364);
  QTest::newRow("hot area over the banner") << "SpeedButton1" << QRect(344, 8, 233, 57);
  QTest::newRow("origin caption") << "Label1" << QRect(56, 24, 0, 0);
  QTest::newRow("destination caption") << "Label2" << QRect(200, 24, 0, 0);
  QTest::newRow("value caption") << "Label3" << QRect(56, 80, 0, 0);
  QTest::newRow("result caption") << "Label4" << QRect(216, 80, 0, 0);
  QTest::newRow("origin list") << "ComboBox1" << QRect(56, 40, 89, 21);
  QTest::newRow("destination list") << "ComboBox2" << QRect(200, 40, 89, 21);
  QTest::newRow("value field") << "Edit1" << QRect(64, 96, 73, 21);
  QTest::newRow("result field") << "Edit2" << QRect(208, 96, 73, 21);
  QTest::newRow("calculate button") << "BitBtn1" << QRect(360, 88, 89, 25);
  QTest::newRow("clear button") << "BitBtn2" << QRect(472, 88, 89, 25);
}

void TestTForm1::controlsStandWhereDesigned() {
  QFETCH(QString, control);
  QFETCH(QRect, place);
  const QHash<QString, QWidget*> controls = {
      {"Image1", form_->Image1},       {"SpeedButton1", form_->SpeedButton1},
      {"Label1", form_->Label1},       {"Label2", form_->Label2},
      {"Label3", form_->Label3},       {"Label4", form_->Label4},
      {"ComboBox1", form_->ComboBox1}, {"ComboBox2", form_->ComboBox2},
      {"Edit1", form_->Edit1},         {"Edit2", form_->Edit2},
      {"BitBtn1", form_->BitBtn1},     {"BitBtn2", form_->BitBtn2}};
  QWidget* widget = controls.value(control);
  // A name missing from the table gives a null pointer, which fails here under that name before it
  // is used.
  QVERIFY2(widget != nullptr, qPrintable(control));
  // Label1's QRect(56, 24, 0, 0) is empty, so only its corner is fixed and its size must equal its
  // size hint, which depends on the font. ComboBox1 has a size of 89 by 21 and must match the
  // whole rectangle.
  if (place.isEmpty()) {
    QCOMPARE(widget->pos(), place.topLeft());
    QCOMPARE(widget->size(), widget->sizeHint());
  } else {
    QCOMPARE(widget->geometry(), place);
  }
  // The geometry above is relative to the parent, so the figures mean what the table says only
  // while every control sits directly in the central widget.
  QCOMPARE(widget->parentWidget(), form_->centralWidget());
}

void TestTForm1::menusHoldTheirEntriesInOrder() {
  const auto entries = [](const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions()) {
      texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
  };
  // The actions are compared as pointers, so this checks which menu stands where as well as how
  // many there are.
  QCOMPARE(form_->MainMenu1->actions(),
           (QList<QAction*>{form_->Archivo1->menuAction(), form_->Operaciones1->menuAction(),
                            form_->Ayuda1->menuAction()}));
  QCOMPARE(entries(form_->Archivo1), QStringList{"&Salir"});
  QCOMPARE(entries(form_->Operaciones1), (QStringList{"&Calcular", "&Borrar todo"}));
  QCOMPARE(entries(form_->Ayuda1),
           (QStringList{"&Ayuda del Talvira", "&Web de Dalmo (Rivesca)", "-", "A&cerca de"}));
  // The list of texts shows a separator and a caption at these places; the pointers show that N1
  // and Acercade1 are those very entries.
  QCOMPARE(form_->Ayuda1->actions().at(2), form_->N1);
  QCOMPARE(form_->Ayuda1->actions().at(3), form_->Acercade1);
}

void TestTForm1::windowHasFixedSizeAndNoMaximise() {
  QCOMPARE(form_->windowTitle(), QStringLiteral("Talvira"));
  QCOMPARE(form_->centralWidget()->size(), QSize(596, 364));
  // The client area starts right below the menu bar, with nothing between them.
  QCOMPARE(form_->centralWidget()->y(), form_->MainMenu1->height());
  // Equal minimum and maximum sizes are what keeps the user from resizing the window.
  QCOMPARE(form_->minimumSize(), form_->maximumSize());
  QCOMPARE(form_->size(), form_->minimumSize());
  const Qt::WindowFlags flags = form_->windowFlags();
  QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  QVERIFY(form_->Label1->font().bold());
  // A caption that filled its own background would cover the photograph behind it with a plain
  // rectangle.
  QVERIFY(!form_->Label1->autoFillBackground());
}

void TestTForm1::listsHoldTheirItems() {
  const QStringList scales = {"1/144", "1/100", "1/72", "1/48", "1/35", "1/32", "1/24", "1/1"};
  const auto items = [](const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
      texts.append(list->itemText(i));
    }
    return texts;
  };
  QCOMPARE(items(form_->ComboBox1), scales);
  QCOMPARE(items(form_->ComboBox2), scales + QStringList{"?"});
  // These are the values and the focus of a window that no test has touched yet. The four texts
  // come in the order first list, second list, value, result, as everywhere below.
  QCOMPARE(Fields(*form_), (QStringList{"1/1", "1/1", "0", "0"}));
  // The second list has nine entries, the eight scales and "?", so one of them is reached only by
  // scrolling the open list.
  QCOMPARE(form_->ComboBox2->maxVisibleItems(), 8);
  QCOMPARE(Focused(), form_->ComboBox1);
}

void TestTForm1::controlsCarryAccessibleNames() {
  const auto name = [](QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
  };
  // Lists and fields are named after their labels, and on Linux, where the
  // bridge reads a list's name as its value, labelled by them.
  const QList<std::pair<QLabel*, QWidget*>> labelled = {{form_->Label1, form_->ComboBox1},
                                                        {form_->Label2, form_->ComboBox2},
                                                        {form_->Label3, form_->Edit1},
                                                        {form_->Label4, form_->Edit2}};
  for (const auto& [label, control] : labelled) {
    QCOMPARE(control->accessibleName(), label->text());
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(control);
    // Asks for the objects that label this control. There must be exactly one, the caption itself,
    // so a control tied to a second label or to the wrong one fails.
    const auto labels = access->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels[0].first->object(), label);
  }
  QCOMPARE(name(form_->SpeedButton1), QStringLiteral("Ir a la web de Dalmo (Rivesca)"));
  QCOMPARE(name(form_->BitBtn1), QStringLiteral("Calcular"));
  QCOMPARE(name(form_->BitBtn2), QStringLiteral("Borrar"));
}

void TestTForm1::typedListTextSurvives_data() {
  QTest::addColumn<int>("list");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("leaveBy");  // Qt::Key_Return or Qt::Key_Tab
  QTest::newRow("a scale that is no item, then Enter") << 1 << "1/87" << int(Qt::Key_Return);
  QTest::newRow("a scale that is no item, then Tab") << 1 << "1/87" << int(Qt::Key_Tab);
  QTest::newRow("the start of an item is not completed") << 1 << "1/1" << int(Qt::Key_Return);
  QTest::newRow("the start of an item, then Tab") << 2 << "1/14" << int(Qt::Key_Tab);
  QTest::newRow("the mode B item typed") << 2 << "?" << int(Qt::Key_Return);
  QTest::newRow("any text at all") << 2 << "abc xyz" << int(Qt::Key_Tab);
}

void TestTForm1::typedListTextSurvives() {
  QFETCH(int, list);
  QFETCH(QString, typed);
  QFETCH(int, leaveBy);
  QComboBox* box = list == 1 ? form_->ComboBox1 : form_->ComboBox2;
  const int items = box->count();
  box->setFocus(Qt::TabFocusReason);
  // Selects the text already in the list, so that the typed characters replace it instead of being
  // added to it.
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, typed);
  QTest::keyClick(box, static_cast<Qt::Key>(leaveBy));
  // An editable QComboBox completes what is typed from its items unless told otherwise: "1/14"
  // would turn into "1/144". The text must stay as typed.
  QCOMPARE(box->currentText(), typed);
  // By default an editable QComboBox also adds a text entered with Enter as a new item, so the
  // count is checked together with the text.
  QCOMPARE(box->count(), items);
  // After Enter the list may still have the focus. Moving it away makes the list go through losing
  // the focus too, and neither its text nor its items may change then.
  form_->Edit2->setFocus(Qt::MouseFocusReason);
  QCOMPARE(box->currentText(), typed);
  QCOMPARE(box->count(), items);
}

void TestTForm1::tabOrderCycles() {
  // The first list stands at both ends, so the sixth Tab checks that the order closes into a ring.
  // The step back afterwards goes from the first list to the last button.
  const QList<QWidget*> order = {form_->ComboBox1, form_->ComboBox2, form_->Edit1,    form_->Edit2,
                                 form_->BitBtn1,   form_->BitBtn2,   form_->ComboBox1};
  form_->ComboBox1->setFocus(Qt::OtherFocusReason);
  for (int i = 1; i < order.size(); ++i) {
    // The key goes to the widget that really has the focus, while Focused() names the list when
    // that widget is its edit part.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(Focused(), order[i]);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  QCOMPARE(Focused(), form_->BitBtn2);
}

void TestTForm1::keyboardEntrySelectsAll() {
  form_->Edit1->setText("123");
  // The second list comes just before the value field in the tab order, so one Tab enters the
  // field from the keyboard.
  form_->ComboBox2->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(Focused(), form_->Edit1);
  // A typed character replaces the selection. Without one, the 7 would be added to 123 and the
  // field would hold four digits.
  QTest::keyClicks(form_->Edit1, "7");
  QCOMPARE(form_->Edit1->text(), QStringLiteral("7"));
}

void TestTForm1::enterInAFieldRunsNothing_data() {
  QTest::addColumn<int>("field");
  QTest::newRow("origin list") << 0;
  QTest::newRow("destination list") << 1;
  QTest::newRow("value field") << 2;
  QTest::newRow("result field") << 3;
}

void TestTForm1::enterInAFieldRunsNothing() {
  QFETCH(int, field);
  // A state in which either command would show: a calculation would turn the last 0 into 5, and a
  // reset would turn the scales into 1/1 and the value into 0.
  const QStringList ready = {"1/72", "1/144", "10", "0"};
  SetFields(*form_, ready);
  const QList<QWidget*> fields = {form_->ComboBox1, form_->ComboBox2, form_->Edit1, form_->Edit2};
  fields[field]->setFocus(Qt::MouseFocusReason);
  ModalHook hook;
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  // Delivers a command that a key may have queued, so that the comparison below does not pass
  // merely because it came too early.
  QCoreApplication::processEvents();
  QCOMPARE(Fields(*form_), ready);
  QVERIFY(hook.shown().isEmpty());
}

void TestTForm1::focusedButtonAnswersSpaceAndEnter_data() {
  QTest::addColumn<int>("key");
  QTest::newRow("space") << int(Qt::Key_Space);
  QTest::newRow("Enter") << int(Qt::Key_Return);
}

void TestTForm1::focusedButtonAnswersSpaceAndEnter() {
  QFETCH(int, key);
  SetFields(*form_, {"1/72", "1/144", "10", "0"});
  form_->BitBtn1->setFocus(Qt::TabFocusReason);
  PressKey(form_->BitBtn1, static_cast<Qt::Key>(key));
  // Ten units at 1/72 are 10 * 72 / 144 = 5 at 1/144.
  QCOMPARE(form_->Edit2->text(), QStringLiteral("5"));
  // Qt counts a focused auto-default button as default; once the focus
  // moves on, neither button is.
  form_->Edit1->setFocus(Qt::TabFocusReason);
  QVERIFY(!form_->BitBtn1->isDefault());
  QVERIFY(!form_->BitBtn2->isDefault());
}

void TestTForm1::menuEntryDoesWhatItsButtonDoes_data() {
  QTest::addColumn<bool>("viaMenu");
  QTest::addColumn<bool>("reset");  // the reset command instead of the calculation
  QTest::addColumn<char>("separator");
  QTest::addColumn<QStringList>("before");
  QTest::addColumn<QString>("message");  // empty: no dialog
  QTest::addColumn<QStringList>("after");

  // What shows that a command reached the converter and came back through
  // the window: each field read and written, a message with "á", a text
  // outside the code page, and the reset.
  struct Case {
    const char* name;
    bool reset;
    char separator;
    QStringList before;
    QString message;
    QStringList after;
  };
  const QStringList defaults = {"1/1", "1/1", "0", "0"};
  // In mode A the result field is computed from the value: 10 * 72 / 144 = 5. With "?" in the
  // second list the scale is sought instead: 10 * 72 / 5 = 144, written as 1/144, and the 5 stays.
  // A value of 0 in mode B gives the message and leaves the fields alone, while a text outside the
  // code page gives a message and the defaults.
  const QList<Case> cases = {
      {"mode A writes its result",
       false,
       '.',
       {"1/72", "1/144", "10", "0"},
       "",
       {"1/72", "1/144", "10", "5"}},
      {"mode B writes the scale found",
       false,
       '.',
       {"1/72", "?", "10", "5"},
       "",
       {"1/72", "1/144", "10", "5"}},
      {"a message with an accent",
       false,
       '.',
       {"1/1", "?", "0", "0"},
       "Cero no es un valor válido",
       {"1/1", "?", "0", "0"}},
      {"a text outside the code page",
       false,
       '.',
       {"1/72", "Ж", "10", "0"},
       "Valor introducido no válido",
       defaults},
      {"reset from any state", true, '.', {"1/87", "?", "abc", "12"}, "", defaults},
  };
  for (const Case& c : cases) {
    // Each case makes two rows, one by the button and one by the menu, with the same expected
    // outcome, so a difference between the two ways fails in one of them.
    for (const bool via_menu : {false, true}) {
      QTest::addRow("%s, %s", c.name, via_menu ? "menu" : "button")
          << via_menu << c.reset << c.separator << c.before << c.message << c.after;
    }
  }
}

void TestTForm1::menuEntryDoesWhatItsButtonDoes() {
  QFETCH(bool, viaMenu);
  QFETCH(bool, reset);
  QFETCH(char, separator);
  QFETCH(QStringList, before);
  QFETCH(QString, message);
  QFETCH(QStringList, after);
  form_->SetNumberFormat(talvira::NumberFormat(separator));
  SetFields(*form_, before);
  // The hook has to exist before the command starts: a modal dialog holds up the call that opened
  // it, and the hook answers it from within.
  ModalHook hook;
  if (viaMenu) {
    Choose(*form_, form_->Operaciones1, reset ? form_->Borrartodo1 : form_->Calcular1);
  } else {
    Click(reset ? form_->BitBtn2 : form_->BitBtn1);
  }
  // Read once the command has returned, so where a dialog was shown these are the fields as they
  // stand after it closed.
  QCOMPARE(Fields(*form_), after);
  if (message.isEmpty()) {
    QVERIFY(hook.shown().isEmpty());
  } else {
    QCOMPARE(hook.shown().size(), 1);
    const auto& shown = hook.shown()[0];
    QCOMPARE(shown.title, QStringLiteral("Error"));
    QCOMPARE(shown.text, message);
    QCOMPARE(shown.icon, QMessageBox::Critical);
    QCOMPARE(shown.buttons, QStringList{"OK"});
    QVERIFY(shown.ok_is_default_and_escape);
  }
}

void TestTForm1::errorDialogClosesAnyWay_data() {
  // Fills the columns "how" and "closes" that errorDialogClosesAnyWay() fetches.
  talvira::testing::AddClosingRows(true);
}

void TestTForm1::errorDialogClosesAnyWay() {
  QFETCH(CloseBy, how);
  QFETCH(bool, closes);
  // Every way offered for this dialog has to be one that closes it; a row that expects it to stay
  // open fails here.
  QVERIFY(closes);
  SetFields(*form_, {"1/72", "1/144", "abc", "3"});
  ModalHook hook({how});
  Click(form_->BitBtn1);
  QCOMPARE(hook.shown().size(), 1);
  QCOMPARE(hook.forced_closes(), 0);
  // The command went on after the dialog: the reset of the bad value.
  QCOMPARE(Fields(*form_), (QStringList{"1/1", "1/1", "0", "0"}));
  QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void TestTForm1::errorDialogIsCentredOnTheScreen() {
  // With the window in the corner, a dialog centred on its parent would stand elsewhere than one
  // centred on the screen, so the comparison below can tell the two apart.
  form_->move(0, 0);
  SetFields(*form_, {"1/72", "1/144", "abc", "3"});
  ModalHook hook;
  Click(form_->BitBtn1);
  QCOMPARE(hook.shown().size(), 1);
  const QRect frame = hook.shown()[0].frame;
  // The expected corner is worked out from the size of the dialog's outer frame and the screen
  // recorded with it, so the title bar counts in the centring.
  QCOMPARE(frame.topLeft(), talvira::CentredPosition(hook.shown()[0].screen, frame.size()));
}

void TestTForm1::errorDialogCentresItsButtonBelowIconAndText() {
  // A message wider than the button, so that the two cannot share a centre
  // by chance.
  SetFields(*form_, {"1/72", "?", "10", "0"});
  ModalHook hook;
  Click(form_->BitBtn1);
  QCOMPARE(hook.shown().size(), 1);
  const auto& shown = hook.shown()[0];
  QCOMPARE(shown.text, QStringLiteral("Cero no es un valor válido"));
  // A pixel is allowed either way because the button and the block above it may differ by an odd
  // width, which puts one centre on half a pixel.
  QVERIFY2(std::abs(shown.ButtonOffCentre()) <= 1.0,
           qPrintable(QStringLiteral("off by %1").arg(shown.ButtonOffCentre())));
  QVERIFY(shown.button.top() > shown.icon_and_text.bottom());
  QCOMPARE(shown.buttons, QStringList{"OK"});
}

void TestTForm1::writtenTextShowsFromItsStart_data() {
  QTest::addColumn<QStringList>("before");
  QTest::addColumn<QString>("focus");  // the field that has the focus, by name; empty for none
  QTest::addColumn<int>("commands");   // calculations; 0: one reset
  QTest::addColumn<QStringList>("after");
  const QStringList mode_b = {"1/72", "?", "10", "7"};
  // The scale found is 10 * 72 / 7 = 102.857142857143, too long for the list's edit part, which is
  // what could leave its start scrolled out.
  const QStringList found = {"1/72", "1/102.857142857143", "10", "7"};
  // The second command finds a scale where "?" stood and so calculates the result: 720 /
  // 102.857142857143 falls just short of 7, as the scale was rounded up when it was written.
  const QStringList twice = {"1/72", "1/102.857142857143", "10", "6.99999999999999"};
  const QStringList mode_a = {"1/72", "1/35", "10", "0"};
  // 10 * 72 / 35 = 20.5714285714286.
  const QStringList result = {"1/72", "1/35", "10", "20.5714285714286"};
  QTest::newRow("mode B finds a long scale") << mode_b << "" << 1 << found;
  QTest::newRow("mode B, then mode A from the found scale") << mode_b << "" << 2 << twice;
  QTest::newRow("found scale with the focus in its list") << mode_b << "ComboBox2" << 1 << found;
  QTest::newRow("mode A long result") << mode_a << "" << 1 << result;
  QTest::newRow("long result with the focus in its field") << mode_a << "Edit2" << 1 << result;
  QTest::newRow("reset of fields scrolled to their end")
      << QStringList{"1/72.000000000000001", "1/144.00000000000001", "10.000000000000000001",
                     "20.000000000000000001"}
      << "Edit1" << 0 << QStringList{"1/1", "1/1", "0", "0"};
}

void TestTForm1::writtenTextShowsFromItsStart() {
  QFETCH(QStringList, before);
  QFETCH(QString, focus);
  QFETCH(int, commands);
  QFETCH(QStringList, after);
  SetFields(*form_, before);
  const QList<std::pair<QString, QLineEdit*>> fields = {{"ComboBox1", form_->ComboBox1->lineEdit()},
                                                        {"ComboBox2", form_->ComboBox2->lineEdit()},
                                                        {"Edit1", form_->Edit1},
                                                        {"Edit2", form_->Edit2}};
  // Without the focus in a field, it is on the button, as after a click.
  form_->BitBtn1->setFocus(Qt::MouseFocusReason);
  for (const auto& [name, field] : fields) {
    if (name == focus) {
      field->setFocus(Qt::MouseFocusReason);
    }
    // Painting makes each field work out a scroll for its old text. The command then writes into
    // fields that may already be scrolled, which is the case being tested.
    field->grab();  // as the user saw them before the command
  }
  ModalHook hook;
  // The menu's actions, which leave the focus where it is.
  if (commands == 0) {
    // Triggering the action itself takes neither a click nor an open menu. The events processed
    // after it let a queued command run before the fields are read.
    form_->Borrartodo1->trigger();
    QCoreApplication::processEvents();
  }
  for (int i = 0; i < commands; ++i) {
    form_->Calcular1->trigger();
    QCoreApplication::processEvents();
  }
  QVERIFY(hook.shown().isEmpty());
  QCOMPARE(Fields(*form_), after);
  for (const auto& [name, field] : fields) {
    // Bringing the start of the text into view must not leave any of it selected, or the next key
    // would replace it.
    QVERIFY2(field->selectedText().isEmpty(), qPrintable(name));
    QVERIFY2(
        ScrolledOutOnTheLeft(*field) == 0,
        qPrintable(name + QStringLiteral(" scrolled by %1").arg(ScrolledOutOnTheLeft(*field))));
  }
  // With an empty name this expects all four fields to be without the focus, which stayed on the
  // button.
  for (const auto& [name, field] : fields) {
    // The field kept the focus while the command wrote into it.
    QCOMPARE(field->hasFocus(), name == focus);
  }
}

void TestTForm1::helpEntriesShowTheirWindows_data() {
  QTest::addColumn<bool>("about");
  QTest::newRow("about box") << true;
  QTest::newRow("help window") << false;
}

void TestTForm1::helpEntriesShowTheirWindows() {
  QFETCH(bool, about);
  SetFields(*form_, {"1/72", "1/144", "10", "3"});
  ModalHook hook;
  Choose(*form_, form_->Ayuda1, about ? form_->Acercade1 : form_->AyudadelTalvira1);
  QCOMPARE(hook.shown().size(), 1);
  // The hook records each dialog's class name, which tells the two windows apart without relying
  // on their titles.
  QCOMPARE(hook.shown()[0].kind, QString::fromLatin1(about ? "TForm2" : "TForm3"));
  QCOMPARE(Fields(*form_), (QStringList{"1/72", "1/144", "10", "3"}));
}

// A main window made on its own, handed no dialogs, makes each the first
// time it is asked for and opens that one again the next time.
void TestTForm1::loneWindowOpensDialogsOfItsOwn() {
  // Made beside the fixture's window, and sharing only its fault handler with it.
  TForm1 lone(program_.Faults());
  lone.show();
  QVERIFY(QTest::qWaitForWindowActive(&lone));
  ModalHook hook;
  Choose(lone, lone.Ayuda1, lone.Acercade1);
  Choose(lone, lone.Ayuda1, lone.AyudadelTalvira1);
  Choose(lone, lone.Ayuda1, lone.Acercade1);
  QCOMPARE(hook.shown().size(), 3);
  const QStringList kinds{"TForm2", "TForm3", "TForm2"};
  for (qsizetype index = 0; index < kinds.size(); ++index) {
    QCOMPARE(hook.shown()[index].kind, kinds[index]);
    // Each dialog must belong to this window and not to the fixture's, which is open at the same
    // time.
    QCOMPARE(hook.shown()[index].transient_for, lone.windowHandle());
  }
  // Three openings but one child of each class: the third choice used the about box made by the
  // first.
  QCOMPARE(lone.findChildren<TForm2*>().size(), 1);
  QCOMPARE(lone.findChildren<TForm3*>().size(), 1);
}

void TestTForm1::webLinksOpenThePage() {
  Choose(*form_, form_->Ayuda1, form_->Ayudaonline1);
  Click(form_->SpeedButton1);
  const QString page = talvira::WebPageAddress();
  // One address from the menu entry and one from the hot area, so each way opens the page exactly
  // once.
  QCOMPARE(links_->opened, (QStringList{page, page}));
}

void TestTForm1::hotAreaFiresOnlyOnReleaseInside() {
  talvira::HotArea* area = form_->SpeedButton1;
  QVERIFY(!area->hovered());
  // The event is sent by hand, so the result does not hang on where the real mouse pointer happens
  // to be.
  QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), area->mapToGlobal(QPointF(10, 10)));
  QCoreApplication::sendEvent(area, &enter);
  QVERIFY(area->hovered());
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(area, &leave);
  QVERIFY(!area->hovered());

  QCOMPARE(area->focusPolicy(), Qt::NoFocus);
  QCOMPARE(area->cursor().shape(), Qt::PointingHandCursor);
  QTest::mousePress(area, Qt::LeftButton, {}, QPoint(10, 10));
  QVERIFY(area->isDown());
  // Let go at x = -20, left of the area, the press counts for nothing.
  QTest::mouseMove(area, QPoint(-20, 10));
  QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(-20, 10));
  // A command queued by the release would run here, so the empty list below means that there was
  // none.
  QCoreApplication::processEvents();
  QVERIFY(links_->opened.isEmpty());
  QTest::mousePress(area, Qt::LeftButton, {}, QPoint(10, 10));
  // The release need not be where the press was: (200, 50) still lies within the 233 by 57 area,
  // and the page opens once.
  QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(200, 50));
  QCoreApplication::processEvents();
  QCOMPARE(links_->opened.size(), 1);
}

void TestTForm1::hotAreaFrameFollowsAHeldPointer() {
  talvira::HotArea* area = form_->SpeedButton1;
  const QPoint inside(10, 10);
  const QPoint left_of_it(-20, 10);
  const QPoint right_of_it(area->width() + 20, 10);
  QCOMPARE(DrawnFrame(*area), QStringLiteral("none"));
  QEnterEvent enter(inside, inside, area->mapToGlobal(QPointF(inside)));
  QCoreApplication::sendEvent(area, &enter);
  QCOMPARE(DrawnFrame(*area), QStringLiteral("raised"));
  QTest::mousePress(area, Qt::LeftButton, {}, inside);
  QCOMPARE(DrawnFrame(*area), QStringLiteral("sunken"));
  // Held, the area keeps the mouse grab and is told of no Enter or Leave.
  QTest::mouseMove(area, left_of_it);
  QCOMPARE(DrawnFrame(*area), QStringLiteral("none"));
  QTest::mouseMove(area, inside);
  QCOMPARE(DrawnFrame(*area), QStringLiteral("sunken"));
  // Leaving by the other side, 20 pixels past the right edge, must clear the frame just as the
  // left did. The button is still down, so the release that follows happens outside and opens
  // nothing.
  QTest::mouseMove(area, right_of_it);
  QCOMPARE(DrawnFrame(*area), QStringLiteral("none"));
  QTest::mouseRelease(area, Qt::LeftButton, {}, right_of_it);
  QCoreApplication::processEvents();
  QCOMPARE(DrawnFrame(*area), QStringLiteral("none"));
  QVERIFY(links_->opened.isEmpty());
}

void TestTForm1::noCommandStartsInsideARunningOne() {
  const QString scheme = QUrl(talvira::WebPageAddress()).scheme();
  SpinningOpener opener;
  // The handler is set per scheme, so this takes over the page's address from the recorder until
  // it is put back below.
  QDesktopServices::setUrlHandler(scheme, &opener, "Open");
  SetFields(*form_, {"1/72", "1/144", "10", "0"});
  ModalHook hook;
  // The calculations are queued behind the web page and arrive while its
  // command still runs.
  QTest::mouseClick(form_->SpeedButton1, Qt::LeftButton);
  QTest::mouseClick(form_->BitBtn1, Qt::LeftButton);
  form_->Calcular1->trigger();
  form_->Acercade1->trigger();
  // The web page's command runs first, and its opener spins a loop that delivers the commands
  // behind it. Each of them has to give way: a calculation would write 5 into the result, and the
  // about box would appear in the hook.
  QCoreApplication::processEvents();
  // Put back ahead of the checks, because a failing QCOMPARE leaves the function at once and the
  // later tests would then find no recorder for the links.
  QDesktopServices::setUrlHandler(scheme, links_.get(), "Open");
  QCOMPARE(opener.opened, 1);
  QCOMPARE(Fields(*form_), (QStringList{"1/72", "1/144", "10", "0"}));
  QVERIFY(hook.shown().isEmpty());
}

void TestTForm1::glyphsUseTheirHalvesWithBottomLeftTransparent() {
  // Left half red on purple, right half grey on purple.
  QImage bitmap(32, 16, QImage::Format_RGB32);
  // The purple also fills (0, 15), the bottom-left pixel, whose colour is the one to become
  // transparent.
  bitmap.fill(qRgb(128, 0, 128));
  bitmap.setPixel(3, 4, qRgb(255, 0, 0));
  bitmap.setPixel(16 + 3, 4, qRgb(128, 128, 128));
  const QImage enabled = talvira::GlyphButton::EnabledGlyph(bitmap).toImage();
  const QImage disabled = talvira::GlyphButton::DisabledGlyph(bitmap).toImage();
  QCOMPARE(enabled.size(), QSize(16, 16));
  QCOMPARE(enabled.pixel(3, 4), qRgb(255, 0, 0));
  // Pixel (19, 4) of the double picture is (3, 4) of its right half.
  QCOMPARE(disabled.pixel(3, 4), qRgb(128, 128, 128));
  QCOMPARE(qAlpha(enabled.pixel(0, 15)), 0);
  // Not only the corner turns transparent but every tested pixel of its colour, here in the middle
  // of the glyph and next in the far corner of the disabled half, which is (31, 0) in the double
  // picture.
  QCOMPARE(qAlpha(enabled.pixel(8, 8)), 0);
  QCOMPARE(qAlpha(disabled.pixel(15, 0)), 0);
  QVERIFY(!form_->BitBtn1->enabled_glyph().isNull());
  QVERIFY(!form_->BitBtn2->disabled_glyph().isNull());
}

// The top-left corner of the glyph's red, as drawn on the button.
static QPoint RedCorner(const QImage& picture) {
  // Starts just beyond the picture, so the first red pixel found always lowers it. A picture
  // without red gives back its own width and height.
  QPoint corner(picture.width(), picture.height());
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb pixel = picture.pixel(x, y);
      if (qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80) {
        // The smallest x and y are taken separately, so this is the corner of the box around the
        // red and need not be a red pixel itself.
        corner = QPoint(std::min(corner.x(), x), std::min(corner.y(), y));
      }
    }
  }
  return corner;
}

void TestTForm1::pressedButtonShiftsItsGlyph() {
  talvira::GlyphButton* button = form_->BitBtn1;
  const QPoint up = RedCorner(button->grab().toImage());
  // Shows the button pressed without a click, so no calculation is started.
  button->setDown(true);
  const QPoint down = RedCorner(button->grab().toImage());
  button->setDown(false);
  // Also proves that red was found at all: without any, the corner's x would be the picture's full
  // width.
  QVERIFY(up.x() < button->width() / 2);
  QCOMPARE(down - up, QPoint(1, 1));
}

QTEST_MAIN(TestTForm1)
#include "unit1_test.moc"
