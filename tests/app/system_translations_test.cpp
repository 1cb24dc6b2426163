// Qt's own texts in the user's language: the fault report's button and the
// edit fields' context menu follow the locale when Debian's translations are
// there, and stay English without them; the error dialog keeps its English
// "OK" whatever the language.
#include "app/system_translations.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <initializer_list>
#include <memory>

#include "app/fault_report.h"
#include "testing/ui/modal_hook.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/error_dialog.h"

using talvira::testing::ModalHook;

namespace {

// Where the tests look for Debian's translations, and an empty stand-in for
// a system without them.
enum class Translations { kInstalled, kMissing };

QString SpanishQtTranslation() {
  return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
      .filePath(QStringLiteral("qtbase_es.qm"));
}

// The context menu's entries without their access marks and shortcuts:
// "&Deshacer\tCtrl+Z" -> "Deshacer".
QStringList ContextMenuEntries() {
  QLineEdit field;
  const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
  QStringList entries;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) {
      entries.append(action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')));
    }
  }
  return entries;
}

}  // namespace

class SystemTranslationsTest : public QObject {
  Q_OBJECT
  QTemporaryDir empty_;
  std::unique_ptr<QObject> owner_;  // holds the row's translator

 private slots:
  void initTestCase() {
    QVERIFY(empty_.isValid());
    if (!QFileInfo::exists(SpanishQtTranslation())) {
      QSKIP("qt6-translations-l10n is not installed");
    }
  }

  void init() { owner_ = std::make_unique<QObject>(); }

  void cleanup() {
    owner_.reset();  // removes the translator again
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window outlived its test");
  }

