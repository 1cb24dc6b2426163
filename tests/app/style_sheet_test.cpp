// The program under Qt's own -stylesheet option, as an X11 client under a
// window manager: the user Tabs through every field and the caret blinks in
// each, and the program goes on running with nothing on its error output.
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include "testing/ui/try_verify.h"

namespace {

constexpr int kWaitMs = 30000;

// Runs one xdotool command to its end and returns its trimmed output. A command that cannot start,
// runs out of time or exits with an error gives an empty array, so a search can be repeated until
// its answer is not empty.
QByteArray Xdotool(const QStringList& arguments) {
  QProcess tool;
  tool.start(QStringLiteral("xdotool"), arguments);
  if (!tool.waitForFinished(kWaitMs) || tool.exitCode() != 0) {
    return {};
  }
  return tool.readAllStandardOutput().trimmed();
}

}  // namespace

class TestStyleSheet : public QObject {
  Q_OBJECT

 private slots:
  void fieldsUnderAStyleSheet_data();
  void fieldsUnderAStyleSheet();
};

// Qt Test calls this before the test of the same name without _data and runs that test once for
// each row.
void TestStyleSheet::fieldsUnderAStyleSheet_data() {
  QTest::addColumn<QByteArray>("sheet");
  QTest::newRow("the fields") << QByteArray(
      "QLineEdit { background: #fff8dc; color: #00205b; border: 2px solid #8a6d3b; }");
  QTest::newRow("the lists and the window") << QByteArray(
      "QComboBox { background: #203040; color: #f0f0f0; } QWidget { font-size: 12px; }");
}

void TestStyleSheet::fieldsUnderAStyleSheet() {
  QFETCH(QByteArray, sheet);
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    QSKIP("needs an X server: run under scripts/with-window-manager");
  }
  QTemporaryDir directory;
  QVERIFY(directory.isValid());
  const QString path = directory.filePath(QStringLiteral("look.qss"));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(sheet);
  // Closing writes out the buffered sheet, which the program started below has to find complete.
  file.close();

  // Declared after the directory and so destroyed before it. If a check returns early, QProcess
  // kills the program while the sheet still exists.
  QProcess program;
  program.start(QStringLiteral(TALVIRA_PROGRAM), {QStringLiteral("-stylesheet"), path});
  QVERIFY(program.waitForStarted());
  QByteArray window;
  // The condition also holds once the program has stopped, so an early exit ends in the check
  // below with its error output instead of using up the whole wait. When the search prints several
  // windows, one to a line, the first is taken.
  TALVIRA_TRY_VERIFY_WITH_TIMEOUT(
      program.state() != QProcess::Running ||
          !(window = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                              QStringLiteral("--pid"), QString::number(program.processId())})
                         .split('\n')
                         .value(0))
               .isEmpty(),
      kWaitMs);
  QVERIFY2(!window.isEmpty(),
           ("no main window; the program said: " + program.readAllStandardError().left(2000))
               .constData());
  // --sync waits until the window is active; the keys below name no window and go to whichever has
  // the focus.
  Xdotool(
      {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::fromLatin1(window)});
  // A false return from waitForFinished is the good case here: the program was still running after
  // the 700 ms.
  for (int field = 0; field < 8; ++field) {
    Xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("Tab")});
    // Long enough for the caret to blink in each field.
    QVERIFY2(!program.waitForFinished(700), program.readAllStandardError().left(2000).constData());
  }
  // The text goes to whatever has the focus after the eighth Tab. What it does there is not
  // checked, just that the program survives it.
  Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"),
           QStringLiteral("1/72")});
  QVERIFY2(!program.waitForFinished(1500), program.readAllStandardError().left(2000).constData());
  program.terminate();
  QVERIFY(program.waitForFinished(kWaitMs));
  // Read after the program has ended, so messages from its shutdown count too. Three markers make
  // the test fail; other output, such as a plain Qt warning, does not.
  const QByteArray errors = program.readAllStandardError();
  QVERIFY2(!errors.contains("runtime error") && !errors.contains("Sanitizer") &&
               !errors.contains("malloc"),
           errors.left(2000).constData());
}

// The windows belong to the child process, so the test itself needs no GUI application object.
QTEST_GUILESS_MAIN(TestStyleSheet)
#include "style_sheet_test.moc"
