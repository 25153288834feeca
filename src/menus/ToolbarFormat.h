// The "ToolbarRoot" form of toolbars and the part "ToolbarRoot.cui".
#pragma once

#include "../cui/CuiRead.h"
#include "../cui/CuiWrite.h"
#include "Toolbar.h"

namespace cuikit {

// "show" = 1 and "hide" = 0, a toolbar's "ToolbarVisible".
extern const WordTable kToolbarVisibleWords;

// Appends the toolbars of a "ToolbarRoot" element.
void readToolbarRoot(CKvUtXmlNode* node, CKvToolbarRoot* root);
void readToolbarSection(CKvUtXmlNode* node, CKvCustSection* section);
// Nothing when the root holds no toolbar. Rows is not written, and the flyout's Description is
// written but not read back. Flyout image names are handed to `images` when it is set.
PartResult writeToolbarRoot(const PdString& path, CKvToolbarRoot* root, ImageList* images);
PartResult writeToolbarPart(const PdString& path, CKvCustSection* section, ImageList* images);

}  // namespace cuikit
