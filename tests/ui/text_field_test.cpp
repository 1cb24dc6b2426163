// The edit fields at rest: a caret that blinks without QLineEdit painting
// again, in QLineEdit's own two phases, and a long text that still takes
// keys, selection and scrolling as QLineEdit does.
#include "ui/widgets/text_field.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <QTest>
#include <QTimerEvent>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

#include "testing/ui/event_counter.h"
#include "testing/ui/fault_recorder.h"
#include "testing/ui/theme_palettes.h"
#include "testing/ui/try_verify.h"
#include "ui/desktop/window_fonts.h"
#include "ui/widgets/caret_ticks.h"
#include "ui/widgets/line_control.h"
#include "ui/windows/Unit1.h"

namespace {

using talvira::testing::EventCounter;
using talvira::testing::Settled;
using FieldOf = std::function<QLineEdit*(TForm1&)>;
// Something done to a focused field whose caret blinks, between two blinks.
using AtRest = std::function<void(QLineEdit&)>;

// Counts QLineEdit's own paintings of a field, each of which lays out its
// whole text: each begins with the field's panel. Like Windows' default
// style, it marks the field with a dynamic property while it draws the
// panel, which changes nothing the field shows.
class PaintingCounter : public QProxyStyle {
 public:
  int paintings = 0;

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element != PE_PanelLineEdit || option->styleObject == nullptr) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    ++const_cast<PaintingCounter*>(this)->paintings;
    option->styleObject->setProperty("_q_no_animation", true);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    option->styleObject->setProperty("_q_no_animation", false);
  }
};

// A long text as a user pastes it: spaces, then a digit.
QString LongText(qsizetype length) {
  return QString(length - 1, QLatin1Char(' ')) + QLatin1Char('5');
}