  void whoWantsTranslations_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("wanted");
    QTest::newRow("C") << "C" << false;
    QTest::newRow("English, US") << "en_US" << false;
    QTest::newRow("English, GB") << "en_GB" << false;
    QTest::newRow("Spanish, Spain") << "es_ES" << true;
    QTest::newRow("Spanish, Mexico") << "es_MX" << true;
    QTest::newRow("German") << "de_DE" << true;
  }

  void whoWantsTranslations() {
    QFETCH(QString, locale);
    QFETCH(bool, wanted);
    QCOMPARE(talvira::WantsTranslatedQtTexts(QLocale(locale)), wanted);
  }

  void qtTexts_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Translations>("translations");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("faultButton");
    QTest::addColumn<QString>("firstMenuEntry");
    QTest::newRow("Spanish with the translations")
        << "es_ES" << Translations::kInstalled << true << "Aceptar"
        << "Deshacer";
    QTest::newRow("Mexican Spanish falls back to Spanish")
        << "es_MX" << Translations::kInstalled << true << "Aceptar"
        << "Deshacer";
    QTest::newRow("Spanish without the translations")
        << "es_ES" << Translations::kMissing << false << "OK"
        << "Undo";
    QTest::newRow("C reads no translation") << "C" << Translations::kInstalled << false << "OK"
                                            << "Undo";
    QTest::newRow("English reads no translation")
        << "en_US" << Translations::kInstalled << false << "OK"
        << "Undo";
  }

  void qtTexts() {
    QFETCH(QString, locale);
    QFETCH(Translations, translations);
    QFETCH(bool, installed);
    QFETCH(QString, faultButton);
    QFETCH(QString, firstMenuEntry);
    const QString directory = translations == Translations::kInstalled
                                  ? QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                                  : empty_.path();
    QCOMPARE(talvira::InstallQtTranslations(owner_.get(), QLocale(locale), directory), installed);

    ModalHook answerer;
    talvira::ShowFaultReport("Floating point overflow");
    QCOMPARE(answerer.shown().size(), 1);
    // Windows' own box speaks the system's language, not the translator's.
    QCOMPARE(answerer.shown()[0].buttons,
             QStringList{answerer.shown()[0].kind == QStringLiteral("MessageBoxW")
                             ? talvira::testing::SystemOkCaption()
                             : faultButton});
    // The fault message and the caption are never translated.
    QCOMPARE(answerer.shown()[0].text, QStringLiteral("Floating point overflow."));
    QCOMPARE(answerer.shown()[0].title, QApplication::applicationName());

    const QStringList entries = ContextMenuEntries();
    QVERIFY(!entries.isEmpty());
    QCOMPARE(entries.front(), firstMenuEntry);
  }

  // The program's own call: the locale from LANG and LANGUAGE, the
  // translations from Qt's folder. The locale is the process's from its
  // start, so each row runs this test again in a process of its own.
  void userLocaleDecides_data() {
    QTest::addColumn<QStringList>("locale");  // NAME=value
    QTest::addColumn<QString>("button");
    QTest::newRow("Spanish") << QStringList{"LANG=es_ES.UTF-8"} << "Aceptar";
    QTest::newRow("C") << QStringList{"LANG=C"} << "OK";
    QTest::newRow("English first in LANGUAGE")
        << QStringList{"LANG=es_ES.UTF-8", "LANGUAGE=en:es"} << "OK";
  }

  void userLocaleDecides() {
    QFETCH(QStringList, locale);
    QFETCH(QString, button);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
      environment.remove(QString::fromLatin1(name));
    }
    for (const QString& variable : locale) {
      environment.insert(variable.section(QLatin1Char('='), 0, 0),
                         variable.section(QLatin1Char('='), 1));
    }
    environment.insert(QStringLiteral("TALVIRA_TEST_EXPECTED_BUTTON"), button);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("faultButtonOfThisProcessLocale")});
    QVERIFY(child.waitForFinished());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             child.readAll().constData());
  }

  // userLocaleDecides's child: the fault report's button under this
  // process's locale is TALVIRA_TEST_EXPECTED_BUTTON.
  void faultButtonOfThisProcessLocale() {
    const QString expected = qEnvironmentVariable("TALVIRA_TEST_EXPECTED_BUTTON");
    if (expected.isEmpty()) {
      QSKIP("run by userLocaleDecides under a given locale");
    }
    // As at start-up: the program's language first, then Qt's texts, which
    // must still follow the user's locale.
    talvira::SetProgramLanguage();
    const auto back = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    talvira::InstallQtTranslations(owner_.get());
    ModalHook answerer;
    talvira::ShowFaultReport("Floating point overflow");
    QCOMPARE(answerer.shown().size(), 1);
    QCOMPARE(answerer.shown()[0].buttons,
             QStringList{answerer.shown()[0].kind == QStringLiteral("MessageBoxW")
                             ? talvira::testing::SystemOkCaption()
                             : expected});
    // What the accessibility bus reports as the application's locale.
    QCOMPARE(QLocale().name(), QStringLiteral("es_ES"));
  }

  void leftToRightUnderRightToLeftLanguages_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("file");
    QTest::newRow("Hebrew") << "he_IL"
                            << "qtbase_he.qm";
    QTest::newRow("Arabic") << "ar_EG"
                            << "qtbase_ar.qm";
  }

  // Qt's texts in the language, every window of the program left to right.
  void leftToRightUnderRightToLeftLanguages() {
    QFETCH(QString, locale);
    QFETCH(QString, file);
    const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(QDir(directory).filePath(file))) {
      QSKIP("no translation for this language");
    }
    QVERIFY(talvira::InstallQtTranslations(owner_.get(), QLocale(locale), directory));
    QCOMPARE(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION"),
             QStringLiteral("RTL"));
    QVERIFY2(ContextMenuEntries().front() != QStringLiteral("Undo"), "Qt's texts untranslated");
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);

    talvira::DefaultFaultReporter faults;
    TForm1 main_window(faults);
    TForm2 about_box;
    TForm3 help_window;
    for (QWidget* window : std::initializer_list<QWidget*>{&main_window, &about_box, &help_window,
                                                           main_window.Ayuda1}) {
      QVERIFY2(window->layoutDirection() == Qt::LeftToRight, window->metaObject()->className());
    }
    ModalHook answerer;
    talvira::ShowFaultReport("Floating point overflow");
    talvira::ShowErrorDialog(&main_window, QStringLiteral("Valor introducido no válido"));
    QCOMPARE(answerer.shown().size(), 2);
    for (const auto& shown : answerer.shown()) {
      QVERIFY2(shown.direction == Qt::LeftToRight, qPrintable(shown.TitleAndText()));
    }
  }

  // The toolkit's English title and button, whatever the user's language.
  void errorDialogStaysEnglishUnderSpanish() {
    QVERIFY(talvira::InstallQtTranslations(owner_.get(), QLocale(QStringLiteral("es_ES")),
                                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    ModalHook answerer;
    talvira::ShowErrorDialog(nullptr, QStringLiteral("Valor introducido no válido"));
    QCOMPARE(answerer.shown().size(), 1);
    QCOMPARE(answerer.shown()[0].title, QStringLiteral("Error"));
    QCOMPARE(answerer.shown()[0].buttons, QStringList{QStringLiteral("OK")});
  }
};

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Talvira"));
  SystemTranslationsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "system_translations_test.moc"
