// The built program with no display, a display that is gone, a missing
// platform plugin, and a Wayland compositor with and without XWayland.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// A display number no server of this machine listens on.
constexpr const char* kGoneDisplay = ":64999";
constexpr const char* kMessageStart = "talvira: no se puede abrir la pantalla: ";

// The environment of this test without any display, so that a row names
// exactly the displays it means; XDG_RUNTIME_DIR points at `runtime`, where
// no compositor's socket is.
QProcessEnvironment WithoutDisplays(const QString& runtime) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
    environment.remove(QString::fromLatin1(name));
  }
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
  return environment;
}

// A program or compositor started here answers in well under a second. Each
// wait ends on the answer itself; the limit only ends a wait for one that
// never comes, and is far beyond what a loaded two-core machine takes.
constexpr int kAnswerLimitMs = 60000;

struct Run {
  bool still_running = false;  // after the wait: it opened a window and went on
  QProcess::ExitStatus exit_status = QProcess::NormalExit;
  int exit_code = -1;
  QString standard_error;
};

// Runs the program until it ends or `wait_ms` have passed; a program still
// running then is ended.
Run RunProgram(const QProcessEnvironment& environment, int wait_ms) {
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(TALVIRA_PROGRAM), {});
  Run run;
  if (!program.waitForStarted()) {
    return run;
  }
  run.still_running = !program.waitForFinished(wait_ms);
  if (run.still_running) {
    program.kill();
    program.waitForFinished();
  }
  run.exit_status = program.exitStatus();
  run.exit_code = program.exitCode();
  run.standard_error = QString::fromLocal8Bit(program.readAllStandardError());
  return run;
}

// A headless Wayland compositor on a socket of its own, with XWayland when
// asked for; ended with the test.
class Compositor {
 public:
  Compositor(const QString& runtime, bool with_xwayland) : runtime_(runtime) {
    socket_ = QStringLiteral("wl-talvira-test-%1").arg(QCoreApplication::applicationPid());
    QStringList arguments = {QStringLiteral("--backend=headless-backend.so"),
                             QStringLiteral("--socket=") + socket_,
                             QStringLiteral("--idle-time=0")};
    if (with_xwayland) {
      arguments.append(QStringLiteral("--xwayland"));
    }
    QProcessEnvironment environment = WithoutDisplays(runtime);
    weston_.setProcessEnvironment(environment);
    weston_.setProcessChannelMode(QProcess::MergedChannels);
    weston_.start(QStringLiteral("weston"), arguments);
    weston_.waitForStarted();
    QElapsedTimer waited;
    waited.start();
    const QRegularExpression x_display(QStringLiteral("xserver listening on display (:\\d+)"));
    while (waited.elapsed() < kAnswerLimitMs && weston_.state() == QProcess::Running) {
      weston_.waitForReadyRead(100);
      log_ += QString::fromLocal8Bit(weston_.readAll());
      if (const auto match = x_display.match(log_); match.hasMatch()) {
        x_display_ = match.captured(1);
      }
      if (QFile::exists(QDir(runtime).filePath(socket_)) &&
          (!with_xwayland || !x_display_.isEmpty())) {
        ready_ = true;
        break;
      }
    }
  }

  ~Compositor() {
    weston_.terminate();
    if (!weston_.waitForFinished(3000)) {
      weston_.kill();
      weston_.waitForFinished();
    }
  }

  Compositor(const Compositor&) = delete;
  Compositor& operator=(const Compositor&) = delete;

  bool ready() const { return ready_; }
  const QString& socket() const { return socket_; }
  const QString& x_display() const { return x_display_; }
  const QString& log() const { return log_; }

 private:
  QString runtime_;
  QString socket_;
  QString x_display_;
  QString log_;
  QProcess weston_;
  bool ready_ = false;
};

