// The JSON form of quick access toolbars, for the dump and the build.
#pragma once

#include "../json/JsonRead.h"
#include "QuickAccessToolbar.h"

namespace cuikit {

// Every field, for the dump.
Json dumpQuickAccessToolbars(CKvCustSection* section);
// Builds the family from its key of a description (the dump's form).
void buildQuickAccessToolbars(BuildObject& description, const char* key, CKvCustSection* section);

}  // namespace cuikit
