// The decimal symbol follows the regional settings while the program runs:
// after a change Windows broadcasts WM_SETTINGCHANGE naming "intl".
#include <windows.h>

#include <QScopeGuard>
#include <QTest>
#include <string>

#include "app/application.h"
#include "app/regional_settings_watch_windows.h"
#include "core/number_text.h"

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

  // Through the application's event loop, as the broadcast arrives.
  void broadcastRefreshesTheSeparator() {
    int argc = 1;
    char name[] = "talvira_regional_settings_watch_tests";
    char* argv[] = {name, nullptr};
    talvira::Application application(argc, argv);
    const auto restore = qScopeGuard([] { SetUserDecimalSymbol("."); });
    SetUserDecimalSymbol(".");
    talvira::RefreshDecimalSeparator();
    QCOMPARE(talvira::DecimalSeparator(), '.');

    SetUserDecimalSymbol(",");
    static const wchar_t kOther[] = L"ImmersiveColorSet";
    static const wchar_t kIntl[] = L"intl";
    PostThreadMessageW(GetCurrentThreadId(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(kOther));
    QCoreApplication::processEvents();
    QCOMPARE(talvira::DecimalSeparator(), '.');
    PostThreadMessageW(GetCurrentThreadId(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(kIntl));
    QCoreApplication::processEvents();
    QCOMPARE(talvira::DecimalSeparator(), ',');
  }
};

QTEST_APPLESS_MAIN(RegionalSettingsWatchTest)
#include "regional_settings_watch_test.moc"
