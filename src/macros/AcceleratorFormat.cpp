#include "AcceleratorFormat.h"

#include "../section/MenuGroup.h"

namespace cuikit {

namespace {

// The "Accelerator" of a "MenuAccelerator": its keys and the macro it runs.
template <class Node>
void readAccelerator(Node node, CKvMenuAccelerator* accelerator) {
  forEachChild(node, [&](Node child) {
    const NodeName name(child);
    if (!name.is("KeyCombo")) {
      PdString uid;
      if (name.is("MenuItem") && readMacroRef(child, uid))
        accelerator->setMenuMacroID(uid.constPtr());
      return;
    }
    PdString keys = stringAttribute(child, u"accKeys");
    PdString virtualText = stringAttribute(child, u"bUseVirtual");
    PdString key = stringAttribute(child, flagOf(virtualText) ? u"VirtualChar" : u"AccelChar");
    accelerator->setKeyCombo(keys.constPtr(), key.constPtr(), virtualText.constPtr());
  });
}

// One "MenuAccelerator" through the filer's node or a light view; through a view the reader
// itself says what it left unread (keepUnreadOf): every attribute but the UID, every child but
// the two it reads.
template <class Node>
void readMenuAccelerator(Node node, CKvMenuAcceleratorRoot* root) {
  if (!NodeName(node).is("MenuAccelerator")) return;
  CKvMenuAccelerator* accelerator = root->createAcceleratorAt(-1);
  uint64_t read = 0;
  PdString uid;
  if (AttributeValues(node, kUidAttribute, read).text(0, uid)) accelerator->setUID(uid.constPtr());
  forEachChild(node, [&](Node part) {
    const NodeName name(part);
    if (name.is("ModifiedRev")) {
      applyRevision(accelerator, part);
    } else if (name.is("Accelerator")) {
      readAccelerator(part, accelerator);
    }
  });
  keepUnreadOf(node, read, {"ModifiedRev", "Accelerator"}, accelerator);
}

}  // namespace

void readAcceleratorRoot(CKvUtXmlNode* node, CKvMenuAcceleratorRoot* root) {
  // The filer's own root is walked through light views, as a macro group is.
  readChildrenOf(node, true, {"MenuAccelerator"}, root,
                 [&](auto child) { readMenuAccelerator(child, root); });
}

void readAcceleratorSection(CKvUtXmlNode* node, CKvCustSection* section) {
  readAcceleratorRoot(node, section->getMenuGroup()->getAcceleratorRoot());
}

PartResult writeAcceleratorPart(const PdString& path, CKvCustSection* section, ImageList*) {
  CKvMenuAcceleratorRoot* root = section->getMenuGroup()->getAcceleratorRoot();
  if (root->getAcceleratorCount() == 0 && !extraContentOf(root)) return PartResult::Nothing;
  PartDocument doc(u"AcceleratorRoot");
  if (!doc.root()) return PartResult::Failed;
  for (int32_t i = 0; i < root->getAcceleratorCount(); ++i) {
    CKvMenuAccelerator* a = root->getAcceleratorAt(i);
    CKvUtXmlNode* node = doc.root()->addChild(u"MenuAccelerator", nullptr);
    CKvUtXmlNode* body = nullptr;
    bool ok = writeStringAttribute(node, u"UID", a->getUID()) && writeModifiedRevOf(node, a) &&
              (body = node->addChild(u"Accelerator", nullptr)) != nullptr &&
              writeKeyCombo(body, a->getModifiers(), a->getKey(), a->isVirtual()) &&
              writeMacroRef(body, a->getMenuMacroID()) && writeKept(node, a);
    if (!ok) return PartResult::Failed;
  }
  if (!writeKept(doc.root(), root)) return PartResult::Failed;
  return doc.save(path);
}

}  // namespace cuikit
