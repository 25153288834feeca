// The "DoubleClickRoot" form of double-click actions and the part "DoubleClickRoot.cui".
#pragma once

#include "../cui/CuiRead.h"
#include "../cui/CuiWrite.h"
#include "DoubleClick.h"

namespace cuikit {

// Appends the actions of a "DoubleClickRoot" element; never fails.
bool readDoubleClickRoot(CKvUtXmlNode* node, CKvDoubleClickRoot* root);
void readDoubleClickSection(CKvUtXmlNode* node, CKvCustSection* section);
// Nothing for a root without actions.
PartResult writeDoubleClickRoot(const PdString& path, CKvDoubleClickRoot* root);
PartResult writeDoubleClickPart(const PdString& path, CKvCustSection* section, ImageList* images);

}  // namespace cuikit
