// Toolbars of a host's own classes: each holds one of ours and hands every call on to it, so
// that a reader or writer given one must go through the interface, not our own paths.
#pragma once

#include "menus/ToolbarImpl.h"

namespace cuikit::test {

// The calls every toolbar item has, handed on to `m_in`.
#define CUIKIT_HOST_TOOLBAR_ITEM                                              \
  void copyFrom(CKvToolbarItemBase* other) override { m_in.copyFrom(other); } \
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

// Adds nothing to the shared item calls, so the macro supplies its whole interface. It still needs
// a class of its own, because a reader or writer tells a separator by its item type and interface.
class HostToolbarSeparator final : public CKvToolbarSeperator {
 public:
  HostToolbarSeparator() : m_in(nullptr) {}
  // Expands to complete overrides that name `m_in`. A class using the macro must therefore have a
  // member of exactly that name, whose type offers the same calls.
  CUIKIT_HOST_TOOLBAR_ITEM

 private:
  CToolbarSeperatorImpl m_in;
};

// The shared calls come from the macro; those written out below are the ones a separator lacks.
class HostToolbarButton final : public CKvToolbarButton {
 public:
  HostToolbarButton() : m_in(nullptr) {}
  // `m_in` is declared further down, which is fine: bodies written inside a class are compiled as
  // if the class were complete. The macro ends without a newline of its own, so the next method
  // simply follows it.
  CUIKIT_HOST_TOOLBAR_ITEM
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
  // The one place where the button's data lives. Getters and setters both go here, so a value set
  // through the interface is read back from the same object.
  CToolbarButtonImpl m_in;
};

#undef CUIKIT_HOST_TOOLBAR_ITEM

// Its buttons and separators are the host's own too; other items are ours.
class HostToolbar final : public CKvToolbar {
 public:
  // Null is passed on to the inner toolbar, and getOwner below answers null by itself without
  // asking it.
  HostToolbar() : m_in(nullptr) {}
  // A copy is carried out wholly by the inner toolbar. It cannot reach createItemAt of this class,
  // which is not derived from it, so the choice of host classes made there plays no part in a
  // copy.
  void copyFrom(CKvToolbar* other) override { m_in.copyFrom(other); }
  int32_t getReserved() const override { return m_in.getReserved(); }
  PdString getUID() const override { return m_in.getUID(); }
  int32_t getToolbarOrient() const override { return m_in.getToolbarOrient(); }
  int32_t isVisible() const override { return m_in.isVisible(); }
  int32_t getXVal() const override { return m_in.getXVal(); }
  int32_t getYVal() const override { return m_in.getYVal(); }
  int32_t getRows() const override { return m_in.getRows(); }
  int32_t getMajorVersion() const override { return m_in.getMajorVersion(); }
  int32_t getMinorVersion() const override { return m_in.getMinorVersion(); }
  int32_t getUserVersion() const override { return m_in.getUserVersion(); }
  PdString getDescription() const override { return m_in.getDescription(); }
  int32_t getDescriptionXlate() const override { return m_in.getDescriptionXlate(); }
  PdString getDescriptionUID() const override { return m_in.getDescriptionUID(); }
  PdString getName() const override { return m_in.getName(); }
  int32_t getNameXlate() const override { return m_in.getNameXlate(); }
  PdString getNameUID() const override { return m_in.getNameUID(); }
  void setUID(const PdChar* t) override { m_in.setUID(t); }
  void setToolbarOrient(int32_t v) override { m_in.setToolbarOrient(v); }
  void setVisible(int32_t v) override { m_in.setVisible(v); }
  void setXVal(int32_t v) override { m_in.setXVal(v); }
  void setYVal(int32_t v) override { m_in.setYVal(v); }
  void setRows(int32_t v) override { m_in.setRows(v); }
  void setMajorVersion(int32_t v) override { m_in.setMajorVersion(v); }
  void setMinorVersion(int32_t v) override { m_in.setMinorVersion(v); }
  void setUserVersion(int32_t v) override { m_in.setUserVersion(v); }
  void setDescription(const PdChar* t) override { m_in.setDescription(t); }
  void setDescriptionXlate(int32_t v) override { m_in.setDescriptionXlate(v); }
  void setDescriptionUID(const PdChar* t) override { m_in.setDescriptionUID(t); }
  void setName(const PdChar* t) override { m_in.setName(t); }
  void setNameXlate(int32_t v) override { m_in.setNameXlate(v); }
  void setNameUID(const PdChar* t) override { m_in.setNameUID(t); }
  void addAlias(const PdChar* alias) override { m_in.addAlias(alias); }
  void insertAliasAt(const PdChar* alias, int32_t i) override { m_in.insertAliasAt(alias, i); }
  void removeAliasAt(int32_t i) override { m_in.removeAliasAt(i); }
  void removeAlias(const PdChar* alias) override { m_in.removeAlias(alias); }
  int32_t getAliasCount() const override { return m_in.getAliasCount(); }
  PdString getAliasAt(int32_t i) const override { return m_in.getAliasAt(i); }
  void clearAliases() override { m_in.clearAliases(); }
  int32_t getItemCount() const override { return m_in.getItemCount(); }
  // Returns what the inner list stores, which may be a host button or separator or, for other
  // types, one of our items. Callers should go by getItemType and not by the concrete class.
  CKvToolbarItemBase* getItemAt(int32_t i) const override { return m_in.getItemAt(i); }
  void addItem(CKvToolbarItemBase* item) override { m_in.addItem(item); }
  // Takes one of two paths. Button and Separator are built here as host objects and inserted by
  // hand; other types go to the inner toolbar, which creates and inserts in one call.
  CKvToolbarItemBase* createItemAt(int32_t index, int32_t type) override {
    CKvToolbarItemBase* item = nullptr;
    // At most one of the two tests can match, so the second never replaces an object made by the
    // first.
    if (type == ToolbarItemType::Button) item = new HostToolbarButton;
    if (type == ToolbarItemType::Separator) item = new HostToolbarSeparator;
    // Must return at once, as the inner toolbar has already placed its item; going on to the
    // insert below would be wrong for it. With type Flyout, for example, both tests fail and the
    // result is our own flyout. HostPopMenu differs here: it answers null for a type it does not
    // know.
    if (!item) return m_in.createItemAt(index, type);
    // The inner list receives the wrapper, so a later getItemAt returns the same pointer that this
    // call returns.
    m_in.insertItemAt(item, index);
    return item;
  }
  void insertItemAt(CKvToolbarItemBase* item, int32_t i) override { m_in.insertItemAt(item, i); }
  void removeItem(CKvToolbarItemBase* item) override { m_in.removeItem(item); }
  void removeItemAt(int32_t i) override { m_in.removeItemAt(i); }
  void moveItem(int32_t from, int32_t to) override { m_in.moveItem(from, to); }
  // No section is named, so code that needs the owner has to take it from elsewhere when it is
  // given a host toolbar.
  CKvCustSection* getOwner() const override { return nullptr; }
  PdString getMenuGroupName() const override { return {}; }

