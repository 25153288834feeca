// The "DigitizerButtonRoot" and "MouseButtonRoot" forms of button groups and their parts.
// One reader serves both families; the writers differ only in the root element.
#pragma once

#include "../cui/CuiRead.h"
#include "../cui/CuiWrite.h"
#include "ButtonMenu.h"

namespace cuikit {

// Appends the button groups of the element to the root passed; never fails. Groups without
// a UID are dropped with their items.
bool readButtonRoot(CKvUtXmlNode* node, CKvDigitizerButtonRoot* root);
bool readButtonRoot(CKvUtXmlNode* node, CKvMouseButtonRoot* root);
void readDigitizerButtonSection(CKvUtXmlNode* node, CKvCustSection* section);
void readMouseButtonSection(CKvUtXmlNode* node, CKvCustSection* section);

// Nothing for a root without groups.
PartResult writeDigitizerButtonRoot(const PdString& path, CKvDigitizerButtonRoot* root);
PartResult writeMouseButtonRoot(const PdString& path, CKvMouseButtonRoot* root);
PartResult writeDigitizerButtonPart(const PdString& path, CKvCustSection* section,
                                    ImageList* images);
PartResult writeMouseButtonPart(const PdString& path, CKvCustSection* section, ImageList* images);

}  // namespace cuikit
