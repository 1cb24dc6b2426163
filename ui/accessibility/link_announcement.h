// What a screen reader hears as a link is used: the page or the message
// that the desktop is asked to open. Nothing shows on the screen, and the
// desktop's handler may take a while to appear, or none may be set up.
#pragma once

#include <QString>

namespace talvira {

// For the links to the maker's web page (the banner, the menu entry and the
// About box's web link).
QString WebLinkAnnouncement();

// For the About box's mail link.
QString MailLinkAnnouncement();

}  // namespace talvira
