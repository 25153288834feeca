// The "RibbonTabSelectors" element of the ribbon part.
#pragma once

#include "../cui/CuiRead.h"
#include "../cui/CuiWrite.h"
#include "RibbonTabSelector.h"

namespace cuikit {

// A "RibbonTabSelector" with a "Rule": defines the rule's selector and adds the tabs.
void readRibbonTabSelector(CKvUtXmlNode* node, CKvRibbonTabSelectorCollection* selectors);
// "RibbonTabSelectors" with the selectors that have tabs, in rule order; always written.
bool writeRibbonTabSelectors(CKvUtXmlNode* parent, CKvRibbonTabSelectorCollection* selectors);
int32_t countTabSelectorsWithTabs(CKvRibbonTabSelectorCollection* selectors);

}  // namespace cuikit
