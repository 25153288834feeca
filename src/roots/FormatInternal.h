// What the readers and writers of the legacy and other roots share: revision stamps,
// alias lists and the macro cells of tablet menus and device buttons.
#pragma once

#include "../cui/CuiRead.h"
#include "../cui/CuiWrite.h"

namespace cuikit {

// A "TabletMenuItem" or "ButtonItem": BlankLine, UID, then "ModifiedRev" and "MenuItem";
// a macro found in "MenuItem" decides BlankLine again.
template <class Item>
void readMacroCell(CKvUtXmlNode* node, Item* item) {
  item->setBlankLine(readFlagAttribute(node, u"BlankLine"));
  item->setUID(stringAttribute(node, u"UID").constPtr());
  forEachChild(node, [&](CKvUtXmlNode* child) {
    PdString uid;
    if (nameIs(child, "ModifiedRev"))
      applyRevision(item, child);
    else if (nameIs(child, "MenuItem") && readMacroRef(child, uid))
      item->setMenuMacroID(uid.constPtr());
  });
  keepUnread(node, item);
}

// A blank cell (empty MenuMacroID) is written without "MenuItem".
template <class Item>
bool writeMacroCell(CKvUtXmlNode* parent, const PdChar* element, Item* item) {
  CKvUtXmlNode* node = parent->addChild(element, nullptr);
  if (!node || !writeFlagAttribute(node, u"BlankLine", item->isBlankLine()) ||
      !writeStringAttribute(node, u"UID", item->getUID()) || !writeModifiedRevOf(node, item))
    return false;
  return (item->getMenuMacroID().isEmpty() || writeMacroRef(node, item->getMenuMacroID())) &&
         writeKept(node, item);
}

}  // namespace cuikit
