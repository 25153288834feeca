#include "QuickAccessToolbarFormat.h"

#include "../json/JsonRead.h"
#include "../section/CustSection.h"
#include "../section/MenuGroup.h"
#include "RibbonItemFormat.h"

namespace cuikit {

namespace {

void readToolbar(CKvUtXmlNode* node, CKvQuickAccessToolbarRoot* root) {
  PdString uid;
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
      if (kind == RibbonItemType::Error) return;
      if (CKvRibbonItem* item = toolbar->createItemAt(-1, kind)) readRibbonItem(child, item);
    }
  });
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
  for (int32_t i = 0; ok && i < toolbar->getItemCount(); ++i)
    ok = writeRibbonItem(node, toolbar->getItemAt(i));
  return ok;
}

}  // namespace

void readQuickAccessToolbarRoot(CKvUtXmlNode* node, CKvQuickAccessToolbarRoot* root) {
  forEachChild(node, [&](CKvUtXmlNode* child) {
    if (nameIs(child, "QuickAccessToolbar")) readToolbar(child, root);
  });
}

void readQuickAccessToolbarSection(CKvUtXmlNode* node, CKvCustSection* section) {
  readQuickAccessToolbarRoot(node, section->getMenuGroup()->getQuickAccessToolbarRoot());
}

PartResult writeQuickAccessToolbarPart(const PdString& path, CKvCustSection* section, ImageList*) {
  CKvQuickAccessToolbarRoot* root = section->getMenuGroup()->getQuickAccessToolbarRoot();
  if (root->getQuickAccessToolbarCount() == 0) return PartResult::Nothing;
  PartDocument doc(u"QuickAccessToolbarRoot");
  if (!doc.root()) return PartResult::Failed;
  for (int32_t i = 0; i < root->getQuickAccessToolbarCount(); ++i)
    if (!writeToolbar(doc.root(), root->getQuickAccessToolbarAt(i))) return PartResult::Failed;
  return doc.save(path);
}

Json dumpQuickAccessToolbars(CKvCustSection* section) {
  CKvQuickAccessToolbarRoot* root = section->getMenuGroup()->getQuickAccessToolbarRoot();
  Json list = Json::array();
  for (int32_t i = 0; i < root->getQuickAccessToolbarCount(); ++i) {
    CKvQuickAccessToolbar* t = root->getQuickAccessToolbarAt(i);
    list.push_back(Json{{"uid", jsonText(t->getUID())},
                        {"modifiedRev", jsonRevisionOf(t)},
                        {"description", jsonTriple(t->getDescription(), t->getDescriptionXlate(),
                                                   t->getDescriptionUID())},
                        {"name", jsonTriple(t->getName(), t->getNameXlate(), t->getNameUID())},
                        {"aliases", jsonTextList([&] { return t->getAliasCount(); },
                                                 [&](int32_t a) { return t->getAliasAt(a); })},
                        {"items", dumpRibbonItems(t)}});
  }
  return list;
}

}  // namespace cuikit

namespace cuikit {

void buildQuickAccessToolbars(BuildObject& d, const char* key, CKvCustSection* section) {
  CKvQuickAccessToolbarRoot* root = section->getMenuGroup()->getQuickAccessToolbarRoot();
  d.list(key, [&](BuildObject& q) {
    PdString uid;
    if (!q.requiredText("uid", uid)) return;
    CKvQuickAccessToolbar* qat = root->createQuickAccessToolbarAt(-1, uid.constPtr());
    if (!qat) return q.error("uid", "the quick access toolbar cannot be created");
    q.modifiedRev(qat);
    q.triple("description", TRIPLE_SETTER(qat, Description));
    q.triple("name", TRIPLE_SETTER(qat, Name));
    q.texts("aliases", ADDER(qat, Alias));
    buildRibbonItems(q, "items", qat);
  });
}

}  // namespace cuikit
