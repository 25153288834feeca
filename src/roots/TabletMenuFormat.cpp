/*
 * Reads tablet menus from the XML of a customization part into the model and writes them back.
 * Reading goes from the root element to its TabletMenu children, creates a menu under each UID and
 * fills it with the attributes, revision, aliases and cells found. Writing walks the same tree
 * from the model and reports the part as saved, failed or nothing to write. Content the readers do
 * not take travels through keepUnread and writeKept.
 */
#include "TabletMenuFormat.h"

#include "../section/MenuGroup.h"
#include "FormatInternal.h"

namespace cuikit {

namespace {

void readTabletMenu(CKvUtXmlNode* node, CKvTabletMenu* menu) {
  // The area is the menu's place among the four, which the root's order gives; the written
  // one is not read back, nor kept.
  hasStringAttribute(node, u"TabletArea");
  // A missing attribute leaves the menu's own value, which is 0 for a new menu.
  if (hasStringAttribute(node, u"Rows")) menu->setRows(readIntAttribute(node, u"Rows"));
  if (hasStringAttribute(node, u"Columns")) menu->setColumns(readIntAttribute(node, u"Columns"));
  forEachChild(node, [&](CKvUtXmlNode* child) {
    if (nameIs(child, "ModifiedRev"))
      applyRevision(menu, child);
    else if (nameIs(child, "Alias"))
      menu->addAlias(child->getText().constPtr());
    else if (nameIs(child, "TabletMenuItem"))
      readMacroCell(child, menu->createItemAt(-1));
  });
  // Runs after the reads above, so that only what they left over is kept.
  keepUnread(node, menu);
}

bool writeTabletMenu(CKvUtXmlNode* parent, CKvTabletMenu* menu) {
  CKvUtXmlNode* node = parent->addChild(u"TabletMenu", nullptr);
  // The chain stops at the first write that fails, or at once when no node was made.
  bool ok = node && writeIntAttribute(node, u"TabletArea", menu->getTabletArea()) &&
            writeIntAttribute(node, u"Rows", menu->getRows()) &&
            writeIntAttribute(node, u"Columns", menu->getColumns()) &&
            writeStringAttribute(node, u"UID", menu->getUID()) && writeModifiedRevOf(node, menu) &&
            writeAliases(node, menu);
  for (int32_t i = 0; ok && i < menu->getItemCount(); ++i)
    ok = writeMacroCell(node, u"TabletMenuItem", menu->getItemAt(i));
  return ok && writeKept(node, menu);
}

}  // namespace

bool readTabletMenuRoot(CKvUtXmlNode* node, CKvTabletMenuRoot* root) {
  forEachChild(node, [&](CKvUtXmlNode* child) {
    PdString uid;
    // The UID is read first because the menu is created under it.
    if (nameIs(child, "TabletMenu") && readStringAttribute(child, u"UID", uid))
      readTabletMenu(child, root->createTabletMenuAt(-1, uid.constPtr()));
  });
  keepUnread(node, root);
  return true;
}

void readTabletMenuSection(CKvUtXmlNode* node, CKvCustSection* section) {
  readTabletMenuRoot(node, section->getMenuGroup()->getTabletMenuRoot());
}

PartResult writeTabletMenuRoot(const PdString& path, CKvTabletMenuRoot* root) {
  // A root without menus is still written when it holds kept content, which would otherwise be
  // lost on a save.
  if (root->getTabletMenuCount() == 0 && !extraContentOf(root)) return PartResult::Nothing;
  PartDocument doc(u"TabletMenuRoot");
  if (!doc.root()) return PartResult::Failed;
  for (int32_t i = 0; i < root->getTabletMenuCount(); ++i)
    if (!writeTabletMenu(doc.root(), root->getTabletMenuAt(i))) return PartResult::Failed;
  if (!writeKept(doc.root(), root)) return PartResult::Failed;
  return doc.save(path);
}

PartResult writeTabletMenuPart(const PdString& path, CKvCustSection* section, ImageList*) {
  return writeTabletMenuRoot(path, section->getMenuGroup()->getTabletMenuRoot());
}

}  // namespace cuikit
