// The XML form of the reference collections inside a "Workspace" element and the word tables
// of the workspace vocabularies.
#pragma once

#include <climits>

#include "../cui/CuiRead.h"
#include "../cui/CuiWrite.h"
#include "Workspace.h"

namespace cuikit {

extern const WordTable kWorkspaceStartOnWords;
extern const WordTable kOnOffIgnoreWords;
extern const WordTable kStatusBarModeWords;
extern const WordTable kNoYesIgnoreWords;
extern const WordTable kDockFloatStateWords;
extern const WordTable kWindowDockSideWords;
extern const WordTable kQatPositionWords;
extern const WordTable kRibbonAutoHideModeWords;
extern const WordTable kRibbonLockModeWords;
extern const WordTable kPanelDockStateWords;
extern const WordTable kPanelFloatingOrientationWords;

// Reads one child of a "Workspace" element when it is one of the five reference collections
// ("WSPopRoot", "WSToolbarRoot", "WSQuickAccessToolbarRoot", "WSESWRoot", "WSRibbonRoot");
// false when it is none of them.
bool readWorkspaceReferences(CKvUtXmlNode* child, CKvWorkspace* workspace);
// Writes the collections that have content, in document order.
bool writeWorkspaceReferences(CKvUtXmlNode* workspaceNode, CKvWorkspace* workspace);

}  // namespace cuikit
