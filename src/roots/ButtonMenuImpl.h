// Both button families from one implementation: a family names its interfaces and how its
// root is reached.
#pragma once

#include "../macros/Element.h"
#include "ButtonMenu.h"
#include "MacroCellImpl.h"

namespace cuikit {
// owner -> menu group -> legacy root -> digitizer button root.
void markDigitizerButtonRoot(CKvCustSection* owner);
// owner -> menu group -> mouse button root.
void markMouseButtonRoot(CKvCustSection* owner);
}  // namespace cuikit

// A button group of either family. It has no modified flag of its own: each change calls Mark with
// the owning section, and Mark is a template argument so that every family reaches its own root
// without a virtual call. ItemImpl must be constructible from the owner and derive from Item.
template <class Interface, class Item, class ItemImpl, void (*Mark)(CKvCustSection*)>
class CButtonGroupImplOf : public Interface, public cuikit::WithExtraContent {
 public:
  explicit CButtonGroupImplOf(CKvCustSection* owner) : m_owner(owner) {}
  void copyFrom(Interface* other) override {
    // Copying from itself has to stop here, because clearing the items below would empty the
    // source before the loop reads it.
    if (!other || other == this) return;
    m_uid = other->getUID();
    m_revision = {other->getMajorVersion(), other->getMinorVersion(), other->getUserVersion()};
    m_aliases = cuikit::AliasList::copyOf(*other);
    cuikit::copyExtraContent(this, other);
    m_items.clear();
    // The copies are new items built with this group's owner, not the other's, so later edits to
    // them mark this section. The list owns each item before its contents are copied.
    for (int32_t i = 0; i < other->getItemCount(); ++i)
      m_items.append(new ItemImpl(m_owner))->copyFrom(other->getItemAt(i));
    Mark(m_owner);
  }
  PdString getUID() const override { return m_uid; }
  int32_t getMajorVersion() const override { return m_revision.major; }
  int32_t getMinorVersion() const override { return m_revision.minor; }
  int32_t getUserVersion() const override { return m_revision.user; }
  // The plain setters mark even when the value stays the same, unlike the alias and item edits,
  // which mark only when their list reports a change.
  void setUID(const PdChar* uid) override { store(m_uid, PdString(uid)); }
  void setMajorVersion(int32_t v) override { store(m_revision.major, v); }
  void setMinorVersion(int32_t v) override { store(m_revision.minor, v); }
  void setUserVersion(int32_t v) override { store(m_revision.user, v); }
  void addAlias(const PdChar* alias) override { insertAliasAt(alias, -1); }
  void insertAliasAt(const PdChar* alias, int32_t index) override {
    markIf(m_aliases.insertAt(alias, index));
  }
  void removeAliasAt(int32_t index) override { markIf(m_aliases.removeAt(index)); }
  void removeAlias(const PdChar* alias) override { markIf(m_aliases.remove(alias)); }
  int32_t getAliasCount() const override { return m_aliases.count(); }
  PdString getAliasAt(int32_t index) const override { return m_aliases.at(index); }
  void clearAliases() override { markIf(m_aliases.clear()); }
  int32_t getItemCount() const override { return m_items.count(); }
  Item* getItemAt(int32_t index) const override { return m_items.checkedAt(index); }
  void addItem(Item* item) override { insertItemAt(item, -1); }
  // The group owns the new item; the returned pointer is for filling it in and must not be deleted
  // by the caller.
  Item* createItemAt(int32_t index) override {
    Item* item = m_items.insertAt(index, new ItemImpl(m_owner));
    Mark(m_owner);
    return item;
  }
  void insertItemAt(Item* item, int32_t index) override {
    // An item the list does not adopt changes nothing, so nothing is marked.
    if (!m_items.adopt(index, item)) return;
    Mark(m_owner);
  }
  void removeItem(Item* item) override { markIf(m_items.remove(item)); }
  void removeItemAt(int32_t index) override { markIf(m_items.removeAt(index)); }
  void moveItem(int32_t from, int32_t to) override { markIf(m_items.move(from, to)); }
  CKvCustSection* getOwner() const override { return m_owner; }
  const cuikit::AliasList& aliases() const { return m_aliases; }

 private:
  // T is deduced from both arguments, so the field and the value must have exactly the same type.
  // That is why setUID builds a PdString first instead of passing the raw pointer.
  template <class T>
  void store(T& field, T value) {
    field = std::move(value);
    Mark(m_owner);
  }
  void markIf(bool changed) {
    if (changed) Mark(m_owner);
  }

  PdString m_uid;
  cuikit::Revision m_revision;
  cuikit::AliasList m_aliases;
  cuikit::OwningList<Item> m_items;
  // A plain back pointer that is never deleted here; the section has to outlive the group's edits,
  // since each mark goes through it.
  CKvCustSection* m_owner;
};

