// The edit fields at rest: a caret that blinks without repainting the field,
// drawn pixel for pixel as QLineEdit draws its own, and a long text that
// still takes keys, selection and scrolling as QLineEdit does.
#include "ui/widgets/text_field.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

#include "testing/ui/fault_recorder.h"
#include "testing/ui/try_verify.h"
#include "ui/desktop/window_fonts.h"
#include "ui/windows/Unit1.h"

namespace {

using FieldOf = std::function<QLineEdit*(TForm1&)>;

// Counts the paint events that reach one widget.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
    }
    return false;
  }
};

// A long text as a user pastes it: spaces, then a digit.
QString LongText(qsizetype length) {
  return QString(length - 1, QLatin1Char(' ')) + QLatin1Char('5');
}

// The field as shown inside its window, caret included.
QImage Shown(QLineEdit& field) {
  return field.window()
      ->grab(QRect(field.mapTo(field.window(), QPoint(0, 0)), field.size()))
      .toImage();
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
  void cleanup() { QApplication::styleHints()->setCursorFlashTime(flash_time_); }

  void blinkingCaretLeavesTheFieldAlone_data();
  void blinkingCaretLeavesTheFieldAlone();
  void caretIsDrawnAsQLineEditDrawsIt_data();
  void caretIsDrawnAsQLineEditDrawsIt();
  void caretBlinks();
  void longTextTakesKeysAsQLineEdit();
};

void TestTextField::blinkingCaretLeavesTheFieldAlone_data() {
  QTest::addColumn<FieldOf>("field");
  QTest::newRow("origin list") << FieldOf([](TForm1& f) { return f.ComboBox1->lineEdit(); });
  QTest::newRow("destination list") << FieldOf([](TForm1& f) { return f.ComboBox2->lineEdit(); });
  QTest::newRow("value field") << FieldOf([](TForm1& f) { return f.Edit1; });
  QTest::newRow("result field") << FieldOf([](TForm1& f) { return f.Edit2; });
}

// Each repaint of a field lays out its whole text; a megabyte there once
// kept a core busy while the window only sat there.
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
  edit->setText(LongText(qsizetype{1000} * 1000));
  edit->setFocus();
  TALVIRA_TRY_VERIFY(edit->hasFocus());
  QTest::qWait(kFlashTime);  // the painting that shows the text and the caret

  PaintCounter counter(edit);
  QTest::qWait(kBlinks * kFlashTime / 2);
  QCOMPARE(counter.paints, 0);
  QCOMPARE(edit->text().size(), 1000 * 1000);
}

void TestTextField::caretIsDrawnAsQLineEditDrawsIt_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("cursor");
  QTest::newRow("before the first character") << "12345" << 0;
  QTest::newRow("between characters") << "12345" << 2;
  QTest::newRow("after the last character") << "12345" << 5;
  QTest::newRow("long text scrolled to its end") << "1234567890123456789012345" << 25;
  QTest::newRow("long text scrolled back") << "1234567890123456789012345" << 3;
}

// Caret, text, scroll and frame as QLineEdit shows them (with the caret on:
// no blinking).
void TestTextField::caretIsDrawnAsQLineEditDrawsIt() {
  QFETCH(QString, text);
  QFETCH(int, cursor);
  QApplication::styleHints()->setCursorFlashTime(0);
  QWidget window;
  QLineEdit plain(text, &window);
  talvira::TextField field(text, &window);
  plain.setGeometry(0, 0, 73, 21);
  field.setGeometry(0, 30, 73, 21);
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));

  const auto shown_at = [cursor](QLineEdit& edit) {
    edit.setFocus();
    edit.end(false);
    edit.setCursorPosition(cursor);
    QTest::qWait(20);
    return Shown(edit);
  };
  const QImage expected = shown_at(plain);
  const QImage drawn = shown_at(field);
  QVERIFY2(expected != Shown(plain), "the caret does not show in QLineEdit");
  QCOMPARE(drawn, expected);
}

void TestTextField::caretBlinks() {
  constexpr int kFlashTime = 200;
  QApplication::styleHints()->setCursorFlashTime(kFlashTime);
  QWidget window;
  talvira::TextField field(QStringLiteral("12345"), &window);
  field.setGeometry(0, 0, 73, 21);
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  field.setFocus();
  TALVIRA_TRY_VERIFY(field.Caret()->isVisible());

  const QImage first = Shown(field);
  TALVIRA_TRY_VERIFY_WITH_TIMEOUT(Shown(field) != first, kFlashTime);
  TALVIRA_TRY_VERIFY_WITH_TIMEOUT(Shown(field) == first, kFlashTime);
  field.clearFocus();
  TALVIRA_TRY_VERIFY(!field.Caret()->isVisible());
}

// Typing, selecting and scrolling in a long text: the same text, caret,
// selection and picture as QLineEdit after each step.
void TestTextField::longTextTakesKeysAsQLineEdit() {
  QApplication::styleHints()->setCursorFlashTime(0);
  const QString text = LongText(qsizetype{100} * 1000);
  QWidget window;
  QLineEdit plain(text, &window);
  talvira::TextField field(text, &window);
  plain.setMaxLength(1000 * 1000);
  field.setMaxLength(1000 * 1000);
  plain.setGeometry(0, 0, 73, 21);
  field.setGeometry(0, 30, 73, 21);
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  const std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
      {Qt::Key_End, Qt::NoModifier},   {Qt::Key_7, Qt::NoModifier},
      {Qt::Key_Left, Qt::NoModifier},  {Qt::Key_Left, Qt::ShiftModifier},
      {Qt::Key_Home, Qt::NoModifier},  {Qt::Key_8, Qt::NoModifier},
      {Qt::Key_End, Qt::ShiftModifier}};
  struct After {
    QString text;
    int cursor = 0;
    qsizetype selected = 0;
    QImage shown;
  };
  const auto typed_into = [&keys](QLineEdit& edit) {
    edit.setFocus();
    for (const auto& [key, modifiers] : keys) {
      QTest::keyClick(&edit, key, modifiers);
    }
    // The field shows its caret once the event loop has run after its painting.
    const auto* own = qobject_cast<talvira::TextField*>(&edit);
    const bool caret_placed =
        QTest::qWaitFor([own] { return own == nullptr || own->Caret()->isVisible(); });
    return After{caret_placed ? edit.text() : QString(), edit.cursorPosition(),
                 edit.selectedText().size(), Shown(edit)};
  };
  const After expected = typed_into(plain);
  const After seen = typed_into(field);
  QCOMPARE(expected.text.size(), text.size() + 2);
  QCOMPARE(seen.text, expected.text);
  QCOMPARE(seen.cursor, expected.cursor);
  QCOMPARE(seen.selected, expected.selected);
  QCOMPARE(seen.shown, expected.shown);
}

QTEST_MAIN(TestTextField)
#include "text_field_test.moc"
