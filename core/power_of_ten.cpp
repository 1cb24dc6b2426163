#include "core/power_of_ten.h"
