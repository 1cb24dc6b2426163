// The edit field beside a plain QLineEdit, pixel for pixel as the screen
// shows them: each in a window of its own, put in the same state, and read
// back from the screen (the X server under xcb, the backing store offscreen).
// Every style, palette and state a user meets; the scale is the process's
// (QT_SCALE_FACTOR), so the table runs once per scale.
#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleHints>
#include <QTest>
#include <functional>
#include <memory>

#include "testing/ui/event_counter.h"
#include "testing/ui/theme_palettes.h"
#include "testing/ui/try_verify.h"
#include "ui/desktop/window_fonts.h"
#include "ui/widgets/text_field.h"

namespace {

// What is done to the field once its window is up; `other` is a button of
// the same window that can hold the focus instead.
using State = std::function<void(QLineEdit& field, QWidget& other)>;

// A text several times the field's width, as a pasted list of scales.
QString LongText() {
  return QStringLiteral("1/72 1/48 1/35 1/144 1/700 1/350 1/32 1/24 1/87 1/160 1/220");
}

// The caret is placed only once the field has the focus, so the position given here is the one
// that stays, whatever gaining the focus does to the caret.
void Focused(QLineEdit& field, int cursor) {
  field.setFocus();
  TALVIRA_TRY_VERIFY(field.hasFocus());
  field.setCursorPosition(cursor);
}

// What the screen shows of the field once it has painted all that was asked
// of it (a null picture if it never ends).
QImage OnScreen(QLineEdit& field) {
  if (!talvira::testing::Settled(talvira::testing::EventCounter(&field, QEvent::Paint))) {
    return {};
  }
  QWidget* window = field.window();
  const QPoint at = field.mapTo(window, QPoint(0, 0));
  // The offsets are relative to the window, here (10, 10) for a field of 90 by 24. One fixed
  // format for both pictures keeps a difference in pixel format from counting as a difference in
  // looks.
  return window->screen()
      ->grabWindow(window->winId(), at.x(), at.y(), field.width(), field.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// Builds a fresh window around the field from `make`, applies `state`, and returns the picture, or
// a null one if the window never becomes active. The window owns the field and deletes it on
// return, so a `make` that hands out an existing field works only once.
QImage ShownIn(const std::function<QLineEdit*()>& make, const State& state,
               const QString& window_sheet) {
  QWidget window;
  window.setStyleSheet(window_sheet);
  window.resize(260, 120);
  QLineEdit* field = make();
  // Field and button join the window before it shows; children added later would stay hidden until
  // shown themselves.
  field->setParent(&window);
  field->setGeometry(10, 10, 90, 24);
  auto* other = new QPushButton(QStringLiteral("Aceptar"), &window);
  other->setGeometry(10, 60, 90, 24);
  window.show();
  if (!QTest::qWaitForWindowActive(&window)) {
    return {};
  }
  // The state runs only in an active window, since most of the states wait for a widget to take
  // the focus.
  state(*field, *other);
  QImage shown = OnScreen(*field);
  // A context menu is part of the state, so it stays open for the picture and is closed only
  // afterwards, before its window goes.
  if (QWidget* popup = QApplication::activePopupWidget()) {
    popup->close();
  }
  return shown;
}

}  // namespace

class TestTextFieldLook : public QObject {
  Q_OBJECT

  int flash_time_ = 0;

 private slots:
  void initTestCase() {
    QApplication::setFont(talvira::WindowFont());
    flash_time_ = QApplication::styleHints()->cursorFlashTime();
    // The caret stays on: a blink would make the two pictures differ by when
    // they were taken.
    QApplication::styleHints()->setCursorFlashTime(0);
  }
  void cleanupTestCase() { QApplication::styleHints()->setCursorFlashTime(flash_time_); }
  // Runs after each row, failed or not, so that one row's sheet and palette do not reach the next.
  // The style needs no reset because each row sets its own.
  void cleanup() {
    qApp->setStyleSheet(QString());
    QApplication::setPalette(QPalette());
  }

  void looksAsQLineEdit_data();
  void looksAsQLineEdit();
};

// Crosses the styles at hand with both palettes and the 15 cases: 30 rows a style, so 60 where two
// of the styles exist.
void TestTextFieldLook::looksAsQLineEdit_data() {
  QTest::addColumn<QString>("style");
  QTest::addColumn<bool>("dark");
  QTest::addColumn<QString>("text");
  QTest::addColumn<State>("state");
  QTest::addColumn<QString>("application_sheet");
  QTest::addColumn<QString>("window_sheet");
  QTest::addColumn<QString>("field_sheet");

  const QString sheet = QStringLiteral(
      "QLineEdit { background: #fff8dc; color: #00205b; border: 2px solid #8a6d3b;"
      " selection-background-color: #b03060; }");
  const QString hebrew = QStringLiteral("שלום עולם 1/72 קנה מידה 1/35 דגם");
  const QString arabic = QStringLiteral("مرحبا بالعالم 1/72 مقياس 1/35 نموذج");
  // The three sheets default to empty, so a case names only the level it tests; their order is
  // application, window, field.
  struct Case {
    const char* name;
    QString text;
    State state;
    QString application_sheet = {};
    QString window_sheet = {};
    QString field_sheet = {};
  };
  // The length is 59. The states capture it by value because they run from the test table after
  // this function has returned.
  const int end = static_cast<int>(LongText().size());
  const std::vector<Case> cases = {
      {"caret at the start of a long text", LongText(),
       [](QLineEdit& f, QWidget&) { Focused(f, 0); }},
      {"caret in the middle of a long text", LongText(),
       [end](QLineEdit& f, QWidget&) {
         // Going to the end first scrolls the text, and only then does the caret return to 29,
         // half of 59. The scroll offset depends on the way there, not just on the final position.
         Focused(f, end);
         f.setCursorPosition(end / 2);
       }},
      {"caret at the end of a long text", LongText(),
       [end](QLineEdit& f, QWidget&) { Focused(f, end); }},
      {"selection", LongText(),
       [end](QLineEdit& f, QWidget&) {
         Focused(f, end);
         // Starts at 56 and runs backwards over 12 characters: 44 to 56 is selected, with the
         // caret at its left end.
         f.setSelection(end - 3, -12);
       }},
      {"context menu open", LongText(),
       [end](QLineEdit& f, QWidget&) {
         Focused(f, end - 5);
         const QPoint far = f.window()->mapToGlobal(QPoint(150, 30));
         // The event takes field coordinates: (150, 30) in the window less the field's (10, 10) is
         // (140, 20). That lies right of the field, which ends at x = 100, so the menu opens clear
         // of the picture.
         QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(150, 30) - f.pos(), far);
         QApplication::sendEvent(&f, &menu);
         TALVIRA_TRY_VERIFY(QApplication::activePopupWidget() != nullptr);
       }},
      {"drop into an unfocused field", LongText(),
       [](QLineEdit& f, QWidget& other) {
         // With the focus on the button, a caret in the field can come only from the drag.
         other.setFocus();
         TALVIRA_TRY_VERIFY(other.hasFocus());
         QMimeData data;
         data.setText(QStringLiteral("1/72"));
         const QPoint at(30, f.height() / 2);
         QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(&f, &enter);
         // Neither a leave nor a drop follows, so the picture shows the field in the middle of a
         // drag.
         QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(&f, &move);
       }},
      {"Hebrew text", hebrew, [](QLineEdit& f, QWidget&) { Focused(f, 3); }},
      {"Arabic text", arabic, [](QLineEdit& f, QWidget&) { Focused(f, 4); }},
      {"preedit with a caret", QStringLiteral("1/72"),
       [](QLineEdit& f, QWidget&) {
         Focused(f, 2);
         // The composed text goes in at 2, giving 1/escala72, with its caret after "esc". The
         // attribute's length of 1 makes that caret visible.
         QInputMethodEvent compose(
             QStringLiteral("escala"),
             {QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, 3, 1, QVariant())});
         QApplication::sendEvent(&f, &compose);
       }},
      {"preedit without a caret", QStringLiteral("1/72"),
       [](QLineEdit& f, QWidget&) {
         Focused(f, 2);
         // A length of 0 hides the caret while the composed text still shows.
         QInputMethodEvent compose(
             QStringLiteral("escala"),
             {QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, 3, 0, QVariant())});
         QApplication::sendEvent(&f, &compose);
       }},
      {"alignment changed", QStringLiteral("1/72"),
       [](QLineEdit& f, QWidget&) {
         Focused(f, 2);
         // The picture is dropped; the call makes the field paint once with the old alignment, so
         // the row tests the repaint after a change and not a first painting.
         OnScreen(f);
         f.setAlignment(Qt::AlignRight);
       }},
      {"placeholder changed", QString(),
       [](QLineEdit& f, QWidget& other) {
         f.setPlaceholderText(QStringLiteral("Escala"));
         other.setFocus();
         // Paints the shorter placeholder first, so that the longer one has to replace it on
         // screen.
         OnScreen(f);
         f.setPlaceholderText(QStringLiteral("Escala de origen"));
       }},
      {"application style sheet", LongText(),
       [end](QLineEdit& f, QWidget&) { Focused(f, end - 4); }, sheet},
      {"parent style sheet", LongText(), [end](QLineEdit& f, QWidget&) { Focused(f, end - 4); },
       QString(), sheet},
      {"field style sheet", LongText(), [end](QLineEdit& f, QWidget&) { Focused(f, end - 4); },
       QString(), QString(), sheet},
  };
  // Windows' default style where Qt ships it (on Windows), first.
  for (const char* style : {"windowsvista", "Fusion", "Windows"}) {
    // A style this Qt lacks adds no rows, as the factory would return null for it.
    if (!QStyleFactory::keys().contains(QLatin1String(style), Qt::CaseInsensitive)) {
      continue;
    }
    for (const bool dark : {false, true}) {
      for (const Case& c : cases) {
        QTest::addRow("%s, %s, %s", style, dark ? "dark" : "light", c.name)
            << QString::fromLatin1(style) << dark << c.text << c.state << c.application_sheet
            << c.window_sheet << c.field_sheet;
      }
    }
  }
}

