// The JSON form of quick properties, for the dump and the build.
#pragma once

#include "../json/JsonRead.h"
#include "QuickProperties.h"

namespace cuikit {

// Every field, for the dump.
Json dumpQuickProperties(CKvCustSection* section);
// Builds the family from its key of a description (the dump's form).
void buildQuickProperties(BuildObject& description, const char* key, CKvCustSection* section);

}  // namespace cuikit
