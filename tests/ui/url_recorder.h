// Stands in for the desktop's opener: registered as the handler of the web
// and mail schemes, it records every address handed to the desktop.
#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace talvira_test {

class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  UrlRecorder() {
    for (const char* scheme : {"http", "https", "mailto"}) {
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
    }
  }
  ~UrlRecorder() override {
    for (const char* scheme : {"http", "https", "mailto"}) {
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
  }
  UrlRecorder(const UrlRecorder&) = delete;
  UrlRecorder& operator=(const UrlRecorder&) = delete;

  QStringList opened;  // each address as the desktop received it, fully encoded

  Q_INVOKABLE void Open(const QUrl& url) { opened.append(url.toString(QUrl::FullyEncoded)); }
};

}  // namespace talvira_test
