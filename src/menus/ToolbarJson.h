// The JSON form of toolbars, for the dump and the build.
#pragma once

#include "../json/JsonRead.h"
#include "Toolbar.h"

namespace cuikit {

// Every field, for the dump.
Json dumpToolbars(CKvCustSection* section);
// Builds the family from its key of a description (the dump's form).
void buildToolbars(BuildObject& description, const char* key, CKvCustSection* section);

}  // namespace cuikit
