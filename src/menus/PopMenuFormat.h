// The "PopMenuRoot" form of pop menus and the part "PopMenuRoot.cui".
#pragma once

#include "../cui/CuiRead.h"
#include "../cui/CuiWrite.h"
#include "PopMenu.h"

namespace cuikit {

// "AddMenuOnly" and "MergeMenuOnly", a menu's "WorkspaceBehavior".
extern const WordTable kPopMenuWorkspaceBehaviorWords;

// Appends the pop menus of a "PopMenuRoot" element.
void readPopMenuRoot(CKvUtXmlNode* node, CKvPopMenuRoot* root);
void readPopMenuSection(CKvUtXmlNode* node, CKvCustSection* section);
// Nothing when the root holds no pop menu. Menus whose UID contains "VBA_UID_PM" are left out;
// WorkspaceBehavior and MergeIndex are not written.
PartResult writePopMenuRoot(const PdString& path, CKvPopMenuRoot* root);
PartResult writePopMenuPart(const PdString& path, CKvCustSection* section, ImageList* images);

}  // namespace cuikit