// The field as the screen shows it.
QImage OnScreen(QLineEdit& field) {
  QWidget* window = field.window();
  const QPoint at = field.mapTo(window, QPoint(0, 0));
  return window->screen()
      ->grabWindow(window->winId(), at.x(), at.y(), field.width(), field.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// The phases of a field's blink as the screen shows them, twice over: with
// the caret, right after the focus came, then without it, and so on;
// `at_rest`, if any, is done once the first two have been shown.
QList<QImage> Phases(QLineEdit& field, int flash_time, const AtRest& at_rest) {
  const EventCounter paints(&field, QEvent::Paint);
  field.setFocus();
  if (!Settled(paints)) {
    return {};
  }
  QList<QImage> phases = {OnScreen(field)};
  while (phases.size() < 4) {
    if (phases.size() == 2 && at_rest) {
      at_rest(field);
    }
    QImage next;
    const bool changed = QTest::qWaitFor(
        [&] {
          next = OnScreen(field);
          return next != phases.back();
        },
        flash_time);
    if (!changed) {
      break;
    }
    phases.append(next);
  }
  return phases;
}

// A key as a user presses it at rest: the press painted before the
// release, which goes where the press left the focus.
void PressPaintRelease(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyPress(&widget, key, modifiers);
  QWidget* focus = QApplication::focusWidget();
  const EventCounter paints(focus != nullptr ? focus : &widget, QEvent::Paint);
  Settled(paints);
  QTest::keyRelease(focus != nullptr ? focus : &widget, key, modifiers);
}

// The focus back from the field's window's button by a click in the
// field's middle, the press painted before the release.
void ClickBack(QLineEdit& field) {
  field.window()->findChild<QPushButton*>()->setFocus();
  const EventCounter paints(&field, QEvent::Paint);
  Settled(paints);
  QTest::mousePress(&field, Qt::LeftButton, Qt::NoModifier, field.rect().center());
  Settled(paints);
  QTest::mouseRelease(&field, Qt::LeftButton, Qt::NoModifier, field.rect().center());
}

// The focus back from the field's window's button by Tab, which selects
// the text with the caret where it stood.
void TabBack(QLineEdit& field) {
  auto* button = field.window()->findChild<QPushButton*>();
  button->setFocus();
  PressPaintRelease(*button, Qt::Key_Tab, Qt::NoModifier);
}

}  // namespace

class TestTextField : public QObject {
  Q_OBJECT

  int flash_time_ = 0;

 private slots:
  void initTestCase() {
    QApplication::setFont(talvira::WindowFont());
    flash_time_ = QApplication::styleHints()->cursorFlashTime();
  }
  void cleanup() {
    QApplication::styleHints()->setCursorFlashTime(flash_time_);
    QApplication::setPalette(QPalette());
  }

  void blinkIsQLineEditsLineControlTimer();
  void otherTimersOfTheLineControlPass();
  void blinkingCaretLeavesTheFieldAlone_data();
  void blinkingCaretLeavesTheFieldAlone();
  void blinkShowsQLineEditsTwoPhases_data();
  void blinkShowsQLineEditsTwoPhases();
  void keyAtRestPaintedOnce_data();
  void keyAtRestPaintedOnce();
  void accessibleAsQLineEdit();
  void longTextTakesKeysAsQLineEdit();
};

// The one detail of Qt's the field leans on: a plain QLineEdit's blink is
// the timer events of its line control, and without them QLineEdit paints
// nothing at rest. A Qt release that moves the blink fails here.
void TestTextField::blinkIsQLineEditsLineControlTimer() {
  constexpr int kFlashTime = 100;
  QApplication::styleHints()->setCursorFlashTime(kFlashTime);
  const auto paintings_at_rest = [](bool take_ticks) {
    QWidget window;
    auto counter = std::make_unique<PaintingCounter>();
    QLineEdit plain(QStringLiteral("1/72"), &window);
    plain.setStyle(counter.get());
    int ticks = 0;
    const talvira::CaretTicks caught(&plain, [&ticks, take_ticks] {
      ++ticks;
      return take_ticks;
    });
    const EventCounter paints(&plain, QEvent::Paint);
    window.show();
    if (!caught.Found() || !QTest::qWaitForWindowActive(&window)) {
      return std::pair{-1, -1};
    }
    plain.setFocus();
    const auto ticked = [&ticks](int count) {
      return QTest::qWaitFor([&ticks, count] { return ticks >= count; });
    };
    if (!ticked(2) || !Settled(paints)) {
      return std::pair{-1, -1};
    }
    counter->paintings = 0;
    ticks = 0;
    if (!ticked(5) || !Settled(paints)) {
      return std::pair{-1, -1};
    }
    return std::pair{ticks, counter->paintings};
  };
  const auto [ticks_passed, paintings_with_ticks] = paintings_at_rest(false);
  const auto [ticks_taken, paintings_without] = paintings_at_rest(true);
  QVERIFY2(ticks_passed >= 0, "no line control in QLineEdit, or it does not blink");
  QVERIFY(ticks_taken >= 0);
  QVERIFY(paintings_with_ticks >= 5);
  QCOMPARE(paintings_without, 0);
}

// Only the blink's own timer is caught: another timer of the line control
// reaches it as it comes.
void TestTextField::otherTimersOfTheLineControlPass() {
  QApplication::styleHints()->setCursorFlashTime(100);
  QWidget window;
  QLineEdit plain(QStringLiteral("1/72"), &window);
  QObject* control = talvira::LineControlOf(plain);
  QVERIFY(control != nullptr);
  // Installed first, so it sees what the caught ticks leave.
  const EventCounter reached(control, QEvent::Timer);
  int taken = 0;
  const talvira::CaretTicks caught(&plain, [&taken] {
    ++taken;
    return true;
  });
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  plain.setFocus();
  TALVIRA_TRY_VERIFY(taken > 0);
  const int blink = talvira::BlinkTimerOf(*control);
  QVERIFY(blink != 0);
  const int other = control->startTimer(60 * 60 * 1000);
  const int taken_before = taken;
  const int reached_before = reached.Count();
  QTimerEvent others_tick(other);
  QCoreApplication::sendEvent(control, &others_tick);
  QTimerEvent blinks_tick(blink);
  QCoreApplication::sendEvent(control, &blinks_tick);
  control->killTimer(other);
  QCOMPARE(taken - taken_before, 1);
  QCOMPARE(reached.Count() - reached_before, 1);
}

void TestTextField::blinkingCaretLeavesTheFieldAlone_data() {
  QTest::addColumn<FieldOf>("field");
  QTest::newRow("origin list") << FieldOf([](TForm1& f) { return f.ComboBox1->lineEdit(); });
  QTest::newRow("destination list") << FieldOf([](TForm1& f) { return f.ComboBox2->lineEdit(); });
  QTest::newRow("value field") << FieldOf([](TForm1& f) { return f.Edit1; });
  QTest::newRow("result field") << FieldOf([](TForm1& f) { return f.Edit2; });
}

// Each painting of a field by QLineEdit lays out its whole text; a megabyte
// there once kept a core busy while the window only sat there.
void TestTextField::blinkingCaretLeavesTheFieldAlone() {
  QFETCH(FieldOf, field);
  constexpr int kFlashTime = 100;
  constexpr int kBlinks = 10;
  QApplication::styleHints()->setCursorFlashTime(kFlashTime);
  talvira::testing::FaultRecorder faults;
  TForm1 form(faults);
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QLineEdit* edit = field(form);
  PaintingCounter counter;
  edit->setStyle(&counter);
  edit->setText(LongText(qsizetype{1000} * 1000));
  const EventCounter paints(edit, QEvent::Paint);
  // At rest the blink is the line control's one timer.
  const EventCounter ticks(talvira::LineControlOf(*edit), QEvent::Timer);
  edit->setFocus();
  TALVIRA_TRY_VERIFY(edit->hasFocus());
  // QLineEdit paints the change, then the blink's other phase once.
  TALVIRA_TRY_VERIFY(ticks.Count() >= 2);
  QVERIFY(Settled(paints));
  const QImage before = OnScreen(*edit);

  counter.paintings = 0;
  bool blinked = false;
  for (int blink = 0; blink < kBlinks; ++blink) {
    const int ticked = ticks.Count();
    TALVIRA_TRY_VERIFY(ticks.Count() > ticked);
    QVERIFY(Settled(paints));
    blinked = blinked || OnScreen(*edit) != before;
  }
  QCOMPARE(counter.paintings, 0);
  QVERIFY2(blinked, "the caret does not blink");
  QCOMPARE(edit->text().size(), 1000 * 1000);
  edit->setStyle(nullptr);
}

void TestTextField::blinkShowsQLineEditsTwoPhases_data() {
  QTest::addColumn<bool>("dark");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("cursor");
  QTest::addColumn<QString>("sheet");
  QTest::addColumn<AtRest>("at_rest");
  const QString hebrew = QStringLiteral("שלום עולם 1/72");
  QTest::newRow("short text") << false << QStringLiteral("1/72") << 2 << QString() << AtRest();
  QTest::newRow("long text scrolled to its end")
      << false << QStringLiteral("1234567890123456789012345") << 25 << QString() << AtRest();
  QTest::newRow("long text of spaces at its end")
      << false << LongText(1000) << 1000 << QString() << AtRest();
  QTest::newRow("dark palette") << true << QStringLiteral("1/35") << 0 << QString() << AtRest();
  QTest::newRow("Hebrew text") << false << hebrew << 4 << QString() << AtRest();
  // The focus turns the field's white into black: every pixel the inverse.
  QTest::newRow("inverted by the focus")
      << false << QStringLiteral("1/72") << 2
      << QStringLiteral(
             "QLineEdit { background: white; color: black; border: none; }"
             " QLineEdit:focus { background: black; color: white; }")
      << AtRest();
  // Where the text turns from Hebrew to digits, the caret's mark of
  // direction follows the move style, which changes with no event and no
  // repaint: the next blink shows the new caret.
  // The focus goes to the button and comes back by Tab, which selects the
  // text with the caret where it stood.
  const AtRest tab_back = [](QLineEdit& f) {
    auto* button = f.window()->findChild<QPushButton*>();
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Tab);
  };
  QTest::newRow("focused again by Tab")
      << false << QStringLiteral("1234567890123456789012345") << 25 << QString() << tab_back;
  QTest::newRow("focused again by Tab, dark")
      << true << QStringLiteral("1/72") << 4 << QString() << tab_back;
  // As a user presses them: each release reaches the field after the
  // press, or the focus it brought, has been painted.
  QTest::newRow("Tab released in the field")
      << false << QStringLiteral("1234567890123456789012345") << 25 << QString() << AtRest(TabBack);
  QTest::newRow("focused again by a click") << false << QStringLiteral("1234567890123456789012345")
                                            << 25 << QString() << AtRest(ClickBack);
  const AtRest select_all = [](QLineEdit& f) {
    PressPaintRelease(f, Qt::Key_A, Qt::ControlModifier);
  };
  QTest::newRow("Ctrl+A with the caret at the end")
      << false << QStringLiteral("1234567890123456789012345") << 25 << QString() << select_all;
  QTest::newRow("Ctrl+A with the caret inside, dark")
      << true << QStringLiteral("1/72") << 2 << QString() << select_all;
  QTest::newRow("cursor move style changed at rest")
      << false << hebrew << 10 << QString()
      << AtRest([](QLineEdit& f) { f.setCursorMoveStyle(Qt::VisualMoveStyle); });
}

