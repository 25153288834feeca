// The JSON form of image menus, for the dump and the build.
#pragma once

#include "../json/JsonRead.h"
#include "ImageMenu.h"

namespace cuikit {

// Every field, for the dump.
Json dumpImageMenus(CKvCustSection* section);
// Builds the family from its key of a description (the dump's form).
void buildImageMenus(BuildObject& description, const char* key, CKvCustSection* section);

}  // namespace cuikit
