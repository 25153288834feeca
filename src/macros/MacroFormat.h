// The "MacroGroup" form of macros, and the part "MenuGroup.cui" that holds them.
#pragma once

#include "../cui/CuiRead.h"
#include "../cui/CuiWrite.h"
#include "MenuMacro.h"

namespace cuikit {

void readMacroGroup(CKvUtXmlNode* node, CKvMacroGroupRoot* root);
// Nothing to write when the root holds no group and the menu group has no names. Changed macros get
// their base record written and their stamps raised in the file (not in the model).
PartResult writeMenuGroupPart(const PdString& path, CKvCustSection* section, ImageList* images);

}  // namespace cuikit
