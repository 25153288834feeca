/*
 * Reads and writes quick access toolbars as XML. Reading creates a toolbar from its UID, fills it
 * from the child elements and hands what was not taken to keepUnread. Writing goes through the
 * toolbars in order, and one failed step makes the whole part fail before anything is saved. Items
 * themselves are left to the ribbon item reader and writer.
 */
#include "QuickAccessToolbarFormat.h"

#include "../section/CustSection.h"
#include "../section/MenuGroup.h"
#include "RibbonItemFormat.h"

namespace cuikit {

namespace {

void readToolbar(CKvUtXmlNode* node, CKvQuickAccessToolbarRoot* root) {
  PdString uid;
  // The UID must be read first because creation needs it; an element without one is skipped.
  if (!readStringAttribute(node, u"UID", uid)) return;
  CKvQuickAccessToolbar* toolbar = root->createQuickAccessToolbarAt(-1, uid.constPtr());
  forEachChild(node, [&](CKvUtXmlNode* child) {
    if (nameIs(child, "Alias")) {
      toolbar->addAlias(child->getText().constPtr());
    } else if (nameIs(child, "ModifiedRev")) {
      applyRevision(toolbar, child);
    } else if (nameIs(child, "Name")) {
      readNameTriple(child, TRIPLE_SETTER(toolbar, Name));
    } else if (nameIs(child, "Description")) {
      readNameTriple(child, TRIPLE_SETTER(toolbar, Description));
    } else {
      int32_t kind = ribbonItemKindOf(child->getName().view());
      // Leaves just this child, so the loop goes on with the next one.
      if (kind == RibbonItemType::Error) return;
      if (CKvRibbonItem* item = toolbar->createItemAt(-1, kind)) readRibbonItem(child, item);
    }
  });
  // Has to follow the loop, since what is left unread is known only then.
  keepUnread(node, toolbar);
}

bool writeToolbar(CKvUtXmlNode* parent, CKvQuickAccessToolbar* toolbar) {
  CKvUtXmlNode* node = parent->addChild(u"QuickAccessToolbar", nullptr);
  bool ok = node && writeStringAttribute(node, u"UID", toolbar->getUID()) &&
            writeModifiedRevOf(node, toolbar);
  ok = ok && writeAliases(node, toolbar);
  ok = ok &&
       writeLocalizedText(node, u"Name", toolbar->getName(), toolbar->getNameXlate(),
                          toolbar->getNameUID()) &&
       writeLocalizedText(node, u"Description", toolbar->getDescription(),
                          toolbar->getDescriptionXlate(), toolbar->getDescriptionUID());
  // The test of ok ends the loop at the first item that fails.
  for (int32_t i = 0; ok && i < toolbar->getItemCount(); ++i)
    ok = writeRibbonItem(node, toolbar->getItemAt(i));
  return ok && writeKept(node, toolbar);
}

}  // namespace

void readQuickAccessToolbarRoot(CKvUtXmlNode* node, CKvQuickAccessToolbarRoot* root) {
  forEachChild(node, [&](CKvUtXmlNode* child) {
    if (nameIs(child, "QuickAccessToolbar")) readToolbar(child, root);
  });
  keepUnread(node, root);
}

void readQuickAccessToolbarSection(CKvUtXmlNode* node, CKvCustSection* section) {
  readQuickAccessToolbarRoot(node, section->getMenuGroup()->getQuickAccessToolbarRoot());
}

PartResult writeQuickAccessToolbarPart(const PdString& path, CKvCustSection* section, ImageList*) {
  CKvQuickAccessToolbarRoot* root = section->getMenuGroup()->getQuickAccessToolbarRoot();
  // A root with no toolbars but with extra content kept from reading is still written, so that
  // content is not lost.
  if (root->getQuickAccessToolbarCount() == 0 && !extraContentOf(root)) return PartResult::Nothing;
  PartDocument doc(u"QuickAccessToolbarRoot");
  if (!doc.root()) return PartResult::Failed;
  for (int32_t i = 0; i < root->getQuickAccessToolbarCount(); ++i)
    if (!writeToolbar(doc.root(), root->getQuickAccessToolbarAt(i))) return PartResult::Failed;
  // Kept content of the root goes after the toolbars.
  if (!writeKept(doc.root(), root)) return PartResult::Failed;
  return doc.save(path);
}

}  // namespace cuikit
