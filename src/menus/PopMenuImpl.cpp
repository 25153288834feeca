/*
 * Does the larger work of the pop menu classes: deep copying, item creation, lookups and sorting
 * menus by their aliases. A root copies its menus, a menu makes new entries through newEntry, and
 * each entry copies its own fields, so a copy shares no entry with its source. Sources are read
 * through their public interface and may belong to another implementation. Changes to menus and
 * items mark the pop menu root reached through the owner section, while the root sets its own
 * flag.
 */
#include "PopMenuImpl.h"

#include <limits>

namespace cuikit {

void markPopMenuRoot(CKvCustSection* owner) {
  markRoot(owner, [](CKvMenuGroup* g) { return g->getPopMenuRoot(); });
}

std::optional<int32_t> popAliasNumber(Text alias) {
  if (alias.size() <= 3 || !startsWithIgnoringCase(alias, u"POP")) return std::nullopt;
  int64_t value = 0;
  for (char16_t c : alias.substr(3)) {
    if (c < u'0' || c > u'9') return std::nullopt;
    // The int64_t sum can't overflow: value is at most 2147483647 before each step, so the largest
    // result is 21474836479. "POP007" gives 7, and "POP2147483648" gives none at its last digit.
    value = value * 10 + (c - u'0');
    if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  }
  return static_cast<int32_t>(value);
}

bool isPullDownAlias(Text alias) {
  auto n = popAliasNumber(alias);
  return n && *n >= 1 && *n <= 499;
}

// The two ranges don't overlap: POP0 and POP500 to POP999 count here, POP1 to POP499 above, and
// POP1000 is neither.
bool isContextAlias(Text alias) {
  auto n = popAliasNumber(alias);
  return n && (*n == 0 || (*n >= 500 && *n <= 999));
}

namespace {

// The alias order decides between several matches. An empty result can only mean no match, since
// both tests used here need at least four characters.
PdString firstAlias(const AliasList& aliases, bool (*test)(Text)) {
  for (int32_t i = 0; i < aliases.count(); ++i)
    if (test(aliases.get(size_t(i)))) return aliases.at(i);
  return PdString();
}
}  // namespace

}  // namespace cuikit

using namespace cuikit;

PopMenuItemTexts CPopMenuItemImpl::textsOf(const CKvPopMenuItem& item) {
  return {item.getUID(),
          {item.getName(), item.getNameXlate(), item.getNameUID()},
          item.getMenuMacroID()};
}

PopMenuRefTexts CPopMenuRefImpl::textsOf(const CKvPopMenuRef& ref) {
  return {ref.getUID(), ref.getPopMenuUID()};
}

PopMenuTexts CPopMenuImpl::textsOf(const CKvPopMenu& menu) {
  return {menu.getUID(),
          {menu.getName(), menu.getNameXlate(), menu.getNameUID()},
          {menu.getDescription(), menu.getDescriptionXlate(), menu.getDescriptionUID()}};
}

void CPopMenuItemImpl::copyFrom(CKvPopMenuItemBase* other) {
  auto* src = dynamic_cast<CKvPopMenuItem*>(other);
  if (!src || src == this) return;
  // Copying a separator into a command item turns it into a separator, as both share this class.
  m_separator = src->isSeparator();
  m_hasDiesel = src->hasDiesel();
  m_revision = {src->getMajorVersion(), src->getMinorVersion(), src->getUserVersion()};
  m_texts = textsOf(*src);
  copyExtraContent(this, src);
  m_mergeIndex = src->getMergeIndex();
  markPopMenuRoot(m_owner);
}

PdString CPopMenuItemImpl::getMenuGroupName() const { return menuGroupNameOf(m_owner); }

void CPopMenuRefImpl::copyFrom(CKvPopMenuItemBase* other) {
  auto* src = dynamic_cast<CKvPopMenuRef*>(other);
  if (!src || src == this) return;
  m_texts = textsOf(*src);
  copyExtraContent(this, src);
  m_revision = {src->getMajorVersion(), src->getMinorVersion(), src->getUserVersion()};
  markPopMenuRoot(m_owner);
}

PdString CPopMenuRefImpl::getMenuGroupName() const { return menuGroupNameOf(m_owner); }

namespace {
// A new entry of an item type with the given owner; null for any other type.
CKvPopMenuItemBase* newEntry(CKvCustSection* owner, int32_t type) {
  // Commands and separators are one class told apart by a flag. The result is a bare pointer that
  // the caller has to put into a list.
  switch (type) {
    case PopMenuItemType::Command:
    case PopMenuItemType::Separator:
      return new CPopMenuItemImpl(owner, type == PopMenuItemType::Separator);
    case PopMenuItemType::Submenu:
      return new CPopMenuRefImpl(owner);
    default:
      return nullptr;
  }
}
}  // namespace

