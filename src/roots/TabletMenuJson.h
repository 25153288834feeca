// The JSON form of tablet menus, for the dump and the build.
#pragma once

#include "../json/JsonRead.h"
#include "TabletMenu.h"

namespace cuikit {

// Every field, for the dump.
Json dumpTabletMenus(CKvCustSection* section);
// Builds the family from its key of a description (the dump's form).
void buildTabletMenus(BuildObject& description, const char* key, CKvCustSection* section);

}  // namespace cuikit