// The root of either family, owning its groups. The modified flag lives here, so changes to the
// list of groups set it directly, while edits inside groups and items arrive through their Mark
// function. That is why this template takes no Mark argument.
template <class Interface, class Group, class GroupImpl>
class CButtonRootImplOf : public Interface, public cuikit::WithExtraContent {
 public:
  explicit CButtonRootImplOf(CKvCustSection* owner) : m_owner(owner) {}
  void copyFrom(Interface* other) override {
    // As in the group, a self-copy would clear the groups before they could be read.
    if (!other || other == this) return;
    cuikit::copyExtraContent(this, other);
    m_groups.clear();
    for (int32_t i = 0; i < other->getGroupCount(); ++i)
      m_groups.append(new GroupImpl(m_owner))->copyFrom(other->getGroupAt(i));
    m_modified = true;
  }
  int32_t getGroupCount() const override { return m_groups.count(); }
  Group* getGroupAt(int32_t index) const override { return m_groups.checkedAt(index); }
  // Compares without regard to letter case and gives the first match in list order: with "BG1" and
  // "bg1" held in that order, "Bg1" finds "BG1". An empty uid finds nothing, not even a group
  // whose UID is empty. The wanted text is a view of the caller's string, not a copy.
  Group* findGroupByUID(const PdChar* uid) const override {
    cuikit::Text wanted = cuikit::textOf(uid);
    if (wanted.empty()) return nullptr;
    return m_groups.findFirst(
        [&](Group& g) { return cuikit::equalsIgnoringCase(g.getUID().view(), wanted); });
  }
  Group* findGroupByAlias(const PdChar* alias) const override {
    cuikit::Text wanted = cuikit::textOf(alias);
    if (wanted.empty()) return nullptr;
    return m_groups.findFirst([&](Group& g) { return cuikit::hasAliasOf(g, wanted); });
  }
  void addGroup(Group* group) override { insertGroupAt(group, -1); }
  void insertGroupAt(Group* group, int32_t index) override {
    if (!m_groups.adopt(index, group)) return;
    m_modified = true;
  }
  void removeGroup(Group* group) override { markIf(m_groups.remove(group)); }
  void removeGroupAt(int32_t index) override { markIf(m_groups.removeAt(index)); }
  // Does not check for a group with the same UID; with duplicates, findGroupByUID reaches only the
  // first in the list. The root owns the group returned.
  Group* createGroupAt(int32_t index, const PdChar* uid) override {
    auto* group = new GroupImpl(m_owner);
    group->setUID(uid);
    m_groups.insertAt(index, group);
    m_modified = true;
    return group;
  }
  void moveGroup(int32_t from, int32_t to) override { markIf(m_groups.move(from, to)); }
  CKvCustSection* getOwner() const override { return m_owner; }
  bool isModified() const override { return m_modified; }
  void setModified(bool modified) override { m_modified = modified; }

 private:
  void markIf(bool changed) {
    if (changed) m_modified = true;
  }

  cuikit::OwningList<Group> m_groups;
  CKvCustSection* m_owner;
  // Within this class only setModified can clear the flag; every other change to it sets it.
  bool m_modified = false;
};

// The digitizer family. Items and groups must name the same mark function, or an edit to an item
// would mark a different root than an edit to its group. The inherited constructors supply the one
// taking an owner, which the templates call when they make items and groups.
class CDigitizerButtonItemImpl final
    : public CMacroCellImpl<CKvDigitizerButtonItem, cuikit::markDigitizerButtonRoot> {
 public:
  using CMacroCellImpl::CMacroCellImpl;
};
class CDigitizerButtonGroupImpl final
    : public CButtonGroupImplOf<CKvDigitizerButtonGroup, CKvDigitizerButtonItem,
                                CDigitizerButtonItemImpl, cuikit::markDigitizerButtonRoot> {
 public:
  using CButtonGroupImplOf::CButtonGroupImplOf;
};
class CDigitizerButtonRootImpl final
    : public CButtonRootImplOf<CKvDigitizerButtonRoot, CKvDigitizerButtonGroup,
                               CDigitizerButtonGroupImpl> {
 public:
  using CButtonRootImplOf::CButtonRootImplOf;
};

// The mouse family, put together the same way but marking the mouse button root.
class CMouseButtonItemImpl final
    : public CMacroCellImpl<CKvMouseButtonItem, cuikit::markMouseButtonRoot> {
 public:
  using CMacroCellImpl::CMacroCellImpl;
};
class CMouseButtonGroupImpl final
    : public CButtonGroupImplOf<CKvMouseButtonGroup, CKvMouseButtonItem, CMouseButtonItemImpl,
                                cuikit::markMouseButtonRoot> {
 public:
  using CButtonGroupImplOf::CButtonGroupImplOf;
};
class CMouseButtonRootImpl final
    : public CButtonRootImplOf<CKvMouseButtonRoot, CKvMouseButtonGroup, CMouseButtonGroupImpl> {
 public:
  using CButtonRootImplOf::CButtonRootImplOf;
};
