/*
 * Adapts the core's announcement wording to Qt: the Windows-1252 text and the field captions go in
 * as UTF-8, and a QString comes back.
 */
#include "ui/accessibility/command_announcement.h"

#include "core/command_announcement.h"
#include "ui/widgets/windows1252.h"

namespace talvira {

QString CommandAnnouncement(const CommandOutcome& outcome,
                            const std::function<QString(Field)>& label) {
  return QString::fromStdString(
      AnnouncementText(outcome.kind, FromWindows1252(outcome.text).toStdString(),
                       [&label](Field field) { return label(field).toStdString(); }));
}

}  // namespace talvira
