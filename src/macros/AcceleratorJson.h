// The JSON form of accelerators, for the dump and the build.
#pragma once

#include "../json/JsonRead.h"
#include "Accelerator.h"

namespace cuikit {

// Every field, for the dump.
Json dumpAccelerators(CKvCustSection* section);
// Builds the family from its key of a description (the dump's form).
void buildAccelerators(BuildObject& description, const char* key, CKvCustSection* section);

}  // namespace cuikit
