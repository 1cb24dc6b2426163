#include "core/converter.h"
