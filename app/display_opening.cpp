#include "app/display_opening.h"

#include <QList>
#include <QMessageLogContext>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "app/display_choice.h"
#include "app/qt_platform_messages.h"
#include "app/standard_error_hold.h"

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
  // What the display libraries print while Qt tries the platforms.
  std::unique_ptr<StandardErrorHold> standard_error;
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

// Ends the opening. Once a platform has opened, what the display libraries
// printed and Qt's warnings about the platforms that failed before it are
// dropped: the user started a program that works, and a DISPLAY naming a
// server that has gone would otherwise have it complain at every start. Any
// other message goes on as Qt would have written it. When Qt gives up for
// another reason, everything held goes out before its own message.
void EndOpening(bool opened) {
  Opening& opening = TheOpening();
  if (!opening.active) {
    return;
  }
  opening.active = false;
  if (opened) {
    opening.standard_error.reset();
  } else if (opening.standard_error != nullptr) {
    opening.standard_error->Replay();
    opening.standard_error.reset();
  }
  qInstallMessageHandler(opening.previous);
  if (opening.platform_set_here) {
    qunsetenv(kPlatformVariable);
  }
  const QList<HeldMessage> held = std::exchange(opening.held, {});
  for (const HeldMessage& message : held) {
    if (!opened || !TellsOfAFailedPlatform(message.text)) {
      PassOn(message);
    }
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
    // The program's one line, alone: what the display libraries printed
    // while failing goes.
    opening.standard_error.reset();
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
    // Nothing is built yet that would need tearing down; the half-made
    // application object must not run its destructor.
    std::_Exit(1);
  }
  if (type == QtFatalMsg) {
    // Some other end: say everything held first, then let Qt abort.
    const QtMessageHandler previous = opening.previous;
    EndOpening(false);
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
  opening.standard_error = std::make_unique<StandardErrorHold>();
  opening.active = true;
  opening.previous = qInstallMessageHandler(HoldOrExit);
}

DisplayOpening::~DisplayOpening() {
  EndOpening(false);
}

void DisplayOpening::Opened() {
  EndOpening(true);
}

}  // namespace talvira