void TestTextFieldLook::looksAsQLineEdit() {
  QFETCH(QString, style);
  QFETCH(bool, dark);
  QFETCH(QString, text);
  QFETCH(State, state);
  QFETCH(QString, application_sheet);
  QFETCH(QString, window_sheet);
  QFETCH(QString, field_sheet);
  QApplication::setStyle(QStyleFactory::create(style));
  QApplication::setPalette(dark ? talvira::testing::DarkPalette()
                                : talvira::testing::LightPalette());
  qApp->setStyleSheet(application_sheet);

  // Wraps a ready field as the factory ShownIn expects; the field's own sheet is set when ShownIn
  // calls it, before the field gets its parent.
  const auto made = [&](QLineEdit* edit) {
    return [edit, &field_sheet] {
      edit->setStyleSheet(field_sheet);
      return edit;
    };
  };
  // The plain field's window is gone before the second one opens, so each field has the screen and
  // the focus to itself.
  const QImage expected = ShownIn(made(new QLineEdit(text)), state, window_sheet);
  const QImage drawn = ShownIn(made(new talvira::TextField(text)), state, window_sheet);
  // Two null pictures compare equal, so without this check a window that never became active would
  // pass.
  QVERIFY(!expected.isNull());
  QCOMPARE(drawn, expected);
}

QTEST_MAIN(TestTextFieldLook)
#include "text_field_look_test.moc"
