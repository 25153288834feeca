// The "AcceleratorRoot" form of accelerators and the part "AcceleratorRoot.cui".
#pragma once

#include "../cui/CuiRead.h"
#include "../cui/CuiWrite.h"
#include "Accelerator.h"

namespace cuikit {

// Appends the accelerators of an "AcceleratorRoot" element.
void readAcceleratorRoot(CKvUtXmlNode* node, CKvMenuAcceleratorRoot* root);
void readAcceleratorSection(CKvUtXmlNode* node, CKvCustSection* section);
PartResult writeAcceleratorPart(const PdString& path, CKvCustSection* section, ImageList* images);

}  // namespace cuikit
