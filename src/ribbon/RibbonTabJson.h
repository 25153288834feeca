// The JSON form of the ribbon: panel sources, tab sources and tab selectors.
#pragma once

#include "../json/JsonRead.h"
#include "RibbonTab.h"

namespace cuikit {

// Every field, for the dump: panels, tabs and selectors.
Json dumpRibbon(CKvCustSection* section);
// Builds the ribbon from its key of a description (the dump's form).
void buildRibbon(BuildObject& description, const char* key, CKvCustSection* section);

}  // namespace cuikit
