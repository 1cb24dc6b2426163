// The decimal symbol follows the regional settings while the program runs:
// after a change Windows broadcasts WM_SETTINGCHANGE naming "intl".
#include <windows.h>

#include <QAbstractEventDispatcher>
#include <QScopeGuard>
#include <QTest>
#include <string>

#include "app/application.h"
#include "app/regional_settings_watch_windows.h"
#include "core/number_format.h"

namespace {

// The user's decimal symbol, as the control panel sets it: the registry and
// the process's own view of it alike.
void SetUserDecimalSymbol(const char* symbol) {
  QVERIFY(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol) != 0);
}

}  // namespace

class RegionalSettingsWatchTest : public QObject {
  Q_OBJECT

 private slots:
  void announcement_data() {
    QTest::addColumn<unsigned>("message");
    QTest::addColumn<QString>("section");  // null: no text at all
    QTest::addColumn<bool>("announces");
    QTest::newRow("regional settings") << unsigned{WM_SETTINGCHANGE} << "intl" << true;
    QTest::newRow("the colour scheme")
        << unsigned{WM_SETTINGCHANGE} << "ImmersiveColorSet" << false;
    QTest::newRow("a section that starts alike") << unsigned{WM_SETTINGCHANGE} << "intlx" << false;
    QTest::newRow("no section named") << unsigned{WM_SETTINGCHANGE} << QString() << false;
    QTest::newRow("another message") << unsigned{WM_DEVMODECHANGE} << "intl" << false;
  }

  void announcement() {
    QFETCH(unsigned, message);
    QFETCH(QString, section);
    QFETCH(bool, announces);
    const std::wstring text = section.toStdWString();
    MSG msg{};
    msg.message = message;
    msg.lParam = section.isNull() ? 0 : reinterpret_cast<LPARAM>(text.c_str());
    QCOMPARE(talvira::AnnouncesRegionalSettings(msg), announces);
  }

  // Through the application's native event filters, as Qt's window
  // procedure hands the broadcast on (a message carrying a pointer can only
  // be sent, so it never waits in the thread's queue).
  void broadcastRefreshesTheNumberFormat() {
    int argc = 1;
    char name[] = "talvira_regional_settings_watch_tests";
    char* argv[] = {name, nullptr};
    const auto restore = qScopeGuard([] { SetUserDecimalSymbol("."); });
    SetUserDecimalSymbol(".");
    talvira::Application application(argc, argv);
    QCOMPARE(application.CurrentNumberFormat().DecimalSeparator(), '.');

    SetUserDecimalSymbol(",");
    const auto broadcast = [](const wchar_t* section) {
      MSG msg{};
      msg.message = WM_SETTINGCHANGE;
      msg.lParam = reinterpret_cast<LPARAM>(section);
      qintptr result = 0;
      return QAbstractEventDispatcher::instance()->filterNativeEvent("windows_generic_MSG", &msg,
                                                                     &result);
    };
    QVERIFY(!broadcast(L"ImmersiveColorSet"));
    QCOMPARE(application.CurrentNumberFormat().DecimalSeparator(), '.');
    // Let through for Qt and the windows as well.
    QVERIFY(!broadcast(L"intl"));
    QCOMPARE(application.CurrentNumberFormat().DecimalSeparator(), ',');
  }
};

QTEST_APPLESS_MAIN(RegionalSettingsWatchTest)
#include "regional_settings_watch_test.moc"
