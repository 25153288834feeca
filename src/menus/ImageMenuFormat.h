// The "ImageMenuRoot" form of image menus and the part "ImageMenuRoot.cui".
#pragma once

#include "../cui/CuiRead.h"
#include "../cui/CuiWrite.h"
#include "ImageMenu.h"

namespace cuikit {

// Appends the image menus of an "ImageMenuRoot" element; never fails.
bool readImageMenuRoot(CKvUtXmlNode* node, CKvImageMenuRoot* root);
void readImageMenuSection(CKvUtXmlNode* node, CKvCustSection* section);
// Nothing for a root without image menus.
PartResult writeImageMenuRoot(const PdString& path, CKvImageMenuRoot* root);
PartResult writeImageMenuPart(const PdString& path, CKvCustSection* section, ImageList* images);

}  // namespace cuikit
