// Pop menus and toolbars of a host's own classes: each holds one of ours and hands every call
// on to it, so that a reader or writer given one must go through the interface, not our own
// paths. A host's menu or toolbar makes the host's own items, a host's root the host's menus.
#pragma once

#include "menus/PopMenuImpl.h"
#include "menus/ToolbarImpl.h"

namespace cuikit::test {

// The calls every pop menu entry and toolbar item has.
#define CUIKIT_HOST_ITEM(ItemBase)                                            \
  void copyFrom(ItemBase* other) override { m_in.copyFrom(other); }           \
  int32_t getItemType() const override { return m_in.getItemType(); }         \
  PdString getUID() const override { return m_in.getUID(); }                  \
  void setUID(const PdChar* uid) override { m_in.setUID(uid); }               \
  int32_t getMajorVersion() const override { return m_in.getMajorVersion(); } \
  int32_t getMinorVersion() const override { return m_in.getMinorVersion(); } \
  int32_t getUserVersion() const override { return m_in.getUserVersion(); }   \
  void setMajorVersion(int32_t v) override { m_in.setMajorVersion(v); }       \
  void setMinorVersion(int32_t v) override { m_in.setMinorVersion(v); }       \
  void setUserVersion(int32_t v) override { m_in.setUserVersion(v); }         \
  CKvCustSection* getOwner() const override { return nullptr; }               \
  PdString getMenuGroupName() const override { return {}; }

// The calls a pop menu and a toolbar share: UID, stamp, name, aliases and items.
#define CUIKIT_HOST_MENU(Self, ItemBase)                                                        \
  void copyFrom(Self* other) override { m_in.copyFrom(other); }                                 \
  PdString getUID() const override { return m_in.getUID(); }                                    \
  void setUID(const PdChar* t) override { m_in.setUID(t); }                                     \
  int32_t getMajorVersion() const override { return m_in.getMajorVersion(); }                   \
  int32_t getMinorVersion() const override { return m_in.getMinorVersion(); }                   \
  int32_t getUserVersion() const override { return m_in.getUserVersion(); }                     \
  void setMajorVersion(int32_t v) override { m_in.setMajorVersion(v); }                         \
  void setMinorVersion(int32_t v) override { m_in.setMinorVersion(v); }                         \
  void setUserVersion(int32_t v) override { m_in.setUserVersion(v); }                           \
  PdString getName() const override { return m_in.getName(); }                                  \
  int32_t getNameXlate() const override { return m_in.getNameXlate(); }                         \
  PdString getNameUID() const override { return m_in.getNameUID(); }                            \
  PdString getDescription() const override { return m_in.getDescription(); }                    \
  int32_t getDescriptionXlate() const override { return m_in.getDescriptionXlate(); }           \
  PdString getDescriptionUID() const override { return m_in.getDescriptionUID(); }              \
  void setName(const PdChar* t) override { m_in.setName(t); }                                   \
  void setNameXlate(int32_t v) override { m_in.setNameXlate(v); }                               \
  void setNameUID(const PdChar* t) override { m_in.setNameUID(t); }                             \
  void setDescription(const PdChar* t) override { m_in.setDescription(t); }                     \
  void setDescriptionXlate(int32_t v) override { m_in.setDescriptionXlate(v); }                 \
  void setDescriptionUID(const PdChar* t) override { m_in.setDescriptionUID(t); }               \
  void addAlias(const PdChar* alias) override { m_in.addAlias(alias); }                         \
  void insertAliasAt(const PdChar* alias, int32_t i) override { m_in.insertAliasAt(alias, i); } \
  void removeAliasAt(int32_t i) override { m_in.removeAliasAt(i); }                             \
  void removeAlias(const PdChar* alias) override { m_in.removeAlias(alias); }                   \
  int32_t getAliasCount() const override { return m_in.getAliasCount(); }                       \
  PdString getAliasAt(int32_t i) const override { return m_in.getAliasAt(i); }                  \
  void clearAliases() override { m_in.clearAliases(); }                                         \
  int32_t getItemCount() const override { return m_in.getItemCount(); }                         \
  ItemBase* getItemAt(int32_t i) const override { return m_in.getItemAt(i); }                   \
  void addItem(ItemBase* item) override { m_in.addItem(item); }                                 \
  void insertItemAt(ItemBase* item, int32_t i) override { m_in.insertItemAt(item, i); }         \
  void removeItem(ItemBase* item) override { m_in.removeItem(item); }                           \
  void removeItemAt(int32_t i) override { m_in.removeItemAt(i); }                               \
  void moveItem(int32_t from, int32_t to) override { m_in.moveItem(from, to); }                 \
  CKvCustSection* getOwner() const override { return nullptr; }                                 \
  PdString getMenuGroupName() const override { return {}; }

// A root of Name elements (PopMenu, Toolbar), whose new ones are Host##Name.
#define CUIKIT_HOST_ROOT(Self, Name, Element)                                            \
  int32_t get##Name##Count() const override { return m_in.get##Name##Count(); }          \
  Element* get##Name##At(int32_t i) const override { return m_in.get##Name##At(i); }     \
  Element* find##Name##ByUID(const PdChar* uid) const override {                         \
    return m_in.find##Name##ByUID(uid);                                                  \
  }                                                                                      \
  Element* find##Name##ByAlias(const PdChar* alias) const override {                     \
    return m_in.find##Name##ByAlias(alias);                                              \
  }                                                                                      \
  void add##Name(Element* e) override { m_in.add##Name(e); }                             \
  void insert##Name##At(Element* e, int32_t i) override { m_in.insert##Name##At(e, i); } \
  void remove##Name(Element* e) override { m_in.remove##Name(e); }                       \
  void remove##Name##At(int32_t i) override { m_in.remove##Name##At(i); }                \
  Element* create##Name##At(int32_t index, const PdChar* uid) override {                 \
    auto* created = new Host##Name;                                                      \
    created->setUID(uid);                                                                \
    m_in.insert##Name##At(created, index);                                               \
    return created;                                                                      \
  }                                                                                      \
  void move##Name(int32_t from, int32_t to) override { m_in.move##Name(from, to); }      \
  CKvCustSection* getOwner() const override { return nullptr; }                          \
  void copyFrom(Self* other) override { m_in.copyFrom(other); }                          \
  bool isModified() const override { return m_in.isModified(); }                         \
  void setModified(bool modified) override { m_in.setModified(modified); }

