// The JSON form of double-click actions, for the dump and the build.
#pragma once

#include "../json/JsonRead.h"
#include "DoubleClick.h"

namespace cuikit {

// Every field, for the dump.
Json dumpDoubleClickActions(CKvCustSection* section);
// Builds the family from its key of a description (the dump's form).
void buildDoubleClickActions(BuildObject& description, const char* key, CKvCustSection* section);

}  // namespace cuikit
