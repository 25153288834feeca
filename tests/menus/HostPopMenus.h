// Pop menus of a host's own classes: each holds one of ours and hands every call on to it, so
// that a reader or writer given one must go through the interface, not our own paths.
#pragma once

#include "menus/PopMenuImpl.h"

namespace cuikit::test {

// Stands for commands and separators alike: the two differ only in the flag given to the
// constructor. A menu holds the address of this wrapper, not that of the item inside, so an item
// read back with getItemAt is a host object and a cast to our own item class would not fit it.
class HostPopMenuItem final : public CKvPopMenuItem {
 public:
  // The separator flag comes from a comparison in HostPopMenu::createItemAt, so type Separator
  // arrives here as 1 and type Command as 0.
  explicit HostPopMenuItem(int32_t separator) : m_in(nullptr, separator) {}
  // The wrapper has no state beside `m_in`, so copying into `m_in` is the whole copy. The source
  // comes in as the base interface and may be of either a host class or ours.
  void copyFrom(CKvPopMenuItemBase* other) override { m_in.copyFrom(other); }
  int32_t getEntryKind() const override { return m_in.getEntryKind(); }
  PdString getUID() const override { return m_in.getUID(); }
  void setUID(const PdChar* uid) override { m_in.setUID(uid); }
  int32_t getMajorVersion() const override { return m_in.getMajorVersion(); }
  int32_t getMinorVersion() const override { return m_in.getMinorVersion(); }
  int32_t getUserVersion() const override { return m_in.getUserVersion(); }
  void setMajorVersion(int32_t v) override { m_in.setMajorVersion(v); }
  void setMinorVersion(int32_t v) override { m_in.setMinorVersion(v); }
  void setUserVersion(int32_t v) override { m_in.setUserVersion(v); }
  // Answered here and not by `m_in`: a host item names no section as its owner, even while it sits
  // in a menu. Code that walks up from an item has to cope with null.
  CKvCustSection* getOwner() const override { return nullptr; }
  int32_t getItemType() const override { return m_in.getItemType(); }
  // Fixed to an empty string, in step with getOwner: with no section to go to there is no menu
  // group whose name could be given.
  PdString getMenuGroupName() const override { return {}; }
  int32_t isSeparator() const override { return m_in.isSeparator(); }
  int32_t hasDiesel() const override { return m_in.hasDiesel(); }
  PdString getName() const override { return m_in.getName(); }
  int32_t getNameXlate() const override { return m_in.getNameXlate(); }
  PdString getNameUID() const override { return m_in.getNameUID(); }
  PdString getMenuMacroID() const override { return m_in.getMenuMacroID(); }
  int32_t getMergeIndex() const override { return m_in.getMergeIndex(); }
  void setSeparator(int32_t v) override { m_in.setSeparator(v); }
  void setHasDiesel(int32_t v) override { m_in.setHasDiesel(v); }
  void setName(const PdChar* t) override { m_in.setName(t); }
  void setNameXlate(int32_t v) override { m_in.setNameXlate(v); }
  void setNameUID(const PdChar* t) override { m_in.setNameUID(t); }
  void setMenuMacroID(const PdChar* t) override { m_in.setMenuMacroID(t); }
  void setMergeIndex(int32_t v) override { m_in.setMergeIndex(v); }

 private:
  // Held by value, so it lives exactly as long as the wrapper. None of the methods hands out its
  // address, which keeps callers on the interface.
  CPopMenuItemImpl m_in;
};

// The submenu entry. It has no name, macro or separator calls; what it adds to the shared ones is
// the UID of the menu it opens.
class HostPopMenuRef final : public CKvPopMenuRef {
 public:
  HostPopMenuRef() : m_in(nullptr) {}
  void copyFrom(CKvPopMenuItemBase* other) override { m_in.copyFrom(other); }
  int32_t getEntryKind() const override { return m_in.getEntryKind(); }
  PdString getUID() const override { return m_in.getUID(); }
  void setUID(const PdChar* uid) override { m_in.setUID(uid); }
  int32_t getMajorVersion() const override { return m_in.getMajorVersion(); }
  int32_t getMinorVersion() const override { return m_in.getMinorVersion(); }
  int32_t getUserVersion() const override { return m_in.getUserVersion(); }
  void setMajorVersion(int32_t v) override { m_in.setMajorVersion(v); }
  void setMinorVersion(int32_t v) override { m_in.setMinorVersion(v); }
  void setUserVersion(int32_t v) override { m_in.setUserVersion(v); }
  CKvCustSection* getOwner() const override { return nullptr; }
  int32_t getItemType() const override { return m_in.getItemType(); }
  PdString getMenuGroupName() const override { return {}; }
  PdString getPopMenuUID() const override { return m_in.getPopMenuUID(); }
  // The link to the submenu is text, not a pointer. The wrapper looks nothing up, so the UID may
  // be set before or after the menu it names is created.
  void setPopMenuUID(const PdChar* uid) override { m_in.setPopMenuUID(uid); }

