#include "AcceleratorFormat.h"

#include "../section/MenuGroup.h"

namespace cuikit {

namespace {

void readAccelerator(CKvUtXmlNode* node, CKvMenuAccelerator* accelerator) {
  forEachChild(node, [&](CKvUtXmlNode* child) {
    if (!nameIs(child, "KeyCombo")) {
      PdString uid;
      if (nameIs(child, "MenuItem") && readMacroRef(child, uid))
        accelerator->setMenuMacroID(uid.constPtr());
      return;
    }
    PdString keys = stringAttribute(child, u"accKeys");
    PdString virtualText = stringAttribute(child, u"bUseVirtual");
    PdString key = stringAttribute(child, flagOf(virtualText) ? u"VirtualChar" : u"AccelChar");
    accelerator->setKeyCombo(keys.constPtr(), key.constPtr(), virtualText.constPtr());
  });
}

}  // namespace

void readAcceleratorRoot(CKvUtXmlNode* node, CKvMenuAcceleratorRoot* root) {
  forEachChild(node, [&](CKvUtXmlNode* child) {
    if (!nameIs(child, "MenuAccelerator")) return;
    CKvMenuAccelerator* accelerator = root->createAcceleratorAt(-1);
    PdString uid;
    if (readStringAttribute(child, u"UID", uid)) accelerator->setUID(uid.constPtr());
    forEachChild(child, [&](CKvUtXmlNode* part) {
      if (nameIs(part, "ModifiedRev")) {
        applyRevision(accelerator, part);
      } else if (nameIs(part, "Accelerator")) {
        readAccelerator(part, accelerator);
      }
    });
    keepUnread(child, accelerator);
  });
  keepUnread(node, root);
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
