// The "RibbonPanelSource" and "RibbonPanelSourceReference" elements of the ribbon part.
#pragma once

#include "RibbonItemFormat.h"
#include "RibbonPanel.h"
#include "RibbonTab.h"

namespace cuikit {

extern const Word kRibbonPanelResizeStyleWords[3];

// Appends a panel for a "RibbonPanelSource" with a "UID"; one without is skipped.
void readRibbonPanelSource(CKvUtXmlNode* node, CKvRibbonPanelSourceCollection* panels);
// Appends a reference to the tab and fills it.
void readRibbonPanelSourceReference(CKvUtXmlNode* node, CKvRibbonTabSource* tab);
bool writeRibbonPanelSource(CKvUtXmlNode* parent, CKvRibbonPanelSource* panel);
bool writeRibbonPanelSourceReference(CKvUtXmlNode* parent,
                                     CKvRibbonPanelSourceReference* reference);

}  // namespace cuikit