 private:
  CPopMenuRefImpl m_in;
};

// Its items are the host's own too.
class HostPopMenu final : public CKvPopMenu {
 public:
  // The inner menu is given no parent here; HostPopMenuRoot::createPopMenuAt puts the wrapper, not
  // this inner menu, into the root.
  HostPopMenu() : m_in(nullptr) {}
  // `m_in` is a member and not a base class, so calls it makes on itself during the copy do not
  // come back to the overrides of this class. The createItemAt below is reached only by those who
  // call the wrapper.
  void copyFrom(CKvPopMenu* other) override { m_in.copyFrom(other); }
  int32_t hasDiesel() const override { return m_in.hasDiesel(); }
  PdString getUID() const override { return m_in.getUID(); }
  int32_t getMajorVersion() const override { return m_in.getMajorVersion(); }
  int32_t getMinorVersion() const override { return m_in.getMinorVersion(); }
  int32_t getUserVersion() const override { return m_in.getUserVersion(); }
  PdString getName() const override { return m_in.getName(); }
  int32_t getNameXlate() const override { return m_in.getNameXlate(); }
  PdString getNameUID() const override { return m_in.getNameUID(); }
  PdString getDescription() const override { return m_in.getDescription(); }
  int32_t getDescriptionXlate() const override { return m_in.getDescriptionXlate(); }
  PdString getDescriptionUID() const override { return m_in.getDescriptionUID(); }
  int32_t getWorkspaceBehavior() const override { return m_in.getWorkspaceBehavior(); }
  void setHasDiesel(int32_t v) override { m_in.setHasDiesel(v); }
  void setUID(const PdChar* t) override { m_in.setUID(t); }
  void setMajorVersion(int32_t v) override { m_in.setMajorVersion(v); }
  void setMinorVersion(int32_t v) override { m_in.setMinorVersion(v); }
  void setUserVersion(int32_t v) override { m_in.setUserVersion(v); }
  void setName(const PdChar* t) override { m_in.setName(t); }
  void setNameXlate(int32_t v) override { m_in.setNameXlate(v); }
  void setNameUID(const PdChar* t) override { m_in.setNameUID(t); }
  void setDescription(const PdChar* t) override { m_in.setDescription(t); }
  void setDescriptionXlate(int32_t v) override { m_in.setDescriptionXlate(v); }
  void setDescriptionUID(const PdChar* t) override { m_in.setDescriptionUID(t); }
  void setWorkspaceBehavior(int32_t v) override { m_in.setWorkspaceBehavior(v); }
  void addAlias(const PdChar* alias) override { m_in.addAlias(alias); }
  void insertAliasAt(const PdChar* alias, int32_t i) override { m_in.insertAliasAt(alias, i); }
  void removeAliasAt(int32_t i) override { m_in.removeAliasAt(i); }
  void removeAlias(const PdChar* alias) override { m_in.removeAlias(alias); }
  int32_t getAliasCount() const override { return m_in.getAliasCount(); }
  PdString getAliasAt(int32_t i) const override { return m_in.getAliasAt(i); }
  void clearAliases() override { m_in.clearAliases(); }
  PdString getPullDownAlias() const override { return m_in.getPullDownAlias(); }
  PdString getContextAlias() const override { return m_in.getContextAlias(); }
  int32_t getItemCount() const override { return m_in.getItemCount(); }
  // Gives back the pointer the inner list holds. For an entry made by createItemAt below, that is
  // the host object itself, so no wrapping is needed on the way out.
  CKvPopMenuItemBase* getItemAt(int32_t i) const override { return m_in.getItemAt(i); }
  void addItem(CKvPopMenuItemBase* item) override { m_in.addItem(item); }
  // Does not hand the call on as the other methods do, since the inner menu would then build one
  // of our items. It picks the host class for the type, then puts the new object into the inner
  // list, where count, move and remove find it like any other.
  CKvPopMenuItemBase* createItemAt(int32_t index, int32_t type) override {
    CKvPopMenuItemBase* item = nullptr;
    // Submenu needs a class of its own because its interface is CKvPopMenuRef; Command and
    // Separator share HostPopMenuItem. For Separator the second comparison is true and passes 1 to
    // the constructor.
    if (type == PopMenuItemType::Submenu)
      item = new HostPopMenuRef;
    else if (type == PopMenuItemType::Command || type == PopMenuItemType::Separator)
      item = new HostPopMenuItem(type == PopMenuItemType::Separator);
    // A type that is none of the three leaves `item` null. Nothing is inserted then, the list
    // stays as it was and the caller gets null, so the result must be checked when the type comes
    // from outside.
    if (item) m_in.insertItemAt(item, index);
    return item;
  }
  void insertItemAt(CKvPopMenuItemBase* item, int32_t i) override { m_in.insertItemAt(item, i); }
  void removeItem(CKvPopMenuItemBase* item) override { m_in.removeItem(item); }
  void removeItemAt(int32_t i) override { m_in.removeItemAt(i); }
  void moveItem(int32_t from, int32_t to) override { m_in.moveItem(from, to); }
  // A host menu reports no section either, so the owner cannot be reached from the menu or from
  // its host items.
  CKvCustSection* getOwner() const override { return nullptr; }
  PopMenuKind getMenuKind() const override { return m_in.getMenuKind(); }
  PdString getMenuGroupName() const override { return {}; }

