/*
 * Converts double-click actions between their XML elements and the objects under a section's
 * double-click root. Reading creates one action per element and fills it through its setters, then
 * hands the node to keepUnread; writing puts the kept content back through writeKept. A part is
 * saved only after all its actions and the root's kept content have been written.
 */
#include "DoubleClickFormat.h"

#include "../section/MenuGroup.h"
#include "FormatInternal.h"

namespace cuikit {

namespace {

void readAction(CKvUtXmlNode* node, CKvDoubleClickAction* action) {
  PdString uid;
  // Without a UID attribute the setter is skipped, so the action keeps the UID it was created
  // with.
  if (readStringAttribute(node, u"UID", uid)) action->setUID(uid.constPtr());
  action->setDxfName(stringAttribute(node, u"DxfName").constPtr());
  forEachChild(node, [&](CKvUtXmlNode* child) {
    PdString macro;
    if (nameIs(child, "ModifiedRev")) {
      applyRevision(action, child);
    } else if (nameIs(child, "Name")) {
      readNameTriple(child, TRIPLE_SETTER(action, Name));
    } else if (nameIs(child, "Description")) {
      // readMacroRef runs only for a MenuItem child, and a MenuItem that yields no macro leaves
      // the macro ID alone.
      readNameTriple(child, TRIPLE_SETTER(action, Description));
    } else if (nameIs(child, "MenuItem") && readMacroRef(child, macro)) {
      action->setMenuMacroID(macro.constPtr());
    }
  });
  keepUnread(node, action);
}

bool writeAction(CKvUtXmlNode* parent, CKvDoubleClickAction* action) {
  CKvUtXmlNode* node = parent->addChild(u"DoubleClickAction", nullptr);
  // The chain fixes the order of attributes and children and stops at the first failure, which
  // also covers a node that could not be added.
  return node && writeStringAttribute(node, u"DxfName", action->getDxfName()) &&
         writeStringAttribute(node, u"UID", action->getUID()) && writeModifiedRevOf(node, action) &&
         writeLocalizedText(node, u"Name", action->getName(), action->getNameXlate(),
                            action->getNameUID()) &&
         writeLocalizedText(node, u"Description", action->getDescription(),
                            action->getDescriptionXlate(), action->getDescriptionUID()) &&
         writeMacroRef(node, action->getMenuMacroID()) && writeKept(node, action);
}

}  // namespace

bool readDoubleClickRoot(CKvUtXmlNode* node, CKvDoubleClickRoot* root) {
  forEachChild(node, [&](CKvUtXmlNode* child) {
    // Existing actions stay, so reading two elements into one root joins their lists.
    if (nameIs(child, "DoubleClickAction")) readAction(child, root->createActionAt(-1));
  });
  keepUnread(node, root);
  return true;
}

void readDoubleClickSection(CKvUtXmlNode* node, CKvCustSection* section) {
  readDoubleClickRoot(node, section->getMenuGroup()->getDoubleClickRoot());
}

PartResult writeDoubleClickRoot(const PdString& path, CKvDoubleClickRoot* root) {
  // Kept content alone is enough to produce a part; otherwise a root with no actions would lose it
  // on saving.
  if (root->getActionCount() == 0 && !extraContentOf(root)) return PartResult::Nothing;
  PartDocument doc(u"DoubleClickRoot");
  if (!doc.root()) return PartResult::Failed;
  for (int32_t i = 0; i < root->getActionCount(); ++i)
    if (!writeAction(doc.root(), root->getActionAt(i))) return PartResult::Failed;
  if (!writeKept(doc.root(), root)) return PartResult::Failed;
  return doc.save(path);
}

PartResult writeDoubleClickPart(const PdString& path, CKvCustSection* section, ImageList*) {
  return writeDoubleClickRoot(path, section->getMenuGroup()->getDoubleClickRoot());
}

}  // namespace cuikit
