// The XML form of ribbon items: one element per item, named by its kind, with the word
// tables of the item vocabularies.
#pragma once

#include "../cui/CuiRead.h"
#include "../cui/CuiWrite.h"
#include "RibbonItem.h"

namespace cuikit {

extern const Word kRibbonItemKindWords[13];
extern const Word kRibbonButtonStyleWords[5];
extern const Word kRibbonListStyleWords[3];
extern const Word kRibbonSplitBehaviorWords[5];
extern const Word kRibbonGalleryDisplayModeWords[4];
extern const Word kRibbonSeparatorStyleWords[2];
extern const Word kRibbonRowPanelResizeStyleWords[5];
extern const Word kRibbonCommandTypeWords[2];

// The kind an element name stands for, ignoring case; RibbonItemType::Error for none.
int32_t ribbonItemKindOf(Text elementName);

// Fills an item created for the element from its attributes and children. Rows and panel
// breaks have no reader here: their containers read them (readRibbonRow,
// readRibbonPanelBreak) or leave them new.
bool readRibbonItem(CKvUtXmlNode* node, CKvRibbonItem* item);
void readRibbonRow(CKvUtXmlNode* node, CKvRibbonRow* row);
// "UID", "Id" and "ModifiedRev": panel breaks and standard items.
void readRibbonPanelBreak(CKvUtXmlNode* node, CKvRibbonItem* item);
// Reads a "ModifiedRev" child into any element with the three revision setters.
// Appends the item's element (and its children's) to parent; false for a kind outside 0..11
// or a failed write.
bool writeRibbonItem(CKvUtXmlNode* parent, CKvRibbonItem* item);

}  // namespace cuikit
