// The platforms Qt names in its warnings while it starts.
#include "app/qt_platform_messages.h"

#include <QTest>

using talvira::TriedPlatform;

// Feeds warnings, as literal strings, to two separate functions, so no platform has to fail for
// real. One extracts a platform's name and whether its plugin was found; the other answers only
// whether the warning tells of a platform that failed. Rows from each _data slot drive the slot of
// the same name.
class QtPlatformMessagesTest : public QObject {
  Q_OBJECT

 private slots:
  void platformNamedInQtsWarning_data() {
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("name");  // empty: none named
    QTest::addColumn<bool>("installed");
    QTest::newRow("a plugin that is not there")
        << R"(Could not find the Qt platform plugin "nonesuch" in "")"
        << "nonesuch" << false;
    QTest::newRow("a plugin that could not connect")
        << R"(Could not load the Qt platform plugin "xcb" in "" even though it was found.)"
        << "xcb" << true;
    // The installed cell has no effect in this row, since the test compares it only when a
    // platform was named.
    QTest::newRow("another warning") << "could not connect to display :9"
                                     << "" << true;
  }

  void platformNamedInQtsWarning() {
    QFETCH(QString, warning);
    QFETCH(QString, name);
    QFETCH(bool, installed);
    const std::optional<TriedPlatform> named = talvira::PlatformNamedIn(warning);
    // Presence is compared first: QCOMPARE leaves the function on a mismatch, so the name and flag
    // below are read only where the row expects a platform.
    QCOMPARE(named.has_value(), !name.isEmpty());
    if (named.has_value()) {
      QCOMPARE(named->name, name);
      QCOMPARE(named->installed, installed);
    }
  }

  void failedPlatformWarnings_data() {
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("tellsOfAFailure");
    // This wording counts as a failure although PlatformNamedIn finds no platform in it, so one
    // answer cannot be derived from the other.
    QTest::newRow("an X server that is gone") << "could not connect to display :59" << true;
    QTest::newRow("the X platform given up")
        << R"(Could not load the Qt platform plugin "xcb" in "" even though it was found.)" << true;
    QTest::newRow("a plugin that is not there")
        << R"(Could not find the Qt platform plugin "nonesuch" in "")" << true;
    QTest::newRow("the X platform given up, Qt 6.5 and later")
        << "From 6.5.0, xcb-cursor0 or libxcb-cursor0 is needed to load the Qt xcb platform plugin."
        << true;
    QTest::newRow("a compositor that is gone")
        << "Failed to create wl_display (No such file or directory)" << true;
    QTest::newRow("a warning of another kind")
        << "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'" << false;
  }

  void failedPlatformWarnings() {
    QFETCH(QString, warning);
    QFETCH(bool, tellsOfAFailure);
    QCOMPARE(talvira::TellsOfAFailedPlatform(warning), tellsOfAFailure);
  }
};

QTEST_GUILESS_MAIN(QtPlatformMessagesTest)
#include "qt_platform_messages_test.moc"
