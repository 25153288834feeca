// The JSON form of a workspace's five reference collections.
#pragma once

#include "../json/JsonFields.h"
#include "Workspace.h"

namespace cuikit {

// "wsPops", "wsToolbars", "wsRibbon", "wsQat" and "wsEsws"; io is JsonDumper or JsonBuilder.
template <class IO>
void describeWorkspaceReferences(IO& io, CKvWorkspace* ws);

}  // namespace cuikit
