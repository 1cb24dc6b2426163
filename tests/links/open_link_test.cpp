/*
 * Checks that OpenLink passes an address on unchanged, once per call, and that the configured page
 * and mail addresses have the form such links need. Most tests put a UrlRecorder in place before
 * the call and read what it collected; the last one goes without it and removes the means of
 * opening a page.
 */
#include "links/open_link.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "identity/identity.h"
#include "testing/ui/url_recorder.h"

class OpenLinkTest : public QObject {
  Q_OBJECT

 private slots:
  void settingsAreTheBuildSettings() {
    QCOMPARE(talvira::WebPageAddress(), QString::fromUtf8(talvira::identity::kWebPageAddress));
    QCOMPARE(talvira::ContactMailAddress(),
             QString::fromUtf8(talvira::identity::kContactMailAddress));
  }

  void settingsHaveTheirForms() {
    const QUrl web(talvira::WebPageAddress());
    QVERIFY(web.isValid());
    QVERIFY(!web.isRelative());
    QVERIFY(web.scheme() == QStringLiteral("https") || web.scheme() == QStringLiteral("http"));
    const QString mail = talvira::ContactMailAddress();
    // The mail link is made by putting "mailto:" in front, so a scheme in the setting would appear
    // twice.
    QVERIFY2(!mail.contains(QLatin1Char(':')), "the mail address carries no scheme");
    QCOMPARE(mail.count(QLatin1Char('@')), 1);
  }

  void handsTheAddressAsGiven_data() {
    QTest::addColumn<QString>("address");
    QTest::newRow("web page") << talvira::WebPageAddress();
    QTest::newRow("mail link") << QStringLiteral("mailto:") + talvira::ContactMailAddress();
    QTest::newRow("plain http") << QStringLiteral("http://www.example.org/");
    QTest::newRow("path and query kept") << QStringLiteral("https://www.example.org/a/b?c=1&d=2");
  }

  void handsTheAddressAsGiven() {
    QFETCH(QString, address);
    talvira::testing::UrlRecorder desktop;
    talvira::OpenLink(nullptr, address);
    // Comparing the whole list also checks the count: a second hand-over of the same address would
    // fail.
    QCOMPARE(desktop.opened, QStringList{address});
  }

  // Repeating the same address must not be swallowed as a duplicate.
  void twoClicksHandItTwice() {
    talvira::testing::UrlRecorder desktop;
    talvira::OpenLink(nullptr, talvira::WebPageAddress());
    talvira::OpenLink(nullptr, talvira::WebPageAddress());
    QCOMPARE(desktop.opened, QStringList({talvira::WebPageAddress(), talvira::WebPageAddress()}));
  }

  void withoutAnyOpenerNothingHappens() {
    // No handler of our own and no opener on the PATH: the desktop cannot
    // open the page, and the program shows nothing and raises nothing.
    const QTemporaryDir emptyBin;
    QVERIFY(emptyBin.isValid());
    // The environment belongs to the whole process, so the old PATH is kept for restoring.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(emptyBin.path()));
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
    talvira::OpenLink(nullptr, talvira::WebPageAddress());
    talvira::OpenLink(nullptr, QStringLiteral("mailto:") + talvira::ContactMailAddress());
    // Restored before the check below, because a failing QVERIFY returns from the function at
    // once.
    qputenv("PATH", path);
    // A message box or other window raised by the failed opening would be listed here.
    QVERIFY(QGuiApplication::topLevelWindows().isEmpty());
  }
};

QTEST_MAIN(OpenLinkTest)
#include "open_link_test.moc"
