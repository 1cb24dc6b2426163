#include "app/display_opening.h"

#include <QList>
#include <QMessageLogContext>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/display_choice.h"
#include "app/qt_platform_messages.h"

namespace talvira {
namespace {

constexpr const char* kPlatformVariable = "QT_QPA_PLATFORM";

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
  if (type == QtFatalMsg && SaysNoPlatformOpened(text)) {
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
