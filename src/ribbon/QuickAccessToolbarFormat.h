// The quick access toolbar part "QuickAccessToolbarRoot.cui" (also the
// "QuickAccessToolbarRoot" section of a CUI document).
#pragma once

#include "../cui/CuiRead.h"
#include "../cui/CuiWrite.h"
#include "QuickAccessToolbar.h"

namespace cuikit {

// Appends the toolbars of a "QuickAccessToolbarRoot" element.
void readQuickAccessToolbarRoot(CKvUtXmlNode* node, CKvQuickAccessToolbarRoot* root);
void readQuickAccessToolbarSection(CKvUtXmlNode* node, CKvCustSection* section);
// Nothing to write when the root holds no toolbar.
PartResult writeQuickAccessToolbarPart(const PdString& path, CKvCustSection* section,
                                       ImageList* images);

}  // namespace cuikit