 private:
  // Holds the texts, the aliases and the entry list; the entries in that list may be host objects
  // while the list itself is ours.
  CPopMenuImpl m_in;
};

// Its menus are the host's own too.
class HostPopMenuRoot final : public CKvPopMenuRoot {
 public:
  // The inner root is built with null as well, so this root stands alone and is not the one a
  // section's menu group returns.
  HostPopMenuRoot() : m_in(nullptr) {}
  int32_t getPopMenuCount() const override { return m_in.getPopMenuCount(); }
  CKvPopMenu* getPopMenuAt(int32_t i) const override { return m_in.getPopMenuAt(i); }
  // The search runs over the inner list, and the match comes back as the stored pointer: a
  // HostPopMenu if createPopMenuAt made it.
  CKvPopMenu* findPopMenuByUID(const PdChar* uid) const override {
    return m_in.findPopMenuByUID(uid);
  }
  CKvPopMenu* findPopMenuByAlias(const PdChar* alias) const override {
    return m_in.findPopMenuByAlias(alias);
  }
  void addPopMenu(CKvPopMenu* menu) override { m_in.addPopMenu(menu); }
  void insertPopMenuAt(CKvPopMenu* menu, int32_t i) override { m_in.insertPopMenuAt(menu, i); }
  void removePopMenu(CKvPopMenu* menu) override { m_in.removePopMenu(menu); }
  void removePopMenuAt(int32_t i) override { m_in.removePopMenuAt(i); }
  // Builds the host's menu class in place of ours, for the same reason as createItemAt in
  // HostPopMenu. The index goes to the inner root unchanged, so its rules for positions hold here
  // too.
  CKvPopMenu* createPopMenuAt(int32_t index, const PdChar* uid) override {
    auto* menu = new HostPopMenu;
    // The UID is set before the insert, so the inner root gets a menu that already has its
    // identity.
    menu->setUID(uid);
    m_in.insertPopMenuAt(menu, index);
    return menu;
  }
  void movePopMenu(int32_t from, int32_t to) override { m_in.movePopMenu(from, to); }
  CKvCustSection* getOwner() const override { return nullptr; }
  void copyFrom(CKvPopMenuRoot* other) override { m_in.copyFrom(other); }
  // The flag is the inner root's; the wrapper keeps no second one that could fall out of step with
  // it.
  bool isModified() const override { return m_in.isModified(); }
  void setModified(bool modified) override { m_in.setModified(modified); }

 private:
  CPopMenuRootImpl m_in;
};

}  // namespace cuikit::test
