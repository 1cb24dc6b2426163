#include "app/regional_settings_watch.h"

namespace talvira {

// Nothing beyond QEvent::LocaleChange, which the application object handles.
void WatchRegionalSettings(QCoreApplication& /*application*/,
                           const std::function<void()>& /*changed*/) {}

}  // namespace talvira
