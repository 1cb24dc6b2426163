// The links to the maker, handed to the desktop's default handler.
#pragma once

#include <QString>

class QWidget;

namespace talvira {

// Hands `address` to the desktop's opener (web browser, mail program). The
// outcome is ignored and nothing is shown on failure.
void OpenLink(QWidget* owner, const QString& address);

// Build settings (CMake cache variables), the same wherever they are used.
QString WebPageAddress();      // an absolute web address
QString ContactMailAddress();  // a plain mail address, without any scheme

}  // namespace talvira
