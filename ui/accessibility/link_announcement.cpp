/*
 * Builds the Spanish sentences for a used link; the mail one ends with whatever
 * ContactMailAddress() returns.
 */
#include "ui/accessibility/link_announcement.h"

#include "links/open_link.h"

namespace talvira {

QString WebLinkAnnouncement() {
  return QStringLiteral("Abriendo la web de Dalmo (Rivesca)");
}

QString MailLinkAnnouncement() {
  return QStringLiteral("Abriendo un mensaje para ") + ContactMailAddress();
}

}  // namespace talvira