// Entry for both commands and separators: the separator value decides which one it is, and
// setSeparator can change it later. The state sits in m_in, but the object a menu lists is this
// wrapper, which derives from the interface and not from CPopMenuItemImpl. A dynamic_cast to
// CPopMenuItemImpl therefore gives null, and a static_cast to it would be undefined behaviour,
// which is how code that skips the interface shows up.
class HostPopMenuItem final : public CKvPopMenuItem {
 public:
  // The value is handed to m_in as it comes. HostPopMenu::createItemAt passes the result of a
  // comparison, so it arrives there as 1 for a separator and 0 for a command.
  explicit HostPopMenuItem(int32_t separator) : m_in(nullptr, separator) {}
  // The argument is the parameter type of copyFrom and must match the base's signature, or the
  // override does not compile. copyFrom passes the other object on as it is, without unwrapping
  // it, so when the source is a host item m_in is given the wrapper and has to read it through the
  // interface. Two answers bypass m_in: getOwner gives null and getMenuGroupName an empty string.
  CUIKIT_HOST_ITEM(CKvPopMenuItemBase)
  int32_t getEntryKind() const override { return m_in.getEntryKind(); }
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
  // Held by value, so it lives and dies with the wrapper. Its address is not the wrapper's: a
  // pointer kept in a menu's list is the wrapper's, and removeItem has to be given that same
  // pointer.
  CPopMenuItemImpl m_in;
};

// Entry that opens a submenu. It names the menu by UID and holds no pointer to it, so turning the
// UID into a menu is up to the caller, for instance with findPopMenuByUID on a root.
class HostPopMenuRef final : public CKvPopMenuRef {
 public:
  HostPopMenuRef() : m_in(nullptr) {}
  CUIKIT_HOST_ITEM(CKvPopMenuItemBase)
  int32_t getEntryKind() const override { return m_in.getEntryKind(); }
  PdString getPopMenuUID() const override { return m_in.getPopMenuUID(); }
  void setPopMenuUID(const PdChar* uid) override { m_in.setPopMenuUID(uid); }

