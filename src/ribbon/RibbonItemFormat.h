// The XML form of ribbon items: one element per item, named by its kind, with the word
// tables of the item vocabularies.
#pragma once

#include "../cui/CuiRead.h"
#include "../cui/CuiWrite.h"
#include "../json/JsonRead.h"
#include "../json/JsonWrite.h"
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

// Every field of an item (and its children), for the dump.
Json dumpRibbonItem(CKvRibbonItem* item);
template <class Container>
Json dumpRibbonItems(Container* container) {
  Json list = Json::array();
  for (int32_t i = 0; i < container->getItemCount(); ++i)
    list.push_back(dumpRibbonItem(container->getItemAt(i)));
  return list;
}

// Fills a new item from its object of a description (the dump's form; "type" is read by the
// container, which creates the item).
void buildRibbonItem(BuildObject& object, CKvRibbonItem* item);
// "commandType" (a number or word) and "commandID".
void buildRibbonCommand(BuildObject& object, CKvRibbonCommandHolder* command);
// The kinds a container holds in the file: panels hold rows and panel breaks, row panels hold
// rows, the others any kind. An item of another kind would be written where no reader finds it.
struct RibbonKinds {
  const char* what;  // for the message, e.g. "rows and panel breaks"
  uint32_t kinds;    // one bit per kind: 1u << RibbonItemType::Row, ...
};
template <class Container>
void buildRibbonItems(BuildObject& owner, const char* key, Container* container,
                      const RibbonKinds* only = nullptr) {
  owner.list(key, [&](BuildObject& object) {
    int32_t kind = RibbonItemType::Error;
    if (!object.take("type")) return object.error("type", "missing: it is required");
    if (!object.word("type", kRibbonItemKindWords, kind)) return;
    if (only && (kind < 0 || kind >= 32 || !(only->kinds & (1u << kind))))
      return object.error("type", std::string("this container holds only ") + only->what);
    CKvRibbonItem* item = container->createItemAt(-1, kind);
    if (!item) return object.error("type", "this container takes no item of this kind");
    buildRibbonItem(object, item);
  });
}

}  // namespace cuikit
