// The JSON form of pop menus, for the dump and the build.
#pragma once

#include "../json/JsonRead.h"
#include "PopMenu.h"

namespace cuikit {

// Every field, for the dump.
Json dumpPopMenus(CKvCustSection* section);
// Builds the family from its key of a description (the dump's form).
void buildPopMenus(BuildObject& description, const char* key, CKvCustSection* section);

}  // namespace cuikit
