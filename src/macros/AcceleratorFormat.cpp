#include "AcceleratorFormat.h"

#include "../json/JsonRead.h"
#include "../json/JsonWrite.h"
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
  });
}

void readAcceleratorSection(CKvUtXmlNode* node, CKvCustSection* section) {
  readAcceleratorRoot(node, section->getMenuGroup()->getAcceleratorRoot());
}

PartResult writeAcceleratorPart(const PdString& path, CKvCustSection* section, ImageList*) {
  CKvMenuAcceleratorRoot* root = section->getMenuGroup()->getAcceleratorRoot();
  if (root->getAcceleratorCount() == 0) return PartResult::Nothing;
  PartDocument doc(u"AcceleratorRoot");
  if (!doc.root()) return PartResult::Failed;
  for (int32_t i = 0; i < root->getAcceleratorCount(); ++i) {
    CKvMenuAccelerator* a = root->getAcceleratorAt(i);
    CKvUtXmlNode* node = doc.root()->addChild(u"MenuAccelerator", nullptr);
    CKvUtXmlNode* body = nullptr;
    bool ok = writeStringAttribute(node, u"UID", a->getUID()) && writeModifiedRevOf(node, a) &&
              (body = node->addChild(u"Accelerator", nullptr)) != nullptr &&
              writeKeyCombo(body, a->getModifiers(), a->getKey(), a->isVirtual()) &&
              writeMacroRef(body, a->getMenuMacroID());
    if (!ok) return PartResult::Failed;
  }
  return doc.save(path);
}

Json dumpAccelerators(CKvCustSection* section) {
  CKvMenuAcceleratorRoot* root = section->getMenuGroup()->getAcceleratorRoot();
  Json list = Json::array();
  for (int32_t i = 0; i < root->getAcceleratorCount(); ++i) {
    CKvMenuAccelerator* a = root->getAcceleratorAt(i);
    list.push_back(Json{{"uid", jsonText(a->getUID())},
                        {"modifiedRev", jsonRevisionOf(a)},
                        {"menuMacroID", jsonText(a->getMenuMacroID())},
                        {"modifiers", jsonText(a->getModifiers())},
                        {"key", jsonText(a->getKey())},
                        {"virtual", a->isVirtual() ? 1 : 0}});
  }
  return list;
}

}  // namespace cuikit

namespace cuikit {

void buildAccelerators(BuildObject& d, const char* key, CKvCustSection* section) {
  CKvMenuAcceleratorRoot* root = section->getMenuGroup()->getAcceleratorRoot();
  d.list(key, [&](BuildObject& entry) {
    CKvMenuAccelerator* a = root->createAcceleratorAt(-1);
    entry.text("uid", SETTER(a, UID));
    entry.modifiedRev(a);
    entry.text("menuMacroID", SETTER(a, MenuMacroID));
    PdString modifiers = a->getModifiers(), keyName = a->getKey();
    int32_t isVirtual = a->isVirtual() ? 1 : 0;
    bool given = entry.text("modifiers", modifiers);
    given = entry.text("key", keyName) || given;
    given = entry.integer("virtual", isVirtual) || given;
    if (given)
      a->setKeyCombo(modifiers.constPtr(), keyName.constPtr(), isVirtual ? u"true" : u"false");
  });
}

}  // namespace cuikit
