// Keeps the number format in step with the user's regional settings while
// the program runs.
#pragma once

#include <functional>

class QCoreApplication;

namespace talvira {

// Installs on `application` whatever the platform needs so that a change of
// the regional settings runs `changed`. Qt itself sends QEvent::LocaleChange
// only where it reads the locale anew (the application object handles that
// event); Windows announces the change with WM_SETTINGCHANGE "intl", which
// Qt passes to its windows without a word.
void WatchRegionalSettings(QCoreApplication& application, const std::function<void()>& changed);

}  // namespace talvira
