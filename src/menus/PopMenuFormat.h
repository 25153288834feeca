// The "PopMenuRoot" form of pop menus and the part "PopMenuRoot.cui".
#pragma once

#include "../cui/CuiRead.h"
#include "../cui/CuiWrite.h"
#include "../json/JsonWrite.h"
#include "PopMenu.h"

namespace cuikit {

class BuildObject;

// Appends the pop menus of a "PopMenuRoot" element.
void readPopMenuRoot(CKvUtXmlNode* node, CKvPopMenuRoot* root);
void readPopMenuSection(CKvUtXmlNode* node, CKvCustSection* section);
// Nothing when the root holds no pop menu. Menus whose UID contains "VBA_UID_PM" are left out;
// WorkspaceBehavior and MergeIndex are not written.
PartResult writePopMenuRoot(const PdString& path, CKvPopMenuRoot* root);
PartResult writePopMenuPart(const PdString& path, CKvCustSection* section, ImageList* images);

// Every field, for the dump.
Json dumpPopMenus(CKvCustSection* section);
// Builds the family from its key of a description (the dump's form).
void buildPopMenus(BuildObject& description, const char* key, CKvCustSection* section);

}  // namespace cuikit
