// The "WorkspaceRoot" form of the workspaces: read from a CUI document's header or the part
// "WorkspaceRoot.cui", written only as that part.
#pragma once

#include "../cui/CuiRead.h"
#include "../cui/CuiWrite.h"
#include "../json/JsonWrite.h"
#include "Workspace.h"

namespace cuikit {

class BuildObject;

// Appends the workspaces of a "WorkspaceRoot" element; false (and nothing read) when it has
// no "WorkspaceConfigRoot".
bool readWorkspaceRoot(CKvUtXmlNode* node, CKvWorkspaceRoot* root);
void readWorkspaceSection(CKvUtXmlNode* node, CKvCustSection* section);
// Nothing when the root holds no workspace (no file is made).
PartResult writeWorkspaceRoot(const PdString& path, CKvWorkspaceRoot* root);
PartResult writeWorkspacePart(const PdString& path, CKvCustSection* section, ImageList* images);

// The section's workspaces, every field.
Json dumpWorkspaces(CKvCustSection* section);
// Builds the workspaces from their key of a description (the dump's form).
void buildWorkspaces(BuildObject& description, const char* key, CKvCustSection* section);
int32_t countWorkspaces(CKvCustSection* section);

}  // namespace cuikit
