// The "ImageMenuRoot" form of image menus and the part "ImageMenuRoot.cui".
#pragma once

#include "../cui/CuiRead.h"
#include "../cui/CuiWrite.h"
#include "../json/JsonWrite.h"
#include "ImageMenu.h"

namespace cuikit {

class BuildObject;

// Appends the image menus of an "ImageMenuRoot" element; never fails.
bool readImageMenuRoot(CKvUtXmlNode* node, CKvImageMenuRoot* root);
void readImageMenuSection(CKvUtXmlNode* node, CKvCustSection* section);
// Nothing for a root without image menus.
PartResult writeImageMenuRoot(const PdString& path, CKvImageMenuRoot* root);
PartResult writeImageMenuPart(const PdString& path, CKvCustSection* section, ImageList* images);

Json dumpImageMenus(CKvCustSection* section);
// Builds the family from its key of a description (the dump's form).
void buildImageMenus(BuildObject& description, const char* key, CKvCustSection* section);

}  // namespace cuikit
