/*
 * Reads and writes the button groups of both pointing device families through two templates, which
 * rely on the families' roots and groups having the same member functions. The section-level
 * functions find the family's root through the menu group and pass it on. Writing builds the whole
 * document in memory and saves it as the last step, so an earlier failure returns before the path
 * is used.
 */
#include "ButtonMenuFormat.h"

#include "../section/MenuGroup.h"
#include "FormatInternal.h"

namespace cuikit {

namespace {

template <class Root>
bool readGroups(CKvUtXmlNode* node, Root* root) {
  forEachChild(node, [&](CKvUtXmlNode* child) {
    PdString uid;
    if (!nameIs(child, "ButtonGroup") || !readStringAttribute(child, u"UID", uid)) return;
    // Always appends, with no search for a group that has the same UID, so reading twice into one
    // root gives the groups twice.
    auto* group = root->createGroupAt(-1, uid.constPtr());
    forEachChild(child, [&](CKvUtXmlNode* part) {
      // The parts may come in any order; aliases and items each keep the order they have in the
      // element.
      if (nameIs(part, "ModifiedRev"))
        applyRevision(group, part);
      else if (nameIs(part, "Alias"))
        group->addAlias(part->getText().constPtr());
      else if (nameIs(part, "ButtonItem"))
        readMacroCell(part, group->createItemAt(-1));
    });
    keepUnread(child, group);
  });
  keepUnread(node, root);
  return true;
}

template <class Root>
PartResult writeGroups(const PdString& path, Root* root, const PdChar* rootElement) {
  // A root without groups still needs its part when it carries extra content, which would
  // otherwise be lost on saving.
  if (root->getGroupCount() == 0 && !extraContentOf(root)) return PartResult::Nothing;
  PartDocument doc(rootElement);
  if (!doc.root()) return PartResult::Failed;
  for (int32_t g = 0; g < root->getGroupCount(); ++g) {
    auto* group = root->getGroupAt(g);
    CKvUtXmlNode* node = doc.root()->addChild(u"ButtonGroup", nullptr);
    // The chain stops at the first failure, so a null node is never written to, and ok also ends
    // the item loop below.
    bool ok = node && writeStringAttribute(node, u"UID", group->getUID()) &&
              writeModifiedRevOf(node, group) && writeAliases(node, group);
    for (int32_t i = 0; ok && i < group->getItemCount(); ++i)
      ok = writeMacroCell(node, u"ButtonItem", group->getItemAt(i));
    if (!ok || !writeKept(node, group)) return PartResult::Failed;
  }
  if (!writeKept(doc.root(), root)) return PartResult::Failed;
  return doc.save(path);
}

}  // namespace

bool readButtonRoot(CKvUtXmlNode* node, CKvDigitizerButtonRoot* root) {
  return readGroups(node, root);
}

bool readButtonRoot(CKvUtXmlNode* node, CKvMouseButtonRoot* root) { return readGroups(node, root); }

void readDigitizerButtonSection(CKvUtXmlNode* node, CKvCustSection* section) {
  readButtonRoot(node, section->getMenuGroup()->getDigitizerButtonRoot());
}

void readMouseButtonSection(CKvUtXmlNode* node, CKvCustSection* section) {
  readButtonRoot(node, section->getMenuGroup()->getMouseButtonRoot());
}

PartResult writeDigitizerButtonRoot(const PdString& path, CKvDigitizerButtonRoot* root) {
  return writeGroups(path, root, u"DigitizerButtonRoot");
}

PartResult writeMouseButtonRoot(const PdString& path, CKvMouseButtonRoot* root) {
  return writeGroups(path, root, u"MouseButtonRoot");
}

// The image list goes unused: nothing in this part's writing adds to it.
PartResult writeDigitizerButtonPart(const PdString& path, CKvCustSection* section, ImageList*) {
  return writeDigitizerButtonRoot(path, section->getMenuGroup()->getDigitizerButtonRoot());
}

PartResult writeMouseButtonPart(const PdString& path, CKvCustSection* section, ImageList*) {
  return writeMouseButtonRoot(path, section->getMenuGroup()->getMouseButtonRoot());
}

}  // namespace cuikit
