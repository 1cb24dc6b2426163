/*
 * Claims process-wide URL handlers for the object's lifetime; Qt then calls Open, which appends to
 * opened in call order.
 */
#include "testing/ui/url_recorder.h"

#include <QDesktopServices>

namespace talvira::testing {
namespace {

constexpr const char* kSchemes[] = {"http", "https", "mailto"};

}  // namespace

UrlRecorder::UrlRecorder() {
  for (const char* scheme : kSchemes) {
    // Qt looks the method up by this string at run time, so it must match Open's name.
    QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
  }
}

UrlRecorder::~UrlRecorder() {
  for (const char* scheme : kSchemes) {
    QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }
}

void UrlRecorder::Open(const QUrl& url) {
  opened.append(url.toString(QUrl::FullyEncoded));
}

}  // namespace talvira::testing