// An X server that lets in only clients with its cookie, which the program
// is not given; ended with the test.
class RefusingXServer {
 public:
  explicit RefusingXServer(const QString& folder) {
    const QString cookies = QDir(folder).filePath(QStringLiteral("cookies"));
    QProcess::execute(QStringLiteral("xauth"),
                      {QStringLiteral("-q"), QStringLiteral("-f"), cookies, QStringLiteral("add"),
                       QStringLiteral(":0"), QStringLiteral("."),
                       QStringLiteral("0123456789abcdef0123456789abcdef")});
    // The server writes the display number it took to standard output.
    xvfb_.start(QStringLiteral("Xvfb"),
                {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-auth"),
                 cookies, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QElapsedTimer waited;
    waited.start();
    while (display_.isEmpty() && waited.elapsed() < 10000 &&
           xvfb_.state() != QProcess::NotRunning) {
      xvfb_.waitForReadyRead(100);
      output_ += QString::fromLatin1(xvfb_.readAllStandardOutput());
      if (output_.endsWith(QLatin1Char('\n'))) {
        display_ = QLatin1Char(':') + output_.trimmed();
      }
    }
  }

  ~RefusingXServer() {
    xvfb_.terminate();
    if (!xvfb_.waitForFinished(3000)) {
      xvfb_.kill();
      xvfb_.waitForFinished();
    }
  }

  RefusingXServer(const RefusingXServer&) = delete;
  RefusingXServer& operator=(const RefusingXServer&) = delete;

  const QString& display() const { return display_; }

 private:
  QProcess xvfb_;
  QString output_;
  QString display_;
};

// Whether a top-level window titled "Talvira" stands on the X server.
bool TalviraWindowOnX(const QString& display) {
  QProcess tree;
  tree.start(QStringLiteral("xwininfo"), {QStringLiteral("-display"), display,
                                          QStringLiteral("-root"), QStringLiteral("-tree")});
  tree.waitForFinished();
  return QString::fromLocal8Bit(tree.readAllStandardOutput())
      .contains(QStringLiteral("\"Talvira\": (\"talvira\""));
}

}  // namespace

class DisplayOpeningTest : public QObject {
  Q_OBJECT

 private slots:
  void programWithoutADisplay_data() {
    QTest::addColumn<QString>("variables");  // NAME=value, blank-separated
    QTest::addColumn<QString>("tried");
    QTest::newRow("no display at all")
        << ""
        << "wayland (WAYLAND_DISPLAY sin definir), xcb (DISPLAY sin definir)";
    QTest::newRow("an X server that is gone")
        << QString("DISPLAY=") + kGoneDisplay
        << QString("xcb (DISPLAY=%1), wayland (WAYLAND_DISPLAY sin definir)").arg(kGoneDisplay);
    QTest::newRow("a compositor that is gone")
        << "WAYLAND_DISPLAY=wl-nonesuch"
        << "wayland (WAYLAND_DISPLAY=wl-nonesuch), xcb (DISPLAY sin definir)";
    QTest::newRow("a platform plugin that is not installed") << "QT_QPA_PLATFORM=nonesuch"
                                                             << "nonesuch (no instalada)";
    QTest::newRow("no runtime folder: X11 alone, and one line") << "XDG_RUNTIME_DIR="
                                                                << "xcb (DISPLAY sin definir)";
    QTest::newRow("the user's own list") << "QT_QPA_PLATFORM=nonesuch;xcb"
                                         << "nonesuch (no instalada), xcb (DISPLAY sin definir)";
    // The Wayland library prints a line of its own on standard error.
    QTest::newRow("Wayland chosen, and no runtime folder")
        << "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wl-nonesuch XDG_RUNTIME_DIR="
        << "wayland (WAYLAND_DISPLAY=wl-nonesuch)";
    // Xlib prints the server's refusal on standard error; REFUSING stands
    // for the display of a server that refuses the program.
    QTest::newRow("an X server that refuses the connection")
        << "DISPLAY=REFUSING XAUTHORITY=/dev/null"
        << "xcb (DISPLAY=REFUSING), wayland (WAYLAND_DISPLAY sin definir)";
  }

