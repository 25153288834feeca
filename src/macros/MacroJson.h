// The JSON form of macro groups and their macros, for the dump and the build.
#pragma once

#include "../json/JsonRead.h"
#include "MenuMacro.h"

namespace cuikit {

// Every field, for the dump.
Json dumpMacroGroups(CKvCustSection* section);
// Builds the family from its key of a description (the dump's form).
void buildMacroGroups(BuildObject& description, const char* key, CKvCustSection* section);

}  // namespace cuikit
