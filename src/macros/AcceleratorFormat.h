// The "AcceleratorRoot" form of accelerators and the part "AcceleratorRoot.cui".
#pragma once

#include "../cui/CuiRead.h"
#include "../cui/CuiWrite.h"
#include "../json/JsonWrite.h"
#include "Accelerator.h"

namespace cuikit {

class BuildObject;

// Appends the accelerators of an "AcceleratorRoot" element.
void readAcceleratorRoot(CKvUtXmlNode* node, CKvMenuAcceleratorRoot* root);
void readAcceleratorSection(CKvUtXmlNode* node, CKvCustSection* section);
PartResult writeAcceleratorPart(const PdString& path, CKvCustSection* section, ImageList* images);

// Every field, for the dump.
Json dumpAccelerators(CKvCustSection* section);
// Builds the family from its key of a description (the dump's form).
void buildAccelerators(BuildObject& description, const char* key, CKvCustSection* section);

}  // namespace cuikit