// The blink as QLineEdit shows it: the field's caret on, off, on and off
// again (the last two from the field's copies), pixel for pixel.
void TestTextField::blinkShowsQLineEditsTwoPhases() {
  QFETCH(bool, dark);
  QFETCH(QString, text);
  QFETCH(int, cursor);
  QFETCH(QString, sheet);
  QFETCH(AtRest, at_rest);
  constexpr int kFlashTime = 400;
  QApplication::styleHints()->setCursorFlashTime(kFlashTime);
  if (dark) {
    QApplication::setPalette(talvira::testing::DarkPalette());
  }
  const auto phases_of = [&](QLineEdit* edit) {
    QWidget window;
    // A button that holds the focus until the field takes it.
    QPushButton other(QStringLiteral("Aceptar"), &window);
    other.setGeometry(0, 30, 73, 24);
    edit->setParent(&window);
    edit->setStyleSheet(sheet);
    edit->setGeometry(0, 0, 73, 21);
    edit->setCursorPosition(cursor);
    window.show();
    if (!QTest::qWaitForWindowActive(&window)) {
      return QList<QImage>();
    }
    return Phases(*edit, kFlashTime, at_rest);
  };
  const auto expected = phases_of(new QLineEdit(text));
  const auto seen = phases_of(new talvira::TextField(text));
  if (expected.size() == 1) {
    // At some scales QLineEdit's caret at the edge of the field falls
    // outside what it paints.
    QSKIP("QLineEdit shows no caret here");
  }
  QCOMPARE(expected.size(), 4);
  QCOMPARE(seen, expected);
}