  void programWithoutADisplay() {
    QFETCH(QString, variables);
    QFETCH(QString, tried);
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/.X11-unix/X") + QString(kGoneDisplay).mid(1)));
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    std::unique_ptr<RefusingXServer> refusing;
    if (variables.contains(QStringLiteral("REFUSING"))) {
      if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
          QStandardPaths::findExecutable(QStringLiteral("xauth")).isEmpty()) {
        QSKIP("Xvfb and xauth are not installed");
      }
      refusing = std::make_unique<RefusingXServer>(runtime.path());
      QVERIFY2(!refusing->display().isEmpty(), "the X server did not start");
      variables.replace(QStringLiteral("REFUSING"), refusing->display());
      tried.replace(QStringLiteral("REFUSING"), refusing->display());
    }
    QProcessEnvironment environment = WithoutDisplays(runtime.path());
    for (const QString& variable : variables.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      environment.insert(variable.section(QLatin1Char('='), 0, 0),
                         variable.section(QLatin1Char('='), 1));
    }
    const Run run = RunProgram(environment, kAnswerLimitMs);
    QVERIFY(!run.still_running);
    QCOMPARE(run.exit_status, QProcess::NormalExit);  // no abort, no core
    QCOMPARE(run.exit_code, 1);
    QCOMPARE(run.standard_error, QString(kMessageStart) + tried + QLatin1Char('\n'));
  }

  void programOnAWaylandDesktop_data() {
    QTest::addColumn<bool>("withXwayland");
    QTest::addColumn<bool>("goneXServer");
    QTest::addColumn<bool>("onX");  // the window went through XWayland
    QTest::newRow("Wayland only: natively") << false << false << false;
    QTest::newRow("Wayland and a stale DISPLAY: natively") << false << true << false;
    QTest::newRow("Wayland with XWayland: through X11") << true << false << true;
  }

  void programOnAWaylandDesktop() {
    QFETCH(bool, withXwayland);
    QFETCH(bool, goneXServer);
    QFETCH(bool, onX);
    if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty()) {
      QSKIP("weston is not installed");
    }
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const Compositor compositor(runtime.path(), withXwayland);
    QVERIFY2(compositor.ready(), qPrintable(compositor.log()));

    QProcessEnvironment environment = WithoutDisplays(runtime.path());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), compositor.socket());
    if (withXwayland) {
      environment.insert(QStringLiteral("DISPLAY"), compositor.x_display());
    } else if (goneXServer) {
      environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(kGoneDisplay));
    }
    // The client library logs each request, so the window's first drawing
    // on the compositor shows on standard error as it happens.
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setReadChannel(QProcess::StandardError);
    program.start(QStringLiteral(TALVIRA_PROGRAM), {});
    QVERIFY(program.waitForStarted());
    // Waits for the window itself, on X or on Wayland, rather than for a
    // time after which the program is presumed to have opened it. The client
    // library names an object "interface@id" up to 1.22 (Debian 12) and
    // "interface#id" from 1.23 (Debian 13).
    const QRegularExpression drawn_on_wayland(
        QStringLiteral(
            "xdg_toplevel[@#]\\d+\\.set_title\\(\"Talvira\"\\).*wl_surface[@#]\\d+\\.commit\\(\\)"),
        QRegularExpression::DotMatchesEverythingOption);
    QString standard_error;
    bool seen_on_x = false;
    bool seen_on_wayland = false;
    QElapsedTimer waited;
    waited.start();
    while (!seen_on_x && !seen_on_wayland && waited.elapsed() < kAnswerLimitMs &&
           program.state() == QProcess::Running) {
      program.waitForReadyRead(100);
      standard_error += QString::fromLocal8Bit(program.readAllStandardError());
      seen_on_wayland = drawn_on_wayland.match(standard_error).hasMatch();
      seen_on_x = onX && TalviraWindowOnX(compositor.x_display());
    }
    const bool running = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished();
    standard_error += QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(running, qPrintable(standard_error.right(2000)));
    QCOMPARE(seen_on_x, onX);
    QCOMPARE(seen_on_wayland, !onX);
    QVERIFY(!standard_error.contains(kMessageStart));
    // Nothing about the X server that has gone: the program works.
    for (const char* told : {"qt.qpa.xcb", "qt.qpa.plugin", "could not connect to display"}) {
      QVERIFY2(!standard_error.contains(QLatin1String(told)), told);
    }
  }
};

QTEST_GUILESS_MAIN(DisplayOpeningTest)
#include "display_opening_test.moc"
