#include "links/open_link.h"

#include <QDesktopServices>
#include <QUrl>

#include "identity/identity.h"

namespace talvira {

void OpenLink(QWidget* /*owner*/, const QString& address) {
  // The desktop's opener has no parent window on Linux, and a failure is the
  // opener's own business: the program goes on exactly as after a success.
  static_cast<void>(QDesktopServices::openUrl(QUrl(address)));
}

QString WebPageAddress() {
  return QString::fromUtf8(identity::kWebPageAddress);
}

QString ContactMailAddress() {
  return QString::fromUtf8(identity::kContactMailAddress);
}

}  // namespace talvira