void TestTextField::keyAtRestPaintedOnce_data() {
  QTest::addColumn<AtRest>("prepare");
  QTest::addColumn<AtRest>("act");
  QTest::addColumn<bool>("selects");
  // At a fractional scale the caret's edges blend with the pixels beside
  // them, and the field cannot tell the caret the focus brought from the
  // focus's other changes: QLineEdit paints the first blink after a click.
  QTest::addColumn<int>("paintings_at_a_fraction");
  const auto to_the_button = [](QLineEdit& f) {
    f.window()->findChild<QPushButton*>()->setFocus();
  };
  QTest::newRow("Tab in") << AtRest(to_the_button) << AtRest([](QLineEdit& f) {
    PressPaintRelease(*f.window()->findChild<QPushButton*>(), Qt::Key_Tab, Qt::NoModifier);
  }) << true << 1;
  QTest::newRow("Ctrl+A") << AtRest([](QLineEdit& f) { f.deselect(); }) << AtRest([](QLineEdit& f) {
    PressPaintRelease(f, Qt::Key_A, Qt::ControlModifier);
  }) << true << 1;
  QTest::newRow("click in") << AtRest(to_the_button) << AtRest(ClickBack) << false << 2;
}

// Selecting a text with the caret where the blink last left it, by
// Ctrl+A or by the focus coming by Tab, and the focus coming by a click,
// cost QLineEdit one painting: the key's release repaints the caret the
// press showed, the button's release changes nothing shown, and the blink
// goes on from the field's copies. QLineEdit paints the key's release and
// every blink again.
void TestTextField::keyAtRestPaintedOnce() {
  QFETCH(AtRest, prepare);
  QFETCH(AtRest, act);
  QFETCH(bool, selects);
  QFETCH(int, paintings_at_a_fraction);
  // A half period far longer than a painting of this text, even under a
  // sanitizer on a busy machine: no tick comes between a press and its
  // release, which follows the press's painting.
  constexpr int kFlashTime = 400;
  QApplication::styleHints()->setCursorFlashTime(kFlashTime);
  QWidget window;
  auto* field = new talvira::TextField(LongText(1000), &window);
  field->setGeometry(0, 0, 73, 21);
  QPushButton other(QStringLiteral("Aceptar"), &window);
  other.setGeometry(0, 30, 73, 24);
  PaintingCounter counter;
  field->setStyle(&counter);
  const EventCounter paints(field, QEvent::Paint);
  const EventCounter ticks(talvira::LineControlOf(*field), QEvent::Timer);
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  field->setFocus();
  // Both phases known, from QLineEdit's own.
  TALVIRA_TRY_VERIFY(ticks.Count() >= 2);
  QVERIFY(Settled(paints));
  prepare(*field);
  QVERIFY(Settled(paints));
  counter.paintings = 0;
  act(*field);
  QVERIFY(Settled(paints));
  QVERIFY(field->hasFocus());
  QCOMPARE(field->selectedText().size(), selects ? field->text().size() : 0);
  const int ticked = ticks.Count();
  TALVIRA_TRY_VERIFY(ticks.Count() >= ticked + 3);
  QVERIFY(Settled(paints));
  const qreal scale = field->devicePixelRatioF();
  QCOMPARE(counter.paintings, scale == std::floor(scale) ? 1 : paintings_at_a_fraction);
  field->setStyle(nullptr);
}