 private:
  CPopMenuRefImpl m_in;
};

// Pop menu whose aliases, names and entry list live in m_in. The list takes CKvPopMenuItemBase
// pointers, so it can hold host entries beside entries of another class; addItem and insertItemAt
// wrap nothing and pass on the pointer they get.
class HostPopMenu final : public CKvPopMenu {
 public:
  // Takes no arguments because createPopMenuAt in the root makes it with a plain new and sets the
  // UID afterwards.
  HostPopMenu() : m_in(nullptr) {}
  // createItemAt is left out of this shared macro, since a pop menu and a toolbar make different
  // item classes and treat a type they do not know differently.
  CUIKIT_HOST_MENU(CKvPopMenu, CKvPopMenuItemBase)
  int32_t hasDiesel() const override { return m_in.hasDiesel(); }
  void setHasDiesel(int32_t v) override { m_in.setHasDiesel(v); }
  int32_t getWorkspaceBehavior() const override { return m_in.getWorkspaceBehavior(); }
  void setWorkspaceBehavior(int32_t v) override { m_in.setWorkspaceBehavior(v); }
  // This and the next two getters have no setter here. m_in works out the answers from its own
  // state, and it sees alias changes because the alias calls are passed to the same object.
  PdString getPullDownAlias() const override { return m_in.getPullDownAlias(); }
  PdString getContextAlias() const override { return m_in.getContextAlias(); }
  PopMenuKind getMenuKind() const override { return m_in.getMenuKind(); }
  // Makes the host's own entry instead of passing the call to m_in.createItemAt, so that entries
  // created through the interface are wrappers too. For example, createItemAt(2, Separator) fails
  // the Submenu test, passes the second one, builds HostPopMenuItem(1), inserts it in m_in at 2
  // and returns that same pointer.
  CKvPopMenuItemBase* createItemAt(int32_t index, int32_t type) override {
    CKvPopMenuItemBase* item = nullptr;
    // Submenu needs its own class because HostPopMenuItem has no menu UID to set. A type that
    // matches neither test leaves item null.
    if (type == PopMenuItemType::Submenu)
      item = new HostPopMenuRef;
    else if (type == PopMenuItemType::Command || type == PopMenuItemType::Separator)
      item = new HostPopMenuItem(type == PopMenuItemType::Separator);
    // The check keeps a null out of the list: for an unknown type the menu stays as it was and the
    // caller gets null. The index is not checked here but goes to m_in as given.
    if (item) m_in.insertItemAt(item, index);
    return item;
  }

 private:
  CPopMenuImpl m_in;
};

// Root holding the pop menus in m_in. Lookups hand back the pointers m_in holds, as CKvPopMenu, so
// a caller reaches a host menu through its interface.
class HostPopMenuRoot final : public CKvPopMenuRoot {
 public:
  HostPopMenuRoot() : m_in(nullptr) {}
  // The second argument is pasted into the method names and into the class to create, so PopMenu
  // gives createPopMenuAt and new HostPopMenu. That class must be declared above this point and
  // keep its name. On creation the UID is set before the insert, so m_in receives a menu that
  // already has it.
  CUIKIT_HOST_ROOT(CKvPopMenuRoot, PopMenu, CKvPopMenu)

 private:
  CPopMenuRootImpl m_in;
};

// Toolbar separator, with nothing beyond the calls shared by the items. Unlike in a pop menu, it
// is a class of its own and not a button with a flag, so a button cannot be turned into one by a
// setter.
class HostToolbarSeparator final : public CKvToolbarSeperator {
 public:
  HostToolbarSeparator() : m_in(nullptr) {}
  CUIKIT_HOST_ITEM(CKvToolbarItemBase)

 private:
  CToolbarSeperatorImpl m_in;
};

