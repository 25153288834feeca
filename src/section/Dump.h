// Kept for one release so that hosts that include it still build: the dump, build, check, diff
// and report functions are declared in inspect/Inspect.h.
#pragma once

#include "../inspect/Inspect.h"