// A screen reader finds in the field what it finds in QLineEdit: a text,
// and nothing inside it.
void TestTextField::accessibleAsQLineEdit() {
  QWidget window;
  QLineEdit plain(QStringLiteral("1/72"), &window);
  talvira::TextField field(QStringLiteral("1/72"), &window);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  field.setFocus();
  QAccessibleInterface* expected = QAccessible::queryAccessibleInterface(&plain);
  QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(&field);
  QVERIFY(expected != nullptr);
  QVERIFY(seen != nullptr);
  QCOMPARE(seen->role(), expected->role());
  QCOMPARE(seen->childCount(), expected->childCount());
  QCOMPARE(seen->textInterface() != nullptr, expected->textInterface() != nullptr);
}

// Typing, selecting and scrolling in a long text, each key pressed and
// released as a user does: the same text, caret, selection and picture as
// QLineEdit after each key; and the field paints each key once where
// QLineEdit paints the caret once more at the key's release.
void TestTextField::longTextTakesKeysAsQLineEdit() {
  QApplication::styleHints()->setCursorFlashTime(0);
  const QString text = LongText(qsizetype{100} * 1000);
  const std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
      {Qt::Key_End, Qt::NoModifier},   {Qt::Key_7, Qt::NoModifier},
      {Qt::Key_Left, Qt::NoModifier},  {Qt::Key_Left, Qt::ShiftModifier},
      {Qt::Key_Home, Qt::NoModifier},  {Qt::Key_8, Qt::NoModifier},
      {Qt::Key_End, Qt::ShiftModifier}};
  struct After {
    QString text;
    int cursor = 0;
    qsizetype selected = 0;
    QList<QImage> shown;
    int paintings = 0;
    bool settled = true;
  };
  const auto typed_into = [&keys, &text](QLineEdit* edit) {
    QWidget window;
    PaintingCounter counter;
    edit->setParent(&window);
    edit->setMaxLength(1000 * 1000);
    edit->setText(text);
    edit->setGeometry(0, 0, 73, 21);
    const EventCounter paints(edit, QEvent::Paint);
    window.show();
    if (!QTest::qWaitForWindowActive(&window)) {
      return After{};
    }
    After after;
    edit->setFocus();
    after.settled = Settled(paints);
    edit->setStyle(&counter);
    after.settled = Settled(paints) && after.settled;
    counter.paintings = 0;
    for (const auto& [key, modifiers] : keys) {
      // Each painted before the next, as a user's keys are.
      QTest::keyPress(edit, key, modifiers);
      after.settled = Settled(paints) && after.settled;
      QTest::keyRelease(edit, key, modifiers);
      after.settled = Settled(paints) && after.settled;
      after.shown.append(OnScreen(*edit));
    }
    after.paintings = counter.paintings;
    after.text = edit->text();
    after.cursor = edit->cursorPosition();
    after.selected = edit->selectedText().size();
    edit->setStyle(nullptr);
    return after;
  };
  const After expected = typed_into(new QLineEdit);
  const After seen = typed_into(new talvira::TextField);
  QVERIFY(expected.settled);
  QVERIFY(seen.settled);
  QCOMPARE(expected.text.size(), text.size() + 2);
  QCOMPARE(seen.text, expected.text);
  QCOMPARE(seen.cursor, expected.cursor);
  QCOMPARE(seen.selected, expected.selected);
  QCOMPARE(seen.shown, expected.shown);
  QCOMPARE(expected.paintings, 2 * static_cast<int>(keys.size()));
  QCOMPARE(seen.paintings, static_cast<int>(keys.size()));
}

QTEST_MAIN(TestTextField)
#include "text_field_test.moc"
