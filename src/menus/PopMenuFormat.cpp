#include "PopMenuFormat.h"

#include "../host/FindingLog.h"
#include "../section/MenuGroup.h"
#include "MenuFormatInternal.h"
#include "PopMenuImpl.h"

namespace cuikit {

namespace {

constexpr Word kWorkspaceBehaviors[] = {{u"AddMenuOnly", kAddMenuOnly},
                                        {u"MergeMenuOnly", kMergeMenuOnly}};
// What an unrecognised "WorkspaceBehavior" word reads as.
constexpr int32_t kUnknownWorkspaceBehavior = 12;
// The values of a new menu and a new item, which the writer leaves out.
constexpr int32_t kNewWorkspaceBehavior = kAddMenuOnly;
constexpr int32_t kNewMergeIndex = -1;

// Our own elements take the texts as they are; another implementation's get each through
// its setter, so that they hold what ours would.
void handTexts(CPopMenuItemImpl* item, PopMenuItemTexts texts) {
  item->takeTexts(std::move(texts));
}
void handTexts(CKvPopMenuItem* item, PopMenuItemTexts texts) {
  item->setUID(texts.uid.constPtr());
  applyTriple(texts.name, TRIPLE_SETTER(item, Name));
  item->setMenuMacroID(texts.macroID.constPtr());
}
void handTexts(CPopMenuRefImpl* ref, PopMenuRefTexts texts) { ref->takeTexts(std::move(texts)); }
void handTexts(CKvPopMenuRef* ref, PopMenuRefTexts texts) {
  ref->setUID(texts.uid.constPtr());
  ref->setPopMenuUID(texts.popMenuUID.constPtr());
}

void handNames(CKvPopMenu* menu, CPopMenuImpl* own, NameTriple name, NameTriple description) {
  if (own) return own->takeNames(std::move(name), std::move(description));
  applyTriple(name, TRIPLE_SETTER(menu, Name));
  applyTriple(description, TRIPLE_SETTER(menu, Description));
}

// The attributes of a "PopMenuItem", asked for together.
constexpr const char* kItemAttributes[] = {"IsSeparator", "UID", "hasDiesel", "MergeIndex",
                                           "MenuMacroID"};
enum ItemAttribute : size_t { kIsSeparator, kUID, kHasDiesel, kMergeIndex, kMenuMacroID };

// Item is our own class when the menu is ours (no casts then), else the interface.
template <class Item>
void readMenuItem(CKvUtXmlNode* node, const AttributeValues& attributes, Item* item) {
  PopMenuItemTexts texts;
  texts.uid = attributes.text(kUID);
  item->setHasDiesel(attributes.flag(kHasDiesel));
  if (attributes.has(kMergeIndex)) item->setMergeIndex(attributes.integer(kMergeIndex));
  attributes.text(kMenuMacroID, texts.macroID);
  forEachChild(node, [&](CKvUtXmlNode* child) {
    if (nameIs(child, "NameRef")) {
      texts.name = readTriple(child);
    } else if (nameIs(child, "MenuItem")) {
      readMacroRef(child, texts.macroID);
    } else if (nameIs(child, "ModifiedRev")) {
      applyRevision(item, child);
    }
  });
  handTexts(item, std::move(texts));
  keepUnread(node, item);
}

template <class Ref>
void readMenuRef(CKvUtXmlNode* node, Ref* ref) {
  handTexts(ref, {stringAttribute(node, u"UID"), stringAttribute(node, u"pUID")});
  forEachChild(node, [&](CKvUtXmlNode* child) {
    if (nameIs(child, "ModifiedRev")) applyRevision(ref, child);
  });
  keepUnread(node, ref);
}

// A "PopMenuItem" or "PopMenuRef" element as a new entry at the end of the menu; another
// implementation's menu that makes no entry reads nothing.
void readEntry(CKvUtXmlNode* node, CKvPopMenu* menu, CPopMenuImpl* own, bool isRef) {
  if (isRef) {
    if (own) return readMenuRef(node, own->appendRef());
    if (auto* ref = static_cast<CKvPopMenuRef*>(menu->createItemAt(-1, PopMenuItemType::Submenu)))
      readMenuRef(node, ref);
    return;
  }
  const AttributeValues attributes(node, kItemAttributes);
  const bool separator = attributes.flag(kIsSeparator);
  if (own) return readMenuItem(node, attributes, own->appendItem(separator));
  if (auto* item = static_cast<CKvPopMenuItem*>(menu->createItemAt(
          -1, separator ? PopMenuItemType::Separator : PopMenuItemType::Command)))
    readMenuItem(node, attributes, item);
}

void readPopMenu(CKvUtXmlNode* node, CKvPopMenu* menu) {
  menu->setHasDiesel(readFlagAttribute(node, u"hasDiesel"));
  PdString behavior;
  if (readStringAttribute(node, u"WorkspaceBehavior", behavior))
    menu->setWorkspaceBehavior(
        readWord(kWorkspaceBehaviors, behavior.view(), kUnknownWorkspaceBehavior));
  auto* own = dynamic_cast<CPopMenuImpl*>(menu);
  NameTriple name;
  NameTriple description;
  forEachChild(node, [&](CKvUtXmlNode* child) {
    if (nameIs(child, "Alias")) {
      menu->addAlias(child->getText().constPtr());
    } else if (nameIs(child, "ModifiedRev")) {
      applyRevision(menu, child);
    } else if (nameIs(child, "Name")) {
      name = readTriple(child);
    } else if (nameIs(child, "Description")) {
      description = readTriple(child);
    } else if (nameIs(child, "PopMenuItem")) {
      readEntry(child, menu, own, false);
    } else if (nameIs(child, "PopMenuRef")) {
      readEntry(child, menu, own, true);
    }
  });
  handNames(menu, own, std::move(name), std::move(description));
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

// The item label: "UID" before "xlate", unlike the other localizable texts.
bool writeNameRef(CKvUtXmlNode* node, const NameTriple& name) {
  if (name.text.isEmpty() && name.uid.isEmpty()) return true;
  CKvUtXmlNode* child = node->addChild(u"NameRef", nullptr);
  return child && writeStringAttribute(child, u"UID", name.uid) &&
         writeFlagAttribute(child, u"xlate", name.xlate) && writeText(child, name.text);
}

// Item is our own class (its texts read in place, its kept content found without a cast) or
// the interface.
template <class Item>
bool writeMenuItem(CKvUtXmlNode* parent, const Item& item, const PopMenuItemTexts& texts) {
  bool separator = item.getItemType() == PopMenuItemType::Separator;
  CKvUtXmlNode* node = parent->addChild(u"PopMenuItem", nullptr);
  bool ok = node && writeFlagAttribute(node, u"IsSeparator", separator) &&
            writeFlagAttribute(node, u"hasDiesel", item.hasDiesel()) &&
            writeStringAttribute(node, u"UID", texts.uid) &&
            (item.getMergeIndex() == kNewMergeIndex ||
             writeIntAttribute(node, u"MergeIndex", item.getMergeIndex())) &&
            writeModifiedRevOf(node, &item);
  if (!ok) return false;
  return (separator || (writeNameRef(node, texts.name) && writeMacroRef(node, texts.macroID))) &&
         writeKept(node, &item);
}

template <class Ref>
bool writeMenuRef(CKvUtXmlNode* parent, const Ref& ref, const PopMenuRefTexts& texts) {
  CKvUtXmlNode* node = parent->addChild(u"PopMenuRef", nullptr);
  return node && writeStringAttribute(node, u"pUID", texts.popMenuUID) &&
         writeStringAttribute(node, u"UID", texts.uid) && writeModifiedRevOf(node, &ref) &&
         writeKept(node, &ref);
}

bool writeEntry(CKvUtXmlNode* parent, CKvPopMenuItemBase* entry) {
  if (auto* own = dynamic_cast<const CPopMenuItemImpl*>(entry))
    return writeMenuItem(parent, *own, own->texts());
  if (auto* own = dynamic_cast<const CPopMenuRefImpl*>(entry))
    return writeMenuRef(parent, *own, own->texts());
  switch (entry->getItemType()) {
    case PopMenuItemType::Command:
    case PopMenuItemType::Separator: {
      auto* item = dynamic_cast<CKvPopMenuItem*>(entry);
      return !item || writeMenuItem(parent, *item, CPopMenuItemImpl::textsOf(*item));
    }
    case PopMenuItemType::Submenu: {
      auto* ref = dynamic_cast<CKvPopMenuRef*>(entry);
      return !ref || writeMenuRef(parent, *ref, CPopMenuRefImpl::textsOf(*ref));
    }
    default:
      return true;
  }
}

bool writePopMenu(CKvUtXmlNode* parent, CKvPopMenu* menu) {
  PopMenuTexts held;
  const PopMenuTexts& texts = textsFor<CPopMenuImpl>(*menu, held);
  CKvUtXmlNode* node = parent->addChild(u"PopMenu", nullptr);
  bool ok = node && writeFlagAttribute(node, u"hasDiesel", menu->hasDiesel()) &&
            writeWorkspaceBehavior(node, menu->getWorkspaceBehavior()) &&
            writeStringAttribute(node, u"UID", texts.uid) && writeModifiedRevOf(node, menu);
  ok = ok && writeAliases(node, menu);
  ok = ok && writeLocalizedText(node, u"Name", texts.name) &&
       writeLocalizedText(node, u"Description", texts.description);
  for (int32_t i = 0; ok && i < menu->getItemCount(); ++i)
    if (CKvPopMenuItemBase* entry = menu->getItemAt(i)) ok = writeEntry(node, entry);
  return ok && writeKept(node, menu);
}

}  // namespace

const WordTable kPopMenuWorkspaceBehaviorWords{kWorkspaceBehaviors};

void readPopMenuRoot(CKvUtXmlNode* node, CKvPopMenuRoot* root) {
  auto* ownRoot = dynamic_cast<CPopMenuRootImpl*>(root);
  forEachChild(node, [&](CKvUtXmlNode* child) {
    PdString uid;
    if (!nameIs(child, "PopMenu")) return;
    if (!readStringAttribute(child, u"UID", uid))
      return reportWarning("element-skipped", "a \"PopMenu\" without a UID is skipped");
    readPopMenu(child, ownRoot ? ownRoot->createPopMenuAt(-1, std::move(uid))
                               : root->createPopMenuAt(-1, uid.constPtr()));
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
