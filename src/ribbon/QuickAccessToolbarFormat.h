// The quick access toolbar part "QuickAccessToolbarRoot.cui" (also the
// "QuickAccessToolbarRoot" section of a CUI document).
#pragma once

#include "../cui/CuiRead.h"
#include "../cui/CuiWrite.h"
#include "../json/JsonWrite.h"
#include "QuickAccessToolbar.h"

namespace cuikit {

class BuildObject;

// Appends the toolbars of a "QuickAccessToolbarRoot" element.
void readQuickAccessToolbarRoot(CKvUtXmlNode* node, CKvQuickAccessToolbarRoot* root);
void readQuickAccessToolbarSection(CKvUtXmlNode* node, CKvCustSection* section);
// Nothing to write when the root holds no toolbar.
PartResult writeQuickAccessToolbarPart(const PdString& path, CKvCustSection* section,
                                       ImageList* images);

Json dumpQuickAccessToolbars(CKvCustSection* section);
// Builds the family from its key of a description (the dump's form).
void buildQuickAccessToolbars(BuildObject& description, const char* key, CKvCustSection* section);

}  // namespace cuikit
