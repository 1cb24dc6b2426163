/*
 * Classifies Qt's start-up messages by their fixed English wording. PlatformNamedIn extracts a
 * platform from a warning, and TellsOfAFailedPlatform builds on it, adding warnings that name no
 * platform in that form.
 */
#include "app/qt_platform_messages.h"

#include <QLatin1String>
#include <QRegularExpression>

namespace talvira {

std::optional<TriedPlatform> PlatformNamedIn(const QString& warning) {
  // The verb decides the installed flag: "find" means no plugin exists, "load" means it was found
  // but failed.
  static const QRegularExpression kPattern(
      QStringLiteral(R"re(^Could not (find|load) the Qt platform plugin "([^"]*)")re"));
  const QRegularExpressionMatch match = kPattern.match(warning);
  if (!match.hasMatch()) {
    return std::nullopt;
  }
  return TriedPlatform{match.captured(2), match.captured(1) == QLatin1String("load")};
}

bool TellsOfAFailedPlatform(const QString& warning) {
  return PlatformNamedIn(warning).has_value() ||
         warning.startsWith(QLatin1String("could not connect to display")) ||
         warning.startsWith(QLatin1String("Failed to create wl_display")) ||
         // Qt 6.5 and later add this after the X platform has failed.
         warning.startsWith(QLatin1String("From 6.5.0, xcb-cursor0 or libxcb-cursor0 is needed"));
}

bool SaysNoPlatformOpened(const QString& fatal) {
  // The phrase sits mid-sentence, so a prefix test would miss it.
  return fatal.contains(QLatin1String("no Qt platform plugin could be initialized"));
}

}  // namespace talvira
