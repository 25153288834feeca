// The "TabletMenuRoot" form of tablet menus and the part "TabletMenuRoot.cui".
#pragma once

#include "../cui/CuiRead.h"
#include "../cui/CuiWrite.h"
#include "TabletMenu.h"

namespace cuikit {

// Appends the tablet menus of a "TabletMenuRoot" element; never fails. Menus without a UID
// are dropped; "TabletArea" is not read (it follows from Rows and Columns).
bool readTabletMenuRoot(CKvUtXmlNode* node, CKvTabletMenuRoot* root);
void readTabletMenuSection(CKvUtXmlNode* node, CKvCustSection* section);
// Nothing for a root without tablet menus.
PartResult writeTabletMenuRoot(const PdString& path, CKvTabletMenuRoot* root);
PartResult writeTabletMenuPart(const PdString& path, CKvCustSection* section, ImageList* images);

}  // namespace cuikit
