// The Windows message that announces changed regional settings.
#pragma once

#include <windows.h>

namespace talvira {

// WM_SETTINGCHANGE naming the "intl" section, as the regional settings of
// the control panel broadcast it; any other section, or none, is not.
bool AnnouncesRegionalSettings(const MSG& message);

}  // namespace talvira
