#include "app/display_opening.h"

#include <QList>
#include <QMessageLogContext>
#include <QRegularExpression>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace talvira {
namespace {

constexpr const char* kPlatformVariable = "QT_QPA_PLATFORM";
// The words of Qt's fatal message when every platform it tried failed.
constexpr const char* kNoPlatformFatal = "no Qt platform plugin could be initialized";

std::optional<QByteArray> Variable(const char* name) {
  QByteArray value = qgetenv(name);
  if (value.isEmpty()) {
    return std::nullopt;
  }
  return value;
}

QString Described(const char* variable, const std::optional<QByteArray>& value) {
  if (!value.has_value()) {
    return QStringLiteral("%1 sin definir").arg(QLatin1String(variable));
  }
  return QStringLiteral("%1=%2").arg(QLatin1String(variable), QString::fromLocal8Bit(*value));
}

struct HeldMessage {
  QtMsgType type = QtDebugMsg;
  QByteArray category;
  QString text;
};

// The state of the one DisplayOpening there is while the application object
// is made; a message handler can reach nothing else.
struct Opening {
  bool active = false;
  bool platform_set_here = false;
  QtMessageHandler previous = nullptr;
  DisplayEnvironment environment;
  QList<HeldMessage> held;
};

Opening& TheOpening() {
  static Opening opening;
  return opening;
}

void PassOn(const HeldMessage& message) {
  QMessageLogger logger(nullptr, 0, nullptr, message.category.constData());
  switch (message.type) {
    case QtDebugMsg:
      logger.debug("%s", qUtf8Printable(message.text));
      break;
    case QtInfoMsg:
      logger.info("%s", qUtf8Printable(message.text));
      break;
    case QtWarningMsg:
      logger.warning("%s", qUtf8Printable(message.text));
      break;
    case QtCriticalMsg:
    case QtFatalMsg:
      logger.critical("%s", qUtf8Printable(message.text));
      break;
  }
}

void EndOpening() {
  Opening& opening = TheOpening();
  if (!opening.active) {
    return;
  }
  opening.active = false;
  qInstallMessageHandler(opening.previous);
  if (opening.platform_set_here) {
    qunsetenv(kPlatformVariable);
  }
  const QList<HeldMessage> held = std::exchange(opening.held, {});
  for (const HeldMessage& message : held) {
    PassOn(message);
  }
}

void HoldOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  Opening& opening = TheOpening();
  if (type == QtFatalMsg && text.contains(QLatin1String(kNoPlatformFatal))) {
    QList<TriedPlatform> tried;
    for (const HeldMessage& message : opening.held) {
      if (const auto platform = PlatformNamedIn(message.text); platform.has_value()) {
        tried.append(*platform);
      }
    }
    const QByteArray line = NoDisplayMessage(tried, opening.environment).toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
    // Nothing is built yet that would need tearing down; the half-made
    // application object must not run its destructor.
    std::_Exit(1);
  }
  if (type == QtFatalMsg) {
    // Some other end: say everything held first, then let Qt abort.
    const QtMessageHandler previous = opening.previous;
    EndOpening();
    if (previous != nullptr) {
      previous(type, context, text);
    }
    return;
  }
  opening.held.append({type, QByteArray(context.category), text});
}

}  // namespace

DisplayEnvironment DisplayEnvironment::OfThisProcess() {
  return {Variable(kPlatformVariable), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"),
          Variable("XDG_RUNTIME_DIR")};
}

QByteArray PlatformsToTry(const DisplayEnvironment& environment) {
  if (environment.qt_platform.has_value()) {
    return *environment.qt_platform;
  }
  const auto absolute = [](const std::optional<QByteArray>& path) {
    return path.has_value() && path->startsWith('/');
  };
  if (!absolute(environment.runtime_dir) && !absolute(environment.wayland_display)) {
    return QByteArrayLiteral("xcb");
  }
  return environment.x11_display.has_value() ? QByteArrayLiteral("xcb;wayland")
                                             : QByteArrayLiteral("wayland;xcb");
}

QString NoDisplayMessage(const QList<TriedPlatform>& tried, const DisplayEnvironment& environment) {
  QList<TriedPlatform> named = tried;
  if (named.isEmpty()) {
    for (const QByteArray& name : PlatformsToTry(environment).split(';')) {
      if (!name.isEmpty()) {
        named.append({QString::fromLocal8Bit(name), true});
      }
    }
  }
  QStringList parts;
  for (const TriedPlatform& platform : named) {
    QString note;
    if (!platform.installed) {
      note = QStringLiteral("no instalada");
    } else if (platform.name.startsWith(QLatin1String("xcb"))) {
      note = Described("DISPLAY", environment.x11_display);
    } else if (platform.name.startsWith(QLatin1String("wayland"))) {
      note = Described("WAYLAND_DISPLAY", environment.wayland_display);
    }
    parts.append(note.isEmpty() ? platform.name
                                : QStringLiteral("%1 (%2)").arg(platform.name, note));
  }
  return QStringLiteral("talvira: no se puede abrir la pantalla: ") +
         parts.join(QStringLiteral(", "));
}

std::optional<TriedPlatform> PlatformNamedIn(const QString& warning) {
  static const QRegularExpression kPattern(
      QStringLiteral(R"re(^Could not (find|load) the Qt platform plugin "([^"]*)")re"));
  const QRegularExpressionMatch match = kPattern.match(warning);
  if (!match.hasMatch()) {
    return std::nullopt;
  }
  return TriedPlatform{match.captured(2), match.captured(1) == QLatin1String("load")};
}

DisplayOpening::DisplayOpening() {
  Opening& opening = TheOpening();
  opening.environment = DisplayEnvironment::OfThisProcess();
  if (!opening.environment.qt_platform.has_value()) {
    qputenv(kPlatformVariable, PlatformsToTry(opening.environment));
    opening.platform_set_here = true;
  }
  opening.held.clear();
  opening.active = true;
  opening.previous = qInstallMessageHandler(HoldOrExit);
}

DisplayOpening::~DisplayOpening() {
  EndOpening();
}

void DisplayOpening::Opened() {
  EndOpening();
}

}  // namespace talvira
