// The JSON form of digitizer and mouse button groups, for the dump and the build.
#pragma once

#include "../json/JsonRead.h"
#include "ButtonMenu.h"

namespace cuikit {

// Every field, for the dump.
Json dumpDigitizerButtons(CKvCustSection* section);
// Builds the family from its key of a description (the dump's form).
void buildDigitizerButtons(BuildObject& description, const char* key, CKvCustSection* section);
// Every field, for the dump.
Json dumpMouseButtons(CKvCustSection* section);
// Builds the family from its key of a description (the dump's form).
void buildMouseButtons(BuildObject& description, const char* key, CKvCustSection* section);

}  // namespace cuikit
