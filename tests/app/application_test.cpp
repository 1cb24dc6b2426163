// The application object: the guard of the event loop, the fault report, the
// session guard, the locale notice and the exit command, around the real
// main window.
#include "app/application.h"

#include <QComboBox>
#include <QIcon>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/fault_report.h"
#include "app/program.h"
#include "core/faults.h"
#include "core/number_format.h"
#include "identity/identity.h"
#include "testing/ui/main_window_driver.h"
#include "testing/ui/modal_hook.h"
#include "testing/ui/try_verify.h"
#include "ui/widgets/glyph_button.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/program_windows.h"

using talvira::testing::Choose;
using talvira::testing::Click;
using talvira::testing::Fields;
using talvira::testing::ModalHook;
using talvira::testing::SetFields;

namespace {

// The fault report is the system's message box on Windows, the toolkit's
// elsewhere.
#ifdef Q_OS_WIN
constexpr const char* kFaultReportKind = "MessageBoxW";
#else
constexpr const char* kFaultReportKind = "QMessageBox";
#endif

// Started as this test program with this argument, the child chooses
// "&Salir" with a line of output still unflushed.
constexpr const char* kExitChild = "--choose-salir";
// Without a line feed, even a line-buffered stdout holds this back until it is flushed.
constexpr const char* kUnflushedLine = "still in the buffer";

// Starts the same calculation by either route, so that each fault is tried from a menu action and
// from a button click.
void Calculate(TForm1& form, bool via_menu) {
  if (via_menu) {
    Choose(form, form.Operaciones1, form.Calcular1);
  } else {
    Click(form.BitBtn1);
  }
}

// Throws one of the program's faults from its event handler.
class FaultingObject : public QObject {
 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) {
      throw talvira::EOverflow();
    }
    return QObject::event(event);
  }
};

int RunExitChild() {
  talvira::DefaultFaultReporter faults;
  TForm1 form(faults);
  form.show();
  if (!QTest::qWaitForWindowActive(&form)) {
    return 2;
  }
  form.Edit1->setText("12 sin terminar");
  std::fputs(kUnflushedLine, stdout);
  Choose(form, form.Archivo1, form.Salir1);
  return 3;  // "&Salir" came back instead of ending the process
}

}  // namespace

class TestApplication : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void fullStopRule_data();
  void fullStopRule();
  void faultReachesTheReport_data();
  void faultReachesTheReport();
  void faultOutsideACommandReachesTheGuard();
  void boxesUnderASpanishTranslator();
  void sessionFaultIsReported_data();
  void sessionFaultIsReported();
  void localeNoticeReachesTheMainWindow();
  void salirEndsTheProcessWithZero();
  void desktopIdentity();
};

void TestApplication::initTestCase() {
  QLocale::setDefault(QLocale::c());
}

