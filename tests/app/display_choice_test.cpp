// The platforms tried when the user chose none, and the line printed when
// none opens.
#include "app/display_choice.h"

#include <QTest>

using talvira::DisplayEnvironment;
using talvira::TriedPlatform;

namespace {

// Checks two functions against tables of inputs and expected texts: the semicolon-separated
// platform list chosen from four environment values, and the one-line message built from the
// platforms that were tried. Each _data slot fills the rows, and Qt Test then runs the slot of the
// same name once per row. The environments are written out here rather than read from the session.
constexpr const char* kMessageStart = "talvira: no se puede abrir la pantalla: ";

// Null stands for an unset variable. An empty string would give one that is set but empty, unlike
// the lambda in platformsToTry, which turns empty into unset.
std::optional<QByteArray> Value(const char* text) {
  return text == nullptr ? std::nullopt : std::optional<QByteArray>(text);
}

}  // namespace

class DisplayChoiceTest : public QObject {
  Q_OBJECT

 private slots:
  void platformsToTry_data() {
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("runtime");
    QTest::addColumn<QByteArray>("tried");
    const QByteArray runtime("/run/user/1000");
    QTest::newRow("the user's choice stands")
        << QByteArray("wayland") << QByteArray(":0") << QByteArray("wl-0") << runtime
        << QByteArray("wayland");
    QTest::newRow("X11 first on a Wayland desktop with XWayland")
        << QByteArray() << QByteArray(":0") << QByteArray("wl-0") << runtime
        << QByteArray("xcb;wayland");
    QTest::newRow("X11 first on an X11 desktop")
        << QByteArray() << QByteArray(":0") << QByteArray() << runtime << QByteArray("xcb;wayland");
    QTest::newRow("Wayland first without an X server")
        << QByteArray() << QByteArray() << QByteArray("wl-0") << runtime
        << QByteArray("wayland;xcb");
    // Wayland clients fall back to a default socket name in the runtime folder, so Wayland is
    // still worth trying with WAYLAND_DISPLAY unset.
    QTest::newRow("Wayland first with no display named")
        << QByteArray() << QByteArray() << QByteArray() << runtime << QByteArray("wayland;xcb");
    QTest::newRow("no compositor reachable without a runtime folder: X11 alone")
        << QByteArray() << QByteArray() << QByteArray("wl-0") << QByteArray() << QByteArray("xcb");
    QTest::newRow("a runtime folder that is no absolute path: X11 alone")
        << QByteArray() << QByteArray(":0") << QByteArray() << QByteArray("run")
        << QByteArray("xcb");
    // A bare name such as wl-0 is looked up in the runtime folder, so without that folder Wayland
    // is dropped; a path starting with a slash is used as it stands.
    QTest::newRow("an absolute socket needs no runtime folder")
        << QByteArray() << QByteArray() << QByteArray("/tmp/wl/wl-0") << QByteArray()
        << QByteArray("wayland;xcb");
  }

  void platformsToTry() {
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, runtime);
    QFETCH(QByteArray, tried);
    // The table writes an unset variable as an empty cell, so these rows cannot express a variable
    // that is set to nothing.
    const auto given = [](const QByteArray& value) {
      return value.isEmpty() ? std::nullopt : std::optional<QByteArray>(value);
    };
    QCOMPARE(
        talvira::PlatformsToTry({given(platform), given(display), given(wayland), given(runtime)}),
        tried);
  }

  void noDisplayMessage_data() {
    QTest::addColumn<QList<TriedPlatform>>("tried");
    QTest::addColumn<QString>("message");
    QTest::newRow("both servers named")
        << QList<TriedPlatform>{{"xcb", true}, {"wayland", true}}
        << QString(kMessageStart) + "xcb (DISPLAY=:9), wayland (WAYLAND_DISPLAY=wl-9)";
    QTest::newRow("a plugin that is not there")
        << QList<TriedPlatform>{{"nonesuch", false}}
        << QString(kMessageStart) + "nonesuch (no instalada)";
    QTest::newRow("another platform, as named")
        << QList<TriedPlatform>{{"vnc", true}} << QString(kMessageStart) + "vnc";
    // With an empty list the platforms come from the environment: DISPLAY is :9, so xcb leads and
    // the text equals that of the first row.
    QTest::newRow("nothing named by Qt: what was to be tried")
        << QList<TriedPlatform>{}
        << QString(kMessageStart) + "xcb (DISPLAY=:9), wayland (WAYLAND_DISPLAY=wl-9)";
  }

  void noDisplayMessage() {
    QFETCH(QList<TriedPlatform>, tried);
    QFETCH(QString, message);
    const DisplayEnvironment environment{std::nullopt, Value(":9"), Value("wl-9"),
                                         Value("/run/user/1000")};
    QCOMPARE(talvira::NoDisplayMessage(tried, environment), message);
  }
};

QTEST_GUILESS_MAIN(DisplayChoiceTest)
#include "display_choice_test.moc"