 private:
  // Position, rows, visibility, aliases and the item list are all kept here; the wrapper has no
  // fields beside it.
  CToolbarImpl m_in;
};

// Its toolbars are the host's own too.
class HostToolbarRoot final : public CKvToolbarRoot {
 public:
  // Starts without a parent, so a test can build the root on its own, with no section around it.
  HostToolbarRoot() : m_in(nullptr) {}
  int32_t getToolbarCount() const override { return m_in.getToolbarCount(); }
  CKvToolbar* getToolbarAt(int32_t i) const override { return m_in.getToolbarAt(i); }
  // Yields the stored toolbar itself and not a copy, so edits made through the result show in this
  // root.
  CKvToolbar* findToolbarByUID(const PdChar* uid) const override {
    return m_in.findToolbarByUID(uid);
  }
  CKvToolbar* findToolbarByAlias(const PdChar* alias) const override {
    return m_in.findToolbarByAlias(alias);
  }
  void addToolbar(CKvToolbar* toolbar) override { m_in.addToolbar(toolbar); }
  // Takes a toolbar of either a host class or ours; the parameter is the interface, and nothing
  // here looks at the concrete class.
  void insertToolbarAt(CKvToolbar* toolbar, int32_t i) override {
    m_in.insertToolbarAt(toolbar, i);
  }
  void removeToolbar(CKvToolbar* toolbar) override { m_in.removeToolbar(toolbar); }
  void removeToolbarAt(int32_t i) override { m_in.removeToolbarAt(i); }
  // Creates a HostToolbar where the inner root would create our own class. A reader that fills a
  // root through this call therefore gets host toolbars, and from their createItemAt host buttons
  // and separators.
  CKvToolbar* createToolbarAt(int32_t index, const PdChar* uid) override {
    auto* toolbar = new HostToolbar;
    // Done before the insert, so the toolbar never sits in the list without the UID that was asked
    // for.
    toolbar->setUID(uid);
    m_in.insertToolbarAt(toolbar, index);
    return toolbar;
  }
  void moveToolbar(int32_t from, int32_t to) override { m_in.moveToolbar(from, to); }
  CKvCustSection* getOwner() const override { return nullptr; }
  // The inner root does the copying and any creating that goes with it; createToolbarAt above is
  // not called back for it.
  void copyFrom(CKvToolbarRoot* other) override { m_in.copyFrom(other); }
  bool isModified() const override { return m_in.isModified(); }
  // Sets the flag on the inner root, the same one isModified reads, so clearing it here is seen at
  // once through the interface.
  void setModified(bool modified) override { m_in.setModified(modified); }

 private:
  // Owns the list of toolbars and the modified flag for the wrapper, and shares its lifetime.
  CToolbarRootImpl m_in;
};

}  // namespace cuikit::test