void TestApplication::cleanup() {
  QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// The rows pin down the rule that a stop is added when the last byte is greater than '.', which is
// 46. Slash (47), colon, question mark and letters get one; hyphen (45), parenthesis, exclamation
// mark, blank and control characters do not.
void TestApplication::fullStopRule_data() {
  QTest::addColumn<QByteArray>("message");
  QTest::addColumn<QByteArray>("shown");
  QTest::newRow("a letter gets the stop")
      << QByteArray("Floating point overflow") << QByteArray("Floating point overflow.");
  QTest::newRow("a full stop stays alone") << QByteArray("Hecho.") << QByteArray("Hecho.");
  QTest::newRow("a question mark gets the stop") << QByteArray("¿Qué?") << QByteArray("¿Qué?.");
  QTest::newRow("a colon gets the stop") << QByteArray("Valor:") << QByteArray("Valor:.");
  QTest::newRow("a slash, just above the stop") << QByteArray("1/") << QByteArray("1/.");
  QTest::newRow("a closing parenthesis stays") << QByteArray("(1/0)") << QByteArray("(1/0)");
  QTest::newRow("an exclamation mark stays") << QByteArray("Alto!") << QByteArray("Alto!");
  QTest::newRow("a hyphen, just below the stop, stays") << QByteArray("a-") << QByteArray("a-");
  QTest::newRow("a trailing blank stays") << QByteArray("Fallo ") << QByteArray("Fallo ");
  QTest::newRow("a control character stays") << QByteArray("Fallo\n") << QByteArray("Fallo\n");
  // 0xF3 is 243 as an unsigned byte and gets the stop; as a signed char it would be -13 and fall
  // below 46.
  QTest::newRow("a high byte counts unsigned")
      << QByteArray("v\xE1lid\xF3") << QByteArray("v\xE1lid\xF3.");
  QTest::newRow("an empty message stays empty") << QByteArray() << QByteArray();
}

void TestApplication::fullStopRule() {
  QFETCH(QByteArray, message);
  QFETCH(QByteArray, shown);
  // Compared as bytes, because lone high bytes are not valid UTF-8 and would be lost in a QString.
  QCOMPARE(QByteArray::fromStdString(talvira::WithFullStop(message.toStdString())), shown);
}

void TestApplication::faultReachesTheReport_data() {
  QTest::addColumn<bool>("viaMenu");
  QTest::addColumn<QStringList>("fields");
  QTest::addColumn<QString>("report");
  struct Case {
    const char* name;
    QStringList fields;
    const char* report;
  };
  // Each list holds ComboBox1, ComboBox2, Edit1 and Edit2. Ten over zero is a division by zero,
  // while zero over zero is an invalid operation. In the last row each scale number fits a double,
  // but their quotient, 1E600, does not.
  const QList<Case> cases = {
      {"mode B second value reads as zero",
       {"1/72", "?", "10", "00"},
       "Floating point division by zero."},
      {"mode B both values zero", {"1/72", "?", "0", "00"}, "Invalid floating point operation."},
      {"a value beyond the double range",
       {"1/72", "1/144", "1E500", "0"},
       "Floating point overflow."},
      {"a result beyond the double range",
       {"1/1E300", "1/1E-300", "10", "0"},
       "Floating point overflow."},
  };
  for (const Case& c : cases) {
    // Four cases by two routes give eight rows.
    for (const bool via_menu : {false, true}) {
      QTest::addRow("%s, %s", c.name, via_menu ? "menu" : "button")
          << via_menu << c.fields << QString::fromLatin1(c.report);
    }
  }
}

void TestApplication::faultReachesTheReport() {
  QFETCH(bool, viaMenu);
  QFETCH(QStringList, fields);
  QFETCH(QString, report);
  talvira::DefaultFaultReporter faults;
  TForm1 form(faults);
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  ModalHook hook;

  SetFields(form, fields);
  Calculate(form, viaMenu);
  QCOMPARE(hook.shown().size(), 1);
  const auto shown = hook.shown()[0];
  QCOMPARE(shown.title, QStringLiteral("Talvira"));
  QCOMPARE(shown.text, report);
  QCOMPARE(shown.icon, QMessageBox::Critical);
  QCOMPARE(shown.kind, QString::fromLatin1(kFaultReportKind));
  QCOMPARE(shown.buttons, QStringList{talvira::testing::SystemOkCaption()});
  QVERIFY(shown.button.top() > shown.icon_and_text.bottom());
  // The toolkit's box is laid out as the system's; the system's own box is
  // as the system lays it out.
  if (shown.kind == QStringLiteral("QMessageBox")) {
    // A box of the window whose command faulted.
    QCOMPARE(shown.transient_for, form.windowHandle());
    QVERIFY2(std::abs(shown.ButtonOffCentre()) <= 1.0,
             qPrintable(QStringLiteral("button off centre by %1").arg(shown.ButtonOffCentre())));
  }
  // The command ended at the fault: nothing was written.
  QCOMPARE(Fields(form), fields);
  QVERIFY(QWidget::mouseGrabber() == nullptr);
  QVERIFY(!form.BitBtn1->isDown());
  TALVIRA_TRY_VERIFY(form.isActiveWindow());

  // The window goes on working, and so does the guard.
  SetFields(form, {"1/72", "1/144", "10", "0"});
  Calculate(form, viaMenu);
  QCOMPARE(form.Edit2->text(), QStringLiteral("5"));
  QCOMPARE(hook.shown().size(), 1);
  SetFields(form, fields);
  Calculate(form, viaMenu);
  QCOMPARE(hook.shown().size(), 2);
  QCOMPARE(hook.shown()[1].text, report);
}

// A fault that no command's guard meets (here an event handler of an object
// of its own) reaches the application's guard, which reports it as a box of
// the main window and lets the loop go on.
void TestApplication::faultOutsideACommandReachesTheGuard() {
  talvira::DefaultFaultReporter faults;
  const talvira::ProgramWindows windows(faults);
  TForm1& main_window = windows.MainWindow();
  qobject_cast<talvira::Application*>(qApp)->SetFaultOwner(&main_window);
  main_window.show();
  QVERIFY(QTest::qWaitForWindowActive(&main_window));
  ModalHook hook;
  FaultingObject faulting;
  QCoreApplication::postEvent(&faulting, new QEvent(QEvent::User));
  QCoreApplication::processEvents();
  QCOMPARE(hook.shown().size(), 1);
  QCOMPARE(hook.shown()[0].title, QStringLiteral("Talvira"));
  QCOMPARE(hook.shown()[0].text, QStringLiteral("Floating point overflow."));
  // The toolkit's box belongs to the main window; the system's finds its
  // owner itself.
  if (hook.shown()[0].kind == QStringLiteral("QMessageBox")) {
    QCOMPARE(hook.shown()[0].transient_for, main_window.windowHandle());
  }
  SetFields(main_window, {"1/72", "1/144", "10", "0"});
  Click(main_window.BitBtn1);
  QCOMPARE(main_window.Edit2->text(), QStringLiteral("5"));
}

// With Qt's own texts translated, the fault report's standard OK reads in
// the user's language while the error dialog keeps the English "Error" and
// "OK" of the program's toolkit.
void TestApplication::boxesUnderASpanishTranslator() {
  QTranslator spanish;
  if (!spanish.load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"),
                    QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QSKIP("Qt's Spanish translation is not installed");
  }
  QVERIFY(QCoreApplication::installTranslator(&spanish));
  const auto remove = qScopeGuard([&spanish] { QCoreApplication::removeTranslator(&spanish); });
  talvira::DefaultFaultReporter faults;
  TForm1 form(faults);
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  ModalHook hook;
  SetFields(form, {"1/72", "1/144", "abc", "0"});
  Click(form.BitBtn1);
  SetFields(form, {"1/72", "?", "10", "00"});
  Click(form.BitBtn1);
  QCOMPARE(hook.shown().size(), 2);
  QCOMPARE(hook.shown()[0].title, QStringLiteral("Error"));
  QCOMPARE(hook.shown()[0].buttons, QStringList{"OK"});
  QCOMPARE(hook.shown()[1].title, QStringLiteral("Talvira"));
  // Windows' own box speaks the system's language, not the translator's.
  QCOMPARE(hook.shown()[1].buttons,
           QStringList{hook.shown()[1].kind == QStringLiteral("MessageBoxW")
                           ? talvira::testing::SystemOkCaption()
                           : QStringLiteral("Aceptar")});
}

void TestApplication::sessionFaultIsReported_data() {
  QTest::addColumn<int>("fault");
  QTest::addColumn<QString>("report");  // empty: no report
  QTest::newRow("no fault") << 0 << QString();
  QTest::newRow("a fault of the program") << 1 << "Floating point overflow.";
  QTest::newRow("any standard exception") << 2 << "Sin ventana principal.";
  QTest::newRow("something that is no exception") << 3 << "Unknown exception.";
}

void TestApplication::sessionFaultIsReported() {
  QFETCH(int, fault);
  QFETCH(QString, report);
  ModalHook hook;
  bool after_fault = false;
  const int status = qobject_cast<talvira::Application*>(qApp)->RunSession([&] {
    switch (fault) {
      case 1:
        throw talvira::EOverflow();
      case 2:
        throw std::runtime_error("Sin ventana principal");
      case 3:
        throw 3;
      default:
        break;
    }
    after_fault = true;
  });
  QCOMPARE(status, 0);
  QCOMPARE(after_fault, report.isEmpty());
  if (report.isEmpty()) {
    QVERIFY(hook.shown().isEmpty());
  } else {
    QCOMPARE(hook.shown().size(), 1);
    QCOMPARE(hook.shown()[0].title, QStringLiteral("Talvira"));
    QCOMPARE(hook.shown()[0].text, report);
  }
}

// The notice refreshes the application's format, and the main window that
// the program gave it to takes that format at once and every later one.
void TestApplication::localeNoticeReachesTheMainWindow() {
  auto& application = *qobject_cast<talvira::Application*>(qApp);
  const QByteArray saved = qgetenv("LC_ALL");
  const auto restore = qScopeGuard([&] {
    qputenv("LC_ALL", saved);
    application.RefreshNumberFormat();
  });
  const auto notice = [&](const char* lc_all) {
    qputenv("LC_ALL", lc_all);
    QEvent changed(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&application, &changed);
    return application.CurrentNumberFormat().DecimalSeparator();
  };
  qputenv("LC_ALL", "es_ES.UTF-8");
  if (talvira::UserNumberFormat().DecimalSeparator() != ',') {
    QSKIP("the es_ES.UTF-8 locale is not generated on this machine");
  }
  QCOMPARE(notice("es_ES.UTF-8"), ',');

  talvira::DefaultFaultReporter faults;
  TForm1 form(faults);
  talvira::KeepNumberFormat(application, form);
  ModalHook hook;
  const auto calculate = [&form] {
    SetFields(form, {"1/72", "1/144", "2,5", "0"});
    form.BitBtn1Click();
    return Fields(form);
  };
  QCOMPARE(calculate(), QStringList({"1/72", "1/144", "2,5", "1,25"}));
  QVERIFY(hook.shown().isEmpty());
  // "2,5" is no number with the full stop: the error and the reset.
  QCOMPARE(notice("C"), '.');
  QCOMPARE(calculate(), QStringList({"1/1", "1/1", "0", "0"}));
  QCOMPARE(hook.shown().size(), 1);
}

// The exit command ends the process, so it runs in a second copy of this program instead of taking
// the test run down with it.
void TestApplication::salirEndsTheProcessWithZero() {
  QProcess child;
  child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kExitChild)});
  QVERIFY(child.waitForFinished(30000));
  // A crash has to be ruled out first, as the exit code means something only after a normal exit.
  QCOMPARE(child.exitStatus(), QProcess::NormalExit);
  QCOMPARE(child.exitCode(), 0);
  // An ordinary exit: the run time flushed what was still buffered.
  QCOMPARE(child.readAllStandardOutput(), QByteArray(kUnflushedLine));
}

// The desktop matches the running window to its entry and icon by these.
void TestApplication::desktopIdentity() {
  QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Talvira"));
  QCOMPARE(QGuiApplication::desktopFileName(), QString::fromLatin1(talvira::identity::kAppId));
  const QIcon icon = QApplication::windowIcon();
  QVERIFY(!icon.isNull());
  // An icon may return a pixmap smaller than asked for, so the exact size shows that it can fill
  // 32 x 32.
  QCOMPARE(icon.pixmap(QSize(32, 32)).size(), QSize(32, 32));
}

int main(int argc, char* argv[]) {
  // Qt picks its platform plugin while the application object is built, so this must come first;
  // the tests then need no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  talvira::Application application(argc, argv);
  // Checked after the application exists, as the child needs it for its window, and before qExec,
  // which would take the argument for one of its own.
  if (argc == 2 && std::string(argv[1]) == kExitChild) {
    return RunExitChild();
  }
  TestApplication test;
  return QTest::qExec(&test, argc, argv);
}

#include "application_test.moc"
