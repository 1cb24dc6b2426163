/*
 * Reduces four environment variables to a platform list for Qt, and words the line printed when no
 * platform opens. The snapshot is taken once and passed in, so the list and the later message
 * describe the same environment even if QT_QPA_PLATFORM is set in between.
 */
#include "app/display_choice.h"

#include <QStringList>
#include <QtGlobal>

namespace talvira {
namespace {

// An empty variable gives nullopt just as an unset one does, so "DISPLAY=" counts as naming no X
// server.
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

}  // namespace

DisplayEnvironment DisplayEnvironment::OfThisProcess() {
  return {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"),
          Variable("XDG_RUNTIME_DIR")};
}

QByteArray PlatformsToTry(const DisplayEnvironment& environment) {
  if (environment.qt_platform.has_value()) {
    return *environment.qt_platform;
  }
  // A relative WAYLAND_DISPLAY such as wl-0 is a socket name inside the runtime directory, so it
  // doesn't count without an absolute XDG_RUNTIME_DIR; an absolute one stands by itself.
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
      // Prefixes are compared, so wayland-egl also gets the WAYLAND_DISPLAY note. A name with
      // neither prefix, such as offscreen, is printed bare.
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

}  // namespace talvira
