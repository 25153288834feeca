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

// The attributes of a "PopMenuItem", of a "PopMenuRef" and of a "PopMenu", each asked for
// together.
constexpr const char* kItemAttributes[] = {"IsSeparator", "UID", "hasDiesel", "MergeIndex",
                                           "MenuMacroID"};
enum ItemAttribute : size_t { kIsSeparator, kUID, kHasDiesel, kMergeIndex, kMenuMacroID };
constexpr const char* kRefAttributes[] = {"UID", "pUID"};
enum RefAttribute : size_t { kRefUID, kRefPopMenuUID };
constexpr const char* kMenuAttributes[] = {"UID", "hasDiesel", "WorkspaceBehavior"};
enum MenuAttribute : size_t { kMenuUID, kMenuHasDiesel, kMenuWorkspaceBehavior };

// The readers below take the filer's node, which records what they read, or a light view of
// its element, whose reader learns which attributes it asked for and names the children it
// read, so that what it left unread is kept either way (keepUnreadOf).

// Item is our own class when the menu is ours (no casts then), else the interface.
template <class Node, class Item>
void readMenuItem(Node node, const AttributeValues& attributes, uint64_t read, Item* item) {
  PopMenuItemTexts texts;
  texts.uid = attributes.text(kUID);
  item->setHasDiesel(attributes.flag(kHasDiesel));
  if (attributes.has(kMergeIndex)) item->setMergeIndex(attributes.integer(kMergeIndex));
  attributes.text(kMenuMacroID, texts.macroID);
  forEachChild(node, [&](Node child) {
    const NodeName name(child);
    if (name.is("NameRef")) {
      texts.name = readTriple(child);
    } else if (name.is("MenuItem")) {
      readMacroRef(child, texts.macroID);
    } else if (name.is("ModifiedRev")) {
      applyRevision(item, child);
    }
  });
  handTexts(item, std::move(texts));
  keepUnreadOf(node, read, {"NameRef", "MenuItem", "ModifiedRev"}, item);
}

template <class Node, class Ref>
void readMenuRef(Node node, Ref* ref) {
  uint64_t read = 0;
  const AttributeValues attributes(node, kRefAttributes, read);
  handTexts(ref, {attributes.text(kRefUID), attributes.text(kRefPopMenuUID)});
  forEachChild(node, [&](Node child) {
    if (NodeName(child).is("ModifiedRev")) applyRevision(ref, child);
  });
  keepUnreadOf(node, read, {"ModifiedRev"}, ref);
}

// A "PopMenuItem" or "PopMenuRef" element as a new entry at the end of the menu; another
// implementation's menu that makes no entry reads nothing.
template <class Node>
void readEntry(Node node, CKvPopMenu* menu, CPopMenuImpl* own, bool isRef) {
  if (isRef) {
    if (own) return readMenuRef(node, own->appendRef());
    if (auto* ref = static_cast<CKvPopMenuRef*>(menu->createItemAt(-1, PopMenuItemType::Submenu)))
      readMenuRef(node, ref);
    return;
  }
  uint64_t read = 0;
  const AttributeValues attributes(node, kItemAttributes, read);
  const bool separator = attributes.flag(kIsSeparator);
  if (own) return readMenuItem(node, attributes, read, own->appendItem(separator));
  if (auto* item = static_cast<CKvPopMenuItem*>(menu->createItemAt(
          -1, separator ? PopMenuItemType::Separator : PopMenuItemType::Command)))
    readMenuItem(node, attributes, read, item);
}

// A "PopMenu" whose attributes its root's reader took.
template <class Node>
void readPopMenu(Node node, const AttributeValues& attributes, uint64_t read, CKvPopMenu* menu) {
  menu->setHasDiesel(attributes.flag(kMenuHasDiesel));
  PdString behavior;
  if (attributes.text(kMenuWorkspaceBehavior, behavior))
    menu->setWorkspaceBehavior(
        readWord(kWorkspaceBehaviors, behavior.view(), kUnknownWorkspaceBehavior));
  auto* own = dynamic_cast<CPopMenuImpl*>(menu);
  NameTriple name;
  NameTriple description;
  forEachChild(node, [&](Node child) {
    const NodeName childName(child);
    if (childName.is("Alias")) {
      menu->addAlias(elementText(child).constPtr());
    } else if (childName.is("ModifiedRev")) {
      applyRevision(menu, child);
    } else if (childName.is("Name")) {
      name = readTriple(child);
    } else if (childName.is("Description")) {
      description = readTriple(child);
    } else if (childName.is("PopMenuItem")) {
      readEntry(child, menu, own, false);
    } else if (childName.is("PopMenuRef")) {
      readEntry(child, menu, own, true);
    }
  });
  handNames(menu, own, std::move(name), std::move(description));
  keepUnreadOf(node, read,
               {"Alias", "ModifiedRev", "Name", "Description", "PopMenuItem", "PopMenuRef"}, menu);
}

// One child of the root: a "PopMenu" with a UID becomes a new menu.
template <class Node>
void readRootChild(Node child, CKvPopMenuRoot* root, CPopMenuRootImpl* ownRoot) {
  if (!NodeName(child).is("PopMenu")) return;
  uint64_t read = 0;
  const AttributeValues attributes(child, kMenuAttributes, read);
  PdString uid;
  if (!attributes.text(kMenuUID, uid))
    return reportWarning("element-skipped", "a \"PopMenu\" without a UID is skipped");
  readPopMenu(child, attributes, read,
              ownRoot ? ownRoot->createPopMenuAt(-1, std::move(uid))
                      : root->createPopMenuAt(-1, uid.constPtr()));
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
  // The filer's own root is walked through light views when the menus are ours: our root makes
  // our menus and they make every entry, so every child a reader takes is read whole.
  readChildrenOf(node, ownRoot != nullptr, {"PopMenu"}, root,
                 [&](auto child) { readRootChild(child, root, ownRoot); });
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
