// The JSON form of the section's workspaces, for the dump and the build.
#pragma once

#include "../json/JsonRead.h"
#include "Workspace.h"

namespace cuikit {

// The section's workspaces, every field.
Json dumpWorkspaces(CKvCustSection* section);
// Builds the workspaces from their key of a description (the dump's form).
void buildWorkspaces(BuildObject& description, const char* key, CKvCustSection* section);

}  // namespace cuikit
