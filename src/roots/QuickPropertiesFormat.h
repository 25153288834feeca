// The part "QuickPropertiesRoot.cui" (quick properties are read from packages only).
#pragma once

#include "../cui/CuiRead.h"
#include "../cui/CuiWrite.h"
#include "QuickProperties.h"

namespace cuikit {

// Appends one object type per child of the part's root element; never fails.
bool readQuickPropertiesRoot(CKvUtXmlNode* node, CQuickPropertiesRoot* root);
void readQuickPropertiesSection(CKvUtXmlNode* node, CKvCustSection* section);
// Nothing for a root without object types. Only the first category list of an object type
// and the first property list of a category are written.
PartResult writeQuickPropertiesRoot(const PdString& path, CQuickPropertiesRoot* root);
PartResult writeQuickPropertiesPart(const PdString& path, CKvCustSection* section,
                                    ImageList* images);

}  // namespace cuikit
