// The "WorkspaceRoot" form of the workspaces: read from a CUI document's header or the part
// "WorkspaceRoot.cui", written only as that part.
#pragma once

#include "../cui/CuiRead.h"
#include "../cui/CuiWrite.h"
#include "Workspace.h"

namespace cuikit {

// Appends the workspaces of a "WorkspaceRoot" element; false (and nothing read) when it has
// no "WorkspaceConfigRoot".
bool readWorkspaceRoot(CKvUtXmlNode* node, CKvWorkspaceRoot* root);
void readWorkspaceSection(CKvUtXmlNode* node, CKvCustSection* section);
// Nothing when the root holds no workspace (no file is made).
PartResult writeWorkspaceRoot(const PdString& path, CKvWorkspaceRoot* root);
PartResult writeWorkspacePart(const PdString& path, CKvCustSection* section, ImageList* images);

int32_t countWorkspaces(CKvCustSection* section);

}  // namespace cuikit
