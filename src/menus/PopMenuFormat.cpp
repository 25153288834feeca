#include "PopMenuFormat.h"

#include "../host/FindingLog.h"
#include "../section/MenuGroup.h"

namespace cuikit {

namespace {

constexpr Word kWorkspaceBehaviors[] = {{u"AddMenuOnly", kAddMenuOnly},
                                        {u"MergeMenuOnly", kMergeMenuOnly}};
// What an unrecognised "WorkspaceBehavior" word reads as.
constexpr int32_t kUnknownWorkspaceBehavior = 12;
// The values of a new menu and a new item, which the writer leaves out.
constexpr int32_t kNewWorkspaceBehavior = kAddMenuOnly;
constexpr int32_t kNewMergeIndex = -1;

void readMenuItem(CKvUtXmlNode* node, CKvPopMenu* menu) {
  auto* item = static_cast<CKvPopMenuItem*>(
      menu->createItemAt(-1, readFlagAttribute(node, u"IsSeparator") ? PopMenuItemType::Separator
                                                                     : PopMenuItemType::Command));
  item->setUID(stringAttribute(node, u"UID").constPtr());
  item->setHasDiesel(readFlagAttribute(node, u"hasDiesel"));
  if (hasStringAttribute(node, u"MergeIndex"))
    item->setMergeIndex(readIntAttribute(node, u"MergeIndex"));
  PdString macro;
  if (readMacroIdAttribute(node, macro)) item->setMenuMacroID(macro.constPtr());
  forEachChild(node, [&](CKvUtXmlNode* child) {
    PdString uid;
    if (nameIs(child, "NameRef")) {
      readNameTriple(child, TRIPLE_SETTER(item, Name));
    } else if (nameIs(child, "MenuItem")) {
      if (readMacroRef(child, uid)) item->setMenuMacroID(uid.constPtr());
    } else if (nameIs(child, "ModifiedRev")) {
      applyRevision(item, child);
    }
  });
  keepUnread(node, item);
}

void readMenuRef(CKvUtXmlNode* node, CKvPopMenu* menu) {
  auto* ref = static_cast<CKvPopMenuRef*>(menu->createItemAt(-1, PopMenuItemType::Submenu));
  ref->setUID(stringAttribute(node, u"UID").constPtr());
  ref->setPopMenuUID(stringAttribute(node, u"pUID").constPtr());
  forEachChild(node, [&](CKvUtXmlNode* child) {
    if (nameIs(child, "ModifiedRev")) applyRevision(ref, child);
  });
  keepUnread(node, ref);
}

void readPopMenu(CKvUtXmlNode* node, CKvPopMenu* menu) {
  menu->setHasDiesel(readFlagAttribute(node, u"hasDiesel"));
  PdString behavior;
  if (readStringAttribute(node, u"WorkspaceBehavior", behavior))
    menu->setWorkspaceBehavior(
        readWord(kWorkspaceBehaviors, behavior.view(), kUnknownWorkspaceBehavior));
  forEachChild(node, [&](CKvUtXmlNode* child) {
    if (nameIs(child, "Alias")) {
      menu->addAlias(child->getText().constPtr());
    } else if (nameIs(child, "ModifiedRev")) {
      applyRevision(menu, child);
    } else if (nameIs(child, "Name")) {
      readNameTriple(child, TRIPLE_SETTER(menu, Name));
    } else if (nameIs(child, "Description")) {
      readNameTriple(child, TRIPLE_SETTER(menu, Description));
    } else if (nameIs(child, "PopMenuItem")) {
      readMenuItem(child, menu);
    } else if (nameIs(child, "PopMenuRef")) {
      readMenuRef(child, menu);
    }
  });
  keepUnread(node, menu);
}

// Menus the host makes for its macro projects; they are never stored.
bool isMacroProjectMenu(const CKvPopMenu& menu) {
  return menu.getUID().view().find(u"VBA_UID_PM") != Text::npos;
}

// Left out at the new menu's value; a value without a word (an unknown word read) is written
// as its number, which reads back as the same value.
bool writeWorkspaceBehavior(CKvUtXmlNode* node, int32_t behavior) {
  if (behavior == kNewWorkspaceBehavior) return true;
  PdString word = wordOf(kWorkspaceBehaviors, behavior);
  return word.isEmpty() ? writeIntAttribute(node, u"WorkspaceBehavior", behavior)
                        : writeStringAttribute(node, u"WorkspaceBehavior", word);
}

bool writeRev(CKvUtXmlNode* node, const CKvPopMenuItemBase& item) {
  return writeModifiedRevOf(node, &item);
}

// The item label: "UID" before "xlate", unlike the other localizable texts.
bool writeNameRef(CKvUtXmlNode* node, const CKvPopMenuItem& item) {
  if (item.getName().isEmpty() && item.getNameUID().isEmpty()) return true;
  CKvUtXmlNode* child = node->addChild(u"NameRef", nullptr);
  return child && writeStringAttribute(child, u"UID", item.getNameUID()) &&
         writeFlagAttribute(child, u"xlate", item.getNameXlate()) &&
         writeText(child, item.getName());
}

bool writeEntry(CKvUtXmlNode* parent, CKvPopMenuItemBase* entry) {
  switch (entry->getItemType()) {
    case PopMenuItemType::Command:
    case PopMenuItemType::Separator: {
      auto* item = dynamic_cast<CKvPopMenuItem*>(entry);
      if (!item) return true;
      bool separator = entry->getItemType() == PopMenuItemType::Separator;
      CKvUtXmlNode* node = parent->addChild(u"PopMenuItem", nullptr);
      bool ok = node && writeFlagAttribute(node, u"IsSeparator", separator) &&
                writeFlagAttribute(node, u"hasDiesel", item->hasDiesel()) &&
                writeStringAttribute(node, u"UID", item->getUID()) &&
                (item->getMergeIndex() == kNewMergeIndex ||
                 writeIntAttribute(node, u"MergeIndex", item->getMergeIndex())) &&
                writeRev(node, *item);
      if (!ok) return false;
      return (separator ||
              (writeNameRef(node, *item) && writeMacroRef(node, item->getMenuMacroID()))) &&
             writeKept(node, item);
    }
    case PopMenuItemType::Submenu: {
      auto* ref = dynamic_cast<CKvPopMenuRef*>(entry);
      if (!ref) return true;
      CKvUtXmlNode* node = parent->addChild(u"PopMenuRef", nullptr);
      return node && writeStringAttribute(node, u"pUID", ref->getPopMenuUID()) &&
             writeStringAttribute(node, u"UID", ref->getUID()) && writeRev(node, *ref) &&
             writeKept(node, ref);
    }
    default:
      return true;
  }
}

bool writePopMenu(CKvUtXmlNode* parent, CKvPopMenu* menu) {
  CKvUtXmlNode* node = parent->addChild(u"PopMenu", nullptr);
  bool ok = node && writeFlagAttribute(node, u"hasDiesel", menu->hasDiesel()) &&
            writeWorkspaceBehavior(node, menu->getWorkspaceBehavior()) &&
            writeStringAttribute(node, u"UID", menu->getUID()) && writeModifiedRevOf(node, menu);
  ok = ok && writeAliases(node, menu);
  ok = ok &&
       writeLocalizedText(node, u"Name", menu->getName(), menu->getNameXlate(),
                          menu->getNameUID()) &&
       writeLocalizedText(node, u"Description", menu->getDescription(), menu->getDescriptionXlate(),
                          menu->getDescriptionUID());
  for (int32_t i = 0; ok && i < menu->getItemCount(); ++i)
    if (CKvPopMenuItemBase* entry = menu->getItemAt(i)) ok = writeEntry(node, entry);
  return ok && writeKept(node, menu);
}

}  // namespace

const WordTable kPopMenuWorkspaceBehaviorWords{kWorkspaceBehaviors};

void readPopMenuRoot(CKvUtXmlNode* node, CKvPopMenuRoot* root) {
  forEachChild(node, [&](CKvUtXmlNode* child) {
    PdString uid;
    if (!nameIs(child, "PopMenu")) return;
    if (!readStringAttribute(child, u"UID", uid))
      return reportWarning("element-skipped", "a \"PopMenu\" without a UID is skipped");
    readPopMenu(child, root->createPopMenuAt(-1, uid.constPtr()));
  });
  keepUnread(node, root);
}

void readPopMenuSection(CKvUtXmlNode* node, CKvCustSection* section) {
  readPopMenuRoot(node, section->getMenuGroup()->getPopMenuRoot());
}

PartResult writePopMenuRoot(const PdString& path, CKvPopMenuRoot* root) {
  if (root->getPopMenuCount() == 0 && !extraContentOf(root)) return PartResult::Nothing;
  PartDocument doc(u"PopMenuRoot");
  if (!doc.root()) return PartResult::Failed;
  for (int32_t i = 0; i < root->getPopMenuCount(); ++i) {
    CKvPopMenu* menu = root->getPopMenuAt(i);
    if (!menu || isMacroProjectMenu(*menu)) continue;
    if (!writePopMenu(doc.root(), menu)) return PartResult::Failed;
  }
  if (!writeKept(doc.root(), root)) return PartResult::Failed;
  return doc.save(path);
}

PartResult writePopMenuPart(const PdString& path, CKvCustSection* section, ImageList*) {
  return writePopMenuRoot(path, section->getMenuGroup()->getPopMenuRoot());
}

}  // namespace cuikit
