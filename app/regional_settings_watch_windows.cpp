#include "app/regional_settings_watch_windows.h"

#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QObject>
#include <cwchar>
#include <functional>
#include <utility>

#include "app/regional_settings_watch.h"

namespace talvira {
namespace {

// Sees every message Qt's windows and its event loop receive, and lets all
// of them through. A child of the application object, which takes it out of
// the dispatcher's filters as it goes.
class RegionalSettingsFilter final : public QObject, public QAbstractNativeEventFilter {
 public:
  RegionalSettingsFilter(QObject* parent, std::function<void()> changed)
      : QObject(parent), changed_(std::move(changed)) {}

  bool nativeEventFilter(const QByteArray& event_type, void* message,
                         qintptr* /*result*/) override {
    if (event_type == "windows_generic_MSG" &&
        AnnouncesRegionalSettings(*static_cast<MSG*>(message))) {
      changed_();
    }
    return false;
  }

 private:
  std::function<void()> changed_;
};

}  // namespace

bool AnnouncesRegionalSettings(const MSG& message) {
  // The broadcast reaches each top-level window, so one change may refresh
  // a few times; the text names the section, and only "intl" holds the
  // decimal symbol.
  return message.message == WM_SETTINGCHANGE && message.lParam != 0 &&
         std::wcscmp(reinterpret_cast<const wchar_t*>(message.lParam), L"intl") == 0;
}

void WatchRegionalSettings(QCoreApplication& application, const std::function<void()>& changed) {
  application.installNativeEventFilter(new RegionalSettingsFilter(&application, changed));
}

}  // namespace talvira