// Toolbar button. As with the pop menu entry, values set through the interface land in m_in and
// are read back from there.
class HostToolbarButton final : public CKvToolbarButton {
 public:
  HostToolbarButton() : m_in(nullptr) {}
  CUIKIT_HOST_ITEM(CKvToolbarItemBase)
  PdString getName() const override { return m_in.getName(); }
  int32_t getNameXlate() const override { return m_in.getNameXlate(); }
  PdString getNameUID() const override { return m_in.getNameUID(); }
  PdString getMenuMacroID() const override { return m_in.getMenuMacroID(); }
  PdString getExtraText1() const override { return m_in.getExtraText1(); }
  PdString getExtraText2() const override { return m_in.getExtraText2(); }
  void setName(const PdChar* t) override { m_in.setName(t); }
  void setNameXlate(int32_t v) override { m_in.setNameXlate(v); }
  void setNameUID(const PdChar* t) override { m_in.setNameUID(t); }
  void setMenuMacroID(const PdChar* t) override { m_in.setMenuMacroID(t); }
  void setExtraText1(const PdChar* t) override { m_in.setExtraText1(t); }
  void setExtraText2(const PdChar* t) override { m_in.setExtraText2(t); }

 private:
  CToolbarButtonImpl m_in;
};

// Its buttons and separators are the host's own; its controls and flyouts are ours.
class HostToolbar final : public CKvToolbar {
 public:
  // The root's createToolbarAt relies on this constructor taking no arguments, as it sets the UID
  // in a separate step.
  HostToolbar() : m_in(nullptr) {}
  CUIKIT_HOST_MENU(CKvToolbar, CKvToolbarItemBase)
  int32_t getReserved() const override { return m_in.getReserved(); }
  int32_t getToolbarOrient() const override { return m_in.getToolbarOrient(); }
  int32_t isVisible() const override { return m_in.isVisible(); }
  int32_t getXVal() const override { return m_in.getXVal(); }
  int32_t getYVal() const override { return m_in.getYVal(); }
  int32_t getRows() const override { return m_in.getRows(); }
  void setToolbarOrient(int32_t v) override { m_in.setToolbarOrient(v); }
  void setVisible(int32_t v) override { m_in.setVisible(v); }
  void setXVal(int32_t v) override { m_in.setXVal(v); }
  void setYVal(int32_t v) override { m_in.setYVal(v); }
  void setRows(int32_t v) override { m_in.setRows(v); }
  // Differs from HostPopMenu::createItemAt in what happens to other types: there they give null,
  // here they are left to m_in. For example, (0, Button) builds a HostToolbarButton and inserts it
  // at 0, while a flyout type matches neither test and goes on to m_in.createItemAt with the same
  // index.
  CKvToolbarItemBase* createItemAt(int32_t index, int32_t type) override {
    CKvToolbarItemBase* item = nullptr;
    if (type == ToolbarItemType::Button) item = new HostToolbarButton;
    if (type == ToolbarItemType::Separator) item = new HostToolbarSeparator;
    // Must return at once: m_in.createItemAt is given the index and places its item itself, so
    // going on to the insert below would pass it a null. Whatever m_in returns goes back to the
    // caller unchanged.
    if (!item) return m_in.createItemAt(index, type);
    // Goes into the same m_in that places the items made by the fallback above, so host items and
    // the others share one list and one numbering.
    m_in.insertItemAt(item, index);
    return item;
  }

 private:
  CToolbarImpl m_in;
};

// Toolbar counterpart of HostPopMenuRoot, built from the same macro.
class HostToolbarRoot final : public CKvToolbarRoot {
 public:
  HostToolbarRoot() : m_in(nullptr) {}
  // Here the pasted name is Toolbar, so createToolbarAt makes a HostToolbar, sets its UID and then
  // inserts it. addToolbar and insertToolbarAt take any CKvToolbar as it is, so toolbars of other
  // classes can stand in the same root.
  CUIKIT_HOST_ROOT(CKvToolbarRoot, Toolbar, CKvToolbar)

 private:
  CToolbarRootImpl m_in;
};

#undef CUIKIT_HOST_ITEM
#undef CUIKIT_HOST_MENU
#undef CUIKIT_HOST_ROOT

}  // namespace cuikit::test