void CPopMenuImpl::copyFrom(CKvPopMenu* other) {
  // Without the self test, clearing m_items below would empty the very list about to be copied.
  if (!other || other == this) return;
  m_hasDiesel = other->hasDiesel();
  m_texts = textsOf(*other);
  m_revision = {other->getMajorVersion(), other->getMinorVersion(), other->getUserVersion()};
  m_workspaceBehavior = other->getWorkspaceBehavior();
  copyExtraContent(this, other);
  m_aliases = AliasList::copyOf(*other);
  m_items.clear();
  for (int32_t i = 0; i < other->getItemCount(); ++i) {
    CKvPopMenuItemBase* source = other->getItemAt(i);
    // Null entries and types that newEntry doesn't know are skipped, so the copy can hold fewer
    // items than the source. New entries get this menu's owner, not the source's.
    if (CKvPopMenuItemBase* entry = source ? newEntry(m_owner, source->getItemType()) : nullptr) {
      entry->copyFrom(source);
      m_items.append(entry);
    }
  }
  markPopMenuRoot(m_owner);
}

void CPopMenuImpl::setDescription(const PdChar* text) {
  cuikit::setTripleText(m_texts.description, text, true);
  markPopMenuRoot(m_owner);
}

PdString CPopMenuImpl::getPullDownAlias() const { return firstAlias(m_aliases, isPullDownAlias); }

PdString CPopMenuImpl::getContextAlias() const { return firstAlias(m_aliases, isContextAlias); }

CKvPopMenuItemBase* CPopMenuImpl::createItemAt(int32_t index, int32_t type) {
  CKvPopMenuItemBase* entry = newEntry(m_owner, type);
  if (!entry) return nullptr;
  m_items.insertAt(index, entry);
  markPopMenuRoot(m_owner);
  return entry;
}

void CPopMenuImpl::insertItemAt(CKvPopMenuItemBase* item, int32_t index) {
  if (!m_items.adopt(index, item)) return;
  markPopMenuRoot(m_owner);
}

// A pull-down alias wins over a shortcut one in either order: "POP500" then "POP3" is a pull-down.
// Aliases without a fitting number, such as "Edit", also give kPullDownMenu; only an empty list
// gives kMenuWithoutAliases.
PopMenuKind CPopMenuImpl::getMenuKind() const {
  if (m_aliases.count() == 0) return kMenuWithoutAliases;
  if (!getPullDownAlias().isEmpty()) return kPullDownMenu;
  if (!getContextAlias().isEmpty()) return kShortcutMenu;
  return kPullDownMenu;
}

PdString CPopMenuImpl::getMenuGroupName() const { return menuGroupNameOf(m_owner); }

CKvPopMenu* CPopMenuRootImpl::findPopMenuByUID(const PdChar* uid) const {
  Text key = textOf(uid);
  if (key.empty()) return nullptr;
  return m_menus.findFirst(
      [&](CKvPopMenu& menu) { return equalsIgnoringCase(menu.getUID().view(), key); });
}

CKvPopMenu* CPopMenuRootImpl::findPopMenuByAlias(const PdChar* alias) const {
  Text key = textOf(alias);
  if (key.empty()) return nullptr;
  return m_menus.findFirst([&](CKvPopMenu& menu) { return hasAliasOf(menu, key); });
}

void CPopMenuRootImpl::insertPopMenuAt(CKvPopMenu* menu, int32_t index) {
  if (!m_menus.adopt(index, menu)) return;
  m_modified = true;
}

CKvPopMenu* CPopMenuRootImpl::createPopMenuAt(int32_t index, const PdChar* uid) {
  // Wrapping the text picks the PdString overload below rather than calling this one again.
  return createPopMenuAt(index, PdString(uid));
}

CPopMenuImpl* CPopMenuRootImpl::createPopMenuAt(int32_t index, PdString uid) {
  auto* menu = new CPopMenuImpl(m_owner);
  menu->takeUID(std::move(uid));
  m_menus.insertAt(index, menu);
  m_modified = true;
  return menu;
}

void CPopMenuRootImpl::copyFrom(CKvPopMenuRoot* other) {
  if (!other || other == this) return;
  copyExtraContent(this, other);
  m_menus.clear();
  for (int32_t i = 0; i < other->getPopMenuCount(); ++i) {
    auto* menu = new CPopMenuImpl(m_owner);
    menu->copyFrom(other->getPopMenuAt(i));
    m_menus.append(menu);
  }
  // Set here too, because a source without menus runs no menu copy that could mark anything.
  m_modified = true;
}
