// Stands in for the desktop's opener: registered as the handler of the web
// and mail schemes, it records every address handed to the desktop.
#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

namespace talvira::testing {

class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  UrlRecorder();
  ~UrlRecorder() override;
  UrlRecorder(const UrlRecorder&) = delete;
  UrlRecorder& operator=(const UrlRecorder&) = delete;

  QStringList opened;  // each address as the desktop received it, fully encoded

  Q_INVOKABLE void Open(const QUrl& url);
};

}  // namespace talvira::testing
