/*
 * Reads image menus from an XML element tree into the model and writes them back as a part. Both
 * directions go down level by level, from root to menu to item, and use only the public interfaces
 * of the model. The reader creates each object in its parent first and then fills it in, while
 * content it has no use for is kept with the object and written out again last. The writer passes
 * any failure up as false, and the document is saved only once the whole tree has been built.
 */
#include "ImageMenuFormat.h"

#include "../roots/FormatInternal.h"
#include "../section/MenuGroup.h"

namespace cuikit {

namespace {

void readImageMenuItem(CKvUtXmlNode* node, CKvImageMenuItem* item) {
  item->setBlankLine(readFlagAttribute(node, u"BlankLine"));
  PdString text;
  // The library is set only when the attribute is there, so otherwise the item keeps the value it
  // was created with. The slide name and UID below are set in either case.
  if (readStringAttribute(node, u"SlideLibrary", text)) item->setSlideLibrary(text.constPtr());
  item->setSlideName(stringAttribute(node, u"SlideName").constPtr());
  item->setUID(stringAttribute(node, u"UID").constPtr());
  forEachChild(node, [&](CKvUtXmlNode* child) {
    PdString uid;
    if (nameIs(child, "ModifiedRev")) {
      applyRevision(item, child);
    } else if (nameIs(child, "DisplayName")) {
      // Sets text, xlate flag and UID together through the item's three DisplayName setters.
      readNameTriple(child, TRIPLE_SETTER(item, DisplayName));
    } else if (nameIs(child, "MenuItem") && readMacroRef(child, uid)) {
      item->setMenuMacroID(uid.constPtr());
    }
  });
  // Comes after all the reads above; writeKept is its counterpart in the writer.
  keepUnread(node, item);
}

void readImageMenu(CKvUtXmlNode* node, CKvImageMenu* menu) {
  PdString uid;
  // A menu without the attribute keeps the UID that createImageMenuAt left it with.
  if (readStringAttribute(node, u"UID", uid)) menu->setUID(uid.constPtr());
  forEachChild(node, [&](CKvUtXmlNode* child) {
    if (nameIs(child, "ModifiedRev")) {
      applyRevision(menu, child);
    } else if (nameIs(child, "DialogTitle")) {
      readNameTriple(child, TRIPLE_SETTER(menu, DialogTitle));
    } else if (nameIs(child, "Description")) {
      readNameTriple(child, TRIPLE_SETTER(menu, Description));
    } else if (nameIs(child, "Alias")) {
      menu->addAlias(child->getText().constPtr());
    } else if (nameIs(child, "ImageMenuItem")) {
      // Appending keeps the items in the order of their elements.
      readImageMenuItem(child, menu->createItemAt(-1));
    }
  });
  keepUnread(node, menu);
}

bool writeImageMenuItem(CKvUtXmlNode* parent, CKvImageMenuItem* item) {
  CKvUtXmlNode* node = parent->addChild(u"ImageMenuItem", nullptr);
  // The chain stops at the first failure, and testing node first keeps a null from reaching the
  // writers.
  return node && writeFlagAttribute(node, u"BlankLine", item->isBlankLine()) &&
         writeStringAttribute(node, u"SlideLibrary", item->getSlideLibrary()) &&
         writeStringAttribute(node, u"SlideName", item->getSlideName()) &&
         writeStringAttribute(node, u"UID", item->getUID()) && writeModifiedRevOf(node, item) &&
         writeLocalizedText(node, u"DisplayName", item->getDisplayName(),
                            item->getDisplayNameXlate(), item->getDisplayNameUID()) &&
         writeMacroRef(node, item->getMenuMacroID()) && writeKept(node, item);
}

bool writeImageMenu(CKvUtXmlNode* parent, CKvImageMenu* menu) {
  CKvUtXmlNode* node = parent->addChild(u"ImageMenu", nullptr);
  bool ok = node && writeStringAttribute(node, u"UID", menu->getUID()) &&
            writeModifiedRevOf(node, menu) && writeAliases(node, menu) &&
            writeLocalizedText(node, u"DialogTitle", menu->getDialogTitle(),
                               menu->getDialogTitleXlate(), menu->getDialogTitleUID()) &&
            writeLocalizedText(node, u"Description", menu->getDescription(),
                               menu->getDescriptionXlate(), menu->getDescriptionUID());
  // Testing ok first matters: when the node could not be made, ok is false and no item is written
  // under a null parent.
  for (int32_t i = 0; ok && i < menu->getItemCount(); ++i)
    ok = writeImageMenuItem(node, menu->getItemAt(i));
  return ok && writeKept(node, menu);
}

}  // namespace

bool readImageMenuRoot(CKvUtXmlNode* node, CKvImageMenuRoot* root) {
  forEachChild(node, [&](CKvUtXmlNode* child) {
    // Adds to the menus already there: a root of 2 that reads 3 elements ends with 5. Creating a
    // menu also marks the root modified, so a root just read in counts as changed.
    if (nameIs(child, "ImageMenu")) readImageMenu(child, root->createImageMenuAt(-1));
  });
  keepUnread(node, root);
  return true;
}

void readImageMenuSection(CKvUtXmlNode* node, CKvCustSection* section) {
  readImageMenuRoot(node, section->getMenuGroup()->getImageMenuRoot());
}

PartResult writeImageMenuRoot(const PdString& path, CKvImageMenuRoot* root) {
  // A root without menus is still written when it has extra content, which would otherwise be
  // lost.
  if (root->getImageMenuCount() == 0 && !extraContentOf(root)) return PartResult::Nothing;
  PartDocument doc(u"ImageMenuRoot");
  if (!doc.root()) return PartResult::Failed;
  for (int32_t i = 0; i < root->getImageMenuCount(); ++i)
    if (!writeImageMenu(doc.root(), root->getImageMenuAt(i))) return PartResult::Failed;
  if (!writeKept(doc.root(), root)) return PartResult::Failed;
  // Reached only when every menu was written, so a failure above returns before the path is used.
  return doc.save(path);
}

// Items refer to slides by name, so the image list is not needed here.
PartResult writeImageMenuPart(const PdString& path, CKvCustSection* section, ImageList*) {
  return writeImageMenuRoot(path, section->getMenuGroup()->getImageMenuRoot());
}

}  // namespace cuikit
