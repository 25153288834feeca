// The ribbon part "RibbonRoot.cui" (also the "RibbonRoot" section of a CUI document): panel
// sources, tab sources and tab selectors.
#pragma once

#include "../cui/CuiRead.h"
#include "../cui/CuiWrite.h"
#include "RibbonTab.h"

namespace cuikit {

extern const Word kRibbonTabDefaultDisplayWords[2];
extern const Word kRibbonTabWorkspaceBehaviorWords[3];
extern const Word kRibbonTabDisplayTypeWords[2];

// Adds what a "RibbonRoot" element holds to the root.
void readRibbonRoot(CKvUtXmlNode* node, CKvRibbonRoot* root);
void readRibbonSection(CKvUtXmlNode* node, CKvCustSection* section);
// Written when any collection has something to write: a panel, a tab, or a selector with tabs.
PartResult writeRibbonPart(const PdString& path, CKvCustSection* section, ImageList* images);

}  // namespace cuikit
