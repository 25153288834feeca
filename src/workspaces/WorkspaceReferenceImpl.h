/*
 * Stores a workspace's reference collections and their elements in memory and keeps track of
 * whether they were changed. Each collection has a modified flag; elements have none and pass
 * changes on to the holder given at construction, with ribbon panels reaching the ribbon
 * collection through their tab. Setters write the field and then mark, with no range check.
 * Marking stops at the collection: the owner section is stored and handed out, not notified. Code
 * that fills a collection through setters and wants it to count as unchanged has to call
 * setModified(false) afterwards.
 */
#pragma once

#include "../macros/Element.h"
#include "WorkspaceReference.h"

namespace cuikit {

// Reference elements keep the collection that holds them (they are only ever made by it) and
// report their changes to it.
template <class Holder>
class HeldElement {
 protected:
  // Both pointers are kept as given and not owned. The holder has to outlive the element, which is
  // the case while the element sits in the holder's own list.
  HeldElement(CKvCustSection* owner, Holder* holder) : m_owner(owner), m_holder(holder) {}
  // Can be const because it changes the holder and not the element. It passes only true, so an
  // element can set the flag but not clear it. With a null holder the change is stored but
  // reported to nobody.
  void markHolder() const {
    if (m_holder) m_holder->setModified(true);
  }
  // Common path of the element setters for strings and integers alike: T(value) turns a const
  // PdChar* into a PdString and leaves an int32_t as it is.
  template <class T, class V>
  void store(T& field, V value) {
    // The old value is not compared, so storing 5 over 5 also marks the collection as modified.
    field = T(value);
    markHolder();
  }
  // Handed out by getOwner(); a tab also passes it on to the panels it creates.
  CKvCustSection* m_owner;
  Holder* m_holder;
};

}  // namespace cuikit

// HeldElement is a private base, the default for a class, which keeps store() and markHolder() out
// of reach of the element's users. WithExtraContent is a public base and can be reached from
// outside.
class CWSPopImpl final : public CKvWSPop,
                         cuikit::HeldElement<CKvWSPopRoot>,
                         public cuikit::WithExtraContent {
 public:
  CWSPopImpl(CKvCustSection* owner, CKvWSPopRoot* holder) : HeldElement(owner, holder) {}
  PdString getUID() const override { return m_uid; }
  PdString getMenuGroup() const override { return m_menuGroup; }
  PdString getPopMenuUID() const override { return m_popMenuUID; }
  int32_t getDisplay() const override { return m_display; }
  int32_t getMajorVersion() const override { return m_revision.major; }
  int32_t getMinorVersion() const override { return m_revision.minor; }
  int32_t getUserVersion() const override { return m_revision.user; }
  void setUID(const PdChar* uid) override { store(m_uid, uid); }
  void setMenuGroup(const PdChar* name) override { store(m_menuGroup, name); }
  void setPopMenuUID(const PdChar* uid) override { store(m_popMenuUID, uid); }
  void setDisplay(int32_t flag) override { store(m_display, flag); }
  // The three revision parts are set one at a time, so a new major version leaves the minor and
  // user versions as they were.
  void setMajorVersion(int32_t v) override { store(m_revision.major, v); }
  void setMinorVersion(int32_t v) override { store(m_revision.minor, v); }
  void setUserVersion(int32_t v) override { store(m_revision.user, v); }
  CKvCustSection* getOwner() const override { return m_owner; }
  void copyFrom(CKvWSPop* other) override;

 private:
  PdString m_uid;
  PdString m_menuGroup;
  PdString m_popMenuUID;
  // Starts at a plain 0, whereas the display setting of CWSESWImpl starts at an ignore value, so
  // the two defaults must not be merged.
  int32_t m_display = 0;
  cuikit::Revision m_revision;
};

// Keeps coordinates and dock row and column side by side. No setter touches a second field:
// changing the orientation leaves both sets as they were, and the caller has to keep them
// consistent.
class CWSToolbarImpl final : public CKvWSToolbar,
                             cuikit::HeldElement<CKvWSToolbarRoot>,
                             public cuikit::WithExtraContent {
 public:
  CWSToolbarImpl(CKvCustSection* owner, CKvWSToolbarRoot* holder) : HeldElement(owner, holder) {}
  PdString getUID() const override { return m_uid; }
  PdString getMenuGroup() const override { return m_menuGroup; }
  PdString getToolbarUID() const override { return m_toolbarUID; }
  int32_t getDisplay() const override { return m_display; }
  int32_t getToolbarOrient() const override { return m_orient; }
  int32_t getXVal() const override { return m_x; }
  int32_t getYVal() const override { return m_y; }
  int32_t getRows() const override { return m_rows; }
  int32_t getDockRow() const override { return m_dockRow; }
  int32_t getDockColumn() const override { return m_dockColumn; }
  int32_t getMajorVersion() const override { return m_revision.major; }
  int32_t getMinorVersion() const override { return m_revision.minor; }
  int32_t getUserVersion() const override { return m_revision.user; }
  void setUID(const PdChar* uid) override { store(m_uid, uid); }
  void setMenuGroup(const PdChar* name) override { store(m_menuGroup, name); }
  void setToolbarUID(const PdChar* uid) override { store(m_toolbarUID, uid); }
  void setDisplay(int32_t flag) override { store(m_display, flag); }
  void setToolbarOrient(int32_t side) override { store(m_orient, side); }
  void setXVal(int32_t v) override { store(m_x, v); }
  void setYVal(int32_t v) override { store(m_y, v); }
  void setRows(int32_t v) override { store(m_rows, v); }
  void setDockRow(int32_t v) override { store(m_dockRow, v); }
  void setDockColumn(int32_t v) override { store(m_dockColumn, v); }
  void setMajorVersion(int32_t v) override { store(m_revision.major, v); }
  void setMinorVersion(int32_t v) override { store(m_revision.minor, v); }
  void setUserVersion(int32_t v) override { store(m_revision.user, v); }
  CKvCustSection* getOwner() const override { return m_owner; }
  void copyFrom(CKvWSToolbar* other) override;

 private:
  PdString m_uid;
  PdString m_menuGroup;
  PdString m_toolbarUID;
  int32_t m_display = 0;
  // A new toolbar reference counts as floating, at position 0, 0 and with 0 rows, until a setter
  // or copyFrom changes it.
  int32_t m_orient = kWsToolbarDockFloating;
  int32_t m_x = 0;
  int32_t m_y = 0;
  int32_t m_rows = 0;
  int32_t m_dockRow = 0;
  int32_t m_dockColumn = 0;
  cuikit::Revision m_revision;
};

// Sits in the middle of the ribbon tree, as an element of the ribbon collection and as the holder
// of its panels. It has no modified flag, and its setModified() ignores the argument: whatever a
// panel passes, the ribbon collection is marked.
class CWSRibbonTabSourceImpl final : public CKvWSRibbonTabSourceReference,
                                     cuikit::HeldElement<CKvWSRibbonRoot>,
                                     public cuikit::WithExtraContent {
 public:
  CWSRibbonTabSourceImpl(CKvCustSection* owner, CKvWSRibbonRoot* holder)
      : HeldElement(owner, holder) {}
  PdString getUID() const override { return m_uid; }
  PdString getMenuGroup() const override { return m_menuGroup; }
  PdString getTabId() const override { return m_tabId; }
  int32_t getShow() const override { return m_show; }
  int32_t getIsActive() const override { return m_active; }
  int32_t getMajorVersion() const override { return m_revision.major; }
  int32_t getMinorVersion() const override { return m_revision.minor; }
  int32_t getUserVersion() const override { return m_revision.user; }
  void setUID(const PdChar* uid) override { store(m_uid, uid); }
  void setMenuGroup(const PdChar* name) override { store(m_menuGroup, name); }
  void setTabId(const PdChar* uid) override { store(m_tabId, uid); }
  void setShow(int32_t v) override { store(m_show, v); }
  void setIsActive(int32_t v) override { store(m_active, v); }
  void setMajorVersion(int32_t v) override { store(m_revision.major, v); }
  void setMinorVersion(int32_t v) override { store(m_revision.minor, v); }
  void setUserVersion(int32_t v) override { store(m_revision.user, v); }
  int32_t getPanelReferenceCount() const override { return m_panels.count(); }
  // The pointer is lent. The panel stays in the tab's list, so the pointer must not be used after
  // the panel is removed or after copyFrom has replaced the list.
  CKvWSRibbonPanelSourceReference* getPanelReferenceAt(int32_t index) const override {
    return m_panels.checkedAt(index);
  }
  CKvWSRibbonPanelSourceReference* createPanelReferenceAt(int32_t index) override;
  void removePanelReferenceAt(int32_t index) override;
  void movePanelReference(int32_t from, int32_t to) override;
  CKvCustSection* getOwner() const override { return m_owner; }
  void copyFrom(CKvWSRibbonTabSourceReference* other) override;

  // Panel references report their changes here; they reach the ribbon collection.
  void setModified(bool) { markHolder(); }

 private:
  PdString m_uid;
  PdString m_menuGroup;
  PdString m_tabId;
  int32_t m_show = 0;
  int32_t m_active = 0;
  cuikit::Revision m_revision;
  // Each panel points back to the tab that made it. Putting a panel into another tab's list would
  // send its changes to the wrong tab; create one there and use copyFrom instead.
  cuikit::OwningList<CKvWSRibbonPanelSourceReference> m_panels;
};

// The holder is the concrete tab class and not its interface, because changes go to
// CWSRibbonTabSourceImpl::setModified(). That class has to be defined above this one, since the
// inline setters here need its complete type.
class CWSRibbonPanelSourceImpl final : public CKvWSRibbonPanelSourceReference,
                                       cuikit::HeldElement<CWSRibbonTabSourceImpl>,
                                       public cuikit::WithExtraContent {
 public:
  CWSRibbonPanelSourceImpl(CKvCustSection* owner, CWSRibbonTabSourceImpl* tab)
      : HeldElement(owner, tab) {}
  PdString getUID() const override { return m_uid; }
  PdString getPanelId() const override { return m_panelId; }
  int32_t getOrientation() const override { return m_orientation; }
  int32_t getShow() const override { return m_show; }
  int32_t getXVal() const override { return m_x; }
  int32_t getYVal() const override { return m_y; }
  PdString getFloatingGroup() const override { return m_floatingGroup; }
  PdString getFloatingOrder() const override { return m_floatingOrder; }
  int32_t getFloatingOrientation() const override { return m_floatingOrientation; }
  int32_t getPanelResizeOrder() const override { return m_resizeOrder; }
  int32_t getMajorVersion() const override { return m_revision.major; }
  int32_t getMinorVersion() const override { return m_revision.minor; }
  int32_t getUserVersion() const override { return m_revision.user; }
  void setUID(const PdChar* uid) override { store(m_uid, uid); }
  void setPanelId(const PdChar* uid) override { store(m_panelId, uid); }
  void setOrientation(int32_t v) override { store(m_orientation, v); }
  void setShow(int32_t v) override { store(m_show, v); }
  // A call such as setXVal(5) stores the 5, then calls the tab's setModified(true), whose
  // markHolder() calls setModified(true) on the ribbon collection, where the flag is set.
  void setXVal(int32_t v) override { store(m_x, v); }
  void setYVal(int32_t v) override { store(m_y, v); }
  void setFloatingGroup(const PdChar* text) override { store(m_floatingGroup, text); }
  void setFloatingOrder(const PdChar* text) override { store(m_floatingOrder, text); }
  void setFloatingOrientation(int32_t v) override { store(m_floatingOrientation, v); }
  void setPanelResizeOrder(int32_t v) override { store(m_resizeOrder, v); }
  void setMajorVersion(int32_t v) override { store(m_revision.major, v); }
  void setMinorVersion(int32_t v) override { store(m_revision.minor, v); }
  void setUserVersion(int32_t v) override { store(m_revision.user, v); }
  CKvCustSection* getOwner() const override { return m_owner; }
  void copyFrom(CKvWSRibbonPanelSourceReference* other) override;

 private:
  PdString m_uid;
  PdString m_panelId;
  // Docking state and floating orientation are separate fields. A new panel is docked and still
  // has a floating orientation, horizontal, which stays stored whatever the docking state is.
  int32_t m_orientation = kWsPanelDocked;
  int32_t m_show = 0;
  int32_t m_x = 0;
  int32_t m_y = 0;
  // Floating group and floating order are kept as text and not parsed here, so "1" and "01" stay
  // different values.
  PdString m_floatingGroup;
  PdString m_floatingOrder;
  int32_t m_floatingOrientation = kWsPanelHorizontal;
  // Starts at 100 while show, x and y start at 0, so a test against 0 does not tell whether the
  // resize order was ever set.
  int32_t m_resizeOrder = 100;
  cuikit::Revision m_revision;
};

// Holds two sets of position and size, the plain one and the dock one. Writing one leaves the
// other alone, and a zero or negative size is stored as given.
class CWSESWImpl final : public CKvWSESW,
                         cuikit::HeldElement<CKvWSESWRoot>,
                         public cuikit::WithExtraContent {
 public:
  CWSESWImpl(CKvCustSection* owner, CKvWSESWRoot* holder) : HeldElement(owner, holder) {}
  PdString getUID() const override { return m_uid; }
  int32_t getDisplay() const override { return m_display; }
  int32_t getDockFloat() const override { return m_dockFloat; }
  int32_t getOrientation() const override { return m_orientation; }
  int32_t getAllowDock() const override { return m_allowDock; }
  int32_t getAutoHide() const override { return m_autoHide; }
  int32_t getUseTransparency() const override { return m_transparency; }
  int32_t getXVal() const override { return m_x; }
  int32_t getYVal() const override { return m_y; }
  int32_t getWidth() const override { return m_width; }
  int32_t getHeight() const override { return m_height; }
  int32_t getDockXVal() const override { return m_dockX; }
  int32_t getDockYVal() const override { return m_dockY; }
  int32_t getDockWidth() const override { return m_dockWidth; }
  int32_t getDockHeight() const override { return m_dockHeight; }
  PdString getDefaultGroup() const override { return m_defaultGroup; }
  PdString getClassName() const override { return m_className; }
  PdString getCommandName() const override { return m_commandName; }
  PdString getCommandPosition() const override { return m_commandPosition; }
  int32_t getMajorVersion() const override { return m_revision.major; }
  int32_t getMinorVersion() const override { return m_revision.minor; }
  int32_t getUserVersion() const override { return m_revision.user; }
  PdString getName() const override { return m_name.text; }
  int32_t getNameXlate() const override { return m_name.xlate; }
  PdString getNameUID() const override { return m_name.uid; }
  void setUID(const PdChar* uid) override { store(m_uid, uid); }
  void setDisplay(int32_t v) override { store(m_display, v); }
  void setDockFloat(int32_t v) override { store(m_dockFloat, v); }
  void setOrientation(int32_t v) override { store(m_orientation, v); }
  void setAllowDock(int32_t v) override { store(m_allowDock, v); }
  void setAutoHide(int32_t v) override { store(m_autoHide, v); }
  void setUseTransparency(int32_t v) override { store(m_transparency, v); }
  void setXVal(int32_t v) override { store(m_x, v); }
  void setYVal(int32_t v) override { store(m_y, v); }
  void setWidth(int32_t v) override { store(m_width, v); }
  void setHeight(int32_t v) override { store(m_height, v); }
  void setDockXVal(int32_t v) override { store(m_dockX, v); }
  void setDockYVal(int32_t v) override { store(m_dockY, v); }
  void setDockWidth(int32_t v) override { store(m_dockWidth, v); }
  void setDockHeight(int32_t v) override { store(m_dockHeight, v); }
  void setDefaultGroup(const PdChar* text) override { store(m_defaultGroup, text); }
  void setClassName(const PdChar* text) override { store(m_className, text); }
  void setCommandName(const PdChar* text) override { store(m_commandName, text); }
  void setCommandPosition(const PdChar* text) override { store(m_commandPosition, text); }
  void setMajorVersion(int32_t v) override { store(m_revision.major, v); }
  void setMinorVersion(int32_t v) override { store(m_revision.minor, v); }
  void setUserVersion(int32_t v) override { store(m_revision.user, v); }
  // Changes the text only. The xlate value and the UID of the name stay as they were, so a caller
  // that replaces the text has to decide about those two as well.
  void setName(const PdChar* text) override { store(m_name.text, text); }
  void setNameXlate(int32_t xlate) override { store(m_name.xlate, xlate); }
  void setNameUID(const PdChar* uid) override { store(m_name.uid, uid); }
  CKvCustSection* getOwner() const override { return m_owner; }
  void copyFrom(CKvWSESW* other) override;

 private:
  PdString m_uid;
  // The six settings from here to transparency start at the ignore value of their own vocabulary,
  // so a new element can be told apart from one that was explicitly set to another choice.
  int32_t m_display = kWsNoYesIgnore;
  int32_t m_dockFloat = kWsDockFloatIgnore;
  int32_t m_orientation = kWsWindowIgnore;
  int32_t m_allowDock = kWsNoYesIgnore;
  // Uses the on/off/ignore vocabulary, not the no/yes/ignore one of its neighbours, so the
  // constants should not be mixed.
  int32_t m_autoHide = kWsOnOffIgnore;
  int32_t m_transparency = kWsNoYesIgnore;
  // The eight numbers from here on have no ignore value: 0 is the start value and can also be set,
  // so the two cases look the same.
  int32_t m_x = 0;
  int32_t m_y = 0;
  int32_t m_height = 0;
  int32_t m_width = 0;
  int32_t m_dockX = 0;
  int32_t m_dockY = 0;
  int32_t m_dockWidth = 0;
  int32_t m_dockHeight = 0;
  PdString m_defaultGroup;
  PdString m_className;
  // Search key of findWSESWByCommandName(). While it is empty, that search cannot find the
  // element.
  PdString m_commandName;
  PdString m_commandPosition;
  cuikit::Revision m_revision;
  cuikit::NameTriple m_name;
};

// End of the marking chain for its elements: they are created with this object as holder, and
// their changes arrive through setModified(true).
class CWSPopRootImpl final : public CKvWSPopRoot {
 public:
  explicit CWSPopRootImpl(CKvCustSection* owner) : m_owner(owner) {}
  int32_t getWSPopCount() const override { return m_items.count(); }
  // Const covers the list only. The returned element can be changed, and its setters then mark
  // this collection as modified.
  CKvWSPop* getWSPopAt(int32_t index) const override { return m_items.checkedAt(index); }
  // Returns an element with default values for the caller to fill. The collection is already
  // marked by the insertion, before any setter is called.
  CKvWSPop* createWSPopAt(int32_t index) override;
  void removeWSPopAt(int32_t index) override;
  void moveWSPop(int32_t from, int32_t to) override;
  CKvCustSection* getOwner() const override { return m_owner; }
  void copyFrom(CKvWSPopRoot* other) override;
  bool isModified() const override { return m_modified; }
  // Elements pass true; passing false resets the flag. Nothing has to be reset in the elements, as
  // they keep no flag.
  void setModified(bool modified) override { m_modified = modified; }

 private:
  cuikit::OwningList<CKvWSPop> m_items;
  CKvCustSection* m_owner;
  bool m_modified = false;
};

// Keeps a flag of its own, so a changed toolbar reference leaves the other collections unmodified
// and they can be checked one by one.
class CWSToolbarRootImpl final : public CKvWSToolbarRoot {
 public:
  explicit CWSToolbarRootImpl(CKvCustSection* owner) : m_owner(owner) {}
  int32_t getWSToolbarCount() const override { return m_items.count(); }
  CKvWSToolbar* getWSToolbarAt(int32_t index) const override { return m_items.checkedAt(index); }
  CKvWSToolbar* createWSToolbarAt(int32_t index) override;
  void removeWSToolbarAt(int32_t index) override;
  void moveWSToolbar(int32_t from, int32_t to) override;
  CKvCustSection* getOwner() const override { return m_owner; }
  void copyFrom(CKvWSToolbarRoot* other) override;
  bool isModified() const override { return m_modified; }
  void setModified(bool modified) override { m_modified = modified; }

 private:
  cuikit::OwningList<CKvWSToolbar> m_items;
  CKvCustSection* m_owner;
  bool m_modified = false;
};

// Adds a search by command name to the usual list operations. Creating an element does not check
// for duplicates, so command names need not be unique.
class CWSESWRootImpl final : public CKvWSESWRoot {
 public:
  explicit CWSESWRootImpl(CKvCustSection* owner) : m_owner(owner) {}
  int32_t getWSESWCount() const override { return m_items.count(); }
  CKvWSESW* findWSESWByCommandName(const PdChar* name) const override;
  CKvWSESW* getWSESWAt(int32_t index) const override { return m_items.checkedAt(index); }
  CKvWSESW* createWSESWAt(int32_t index) override;
  void removeWSESWAt(int32_t index) override;
  void moveWSESW(int32_t from, int32_t to) override;
  CKvCustSection* getOwner() const override { return m_owner; }
  void copyFrom(CKvWSESWRoot* other) override;
  bool isModified() const override { return m_modified; }
  void setModified(bool modified) override { m_modified = modified; }

 private:
  cuikit::OwningList<CKvWSESW> m_items;
  CKvCustSection* m_owner;
  bool m_modified = false;
};

// Differs from the plain list collections in having settings, a revision and extra content besides
// its list. Its own setters set the flag directly, while changes to tabs and panels come in
// through setModified(true).
class CWSRibbonRootImpl final : public CKvWSRibbonRoot, public cuikit::WithExtraContent {
 public:
  explicit CWSRibbonRootImpl(CKvCustSection* owner) : m_owner(owner) {}
  int32_t getAutoHideMode() const override { return m_autoHide; }
  int32_t getLockMode() const override { return m_lock; }
  int32_t getShowPanelTitleInHorizontalOrientation() const override { return m_titleH; }
  int32_t getShowPanelTitleInVerticalOrientation() const override { return m_titleV; }
  int32_t getMajorVersion() const override { return m_revision.major; }
  int32_t getMinorVersion() const override { return m_revision.minor; }
  int32_t getUserVersion() const override { return m_revision.user; }
  void setAutoHideMode(int32_t v) override { store(m_autoHide, v); }
  void setLockMode(int32_t v) override { store(m_lock, v); }
  void setShowPanelTitleInHorizontalOrientation(int32_t v) override { store(m_titleH, v); }
  void setShowPanelTitleInVerticalOrientation(int32_t v) override { store(m_titleV, v); }
  void setMajorVersion(int32_t v) override { store(m_revision.major, v); }
  void setMinorVersion(int32_t v) override { store(m_revision.minor, v); }
  void setUserVersion(int32_t v) override { store(m_revision.user, v); }
  int32_t getTabReferenceCount() const override { return m_tabs.count(); }
  CKvWSRibbonTabSourceReference* getTabReferenceAt(int32_t index) const override {
    return m_tabs.checkedAt(index);
  }
  CKvWSRibbonTabSourceReference* createTabReferenceAt(int32_t index) override;
  void removeTabReferenceAt(int32_t index) override;
  void moveTabReference(int32_t from, int32_t to) override;
  CKvCustSection* getOwner() const override { return m_owner; }
  void copyFrom(CKvWSRibbonRoot* other) override;
  bool isModified() const override { return m_modified; }
  void setModified(bool modified) override { m_modified = modified; }

 private:
  // Takes int32_t only, which is enough because no setter of this class stores a string. The
  // object is its own holder, so the flag is set without a null test, and an equal value sets it
  // too.
  void store(int32_t& field, int32_t value) {
    field = value;
    m_modified = true;
  }
  int32_t m_autoHide = kWsRibbonAutoHideNone;
  int32_t m_lock = kWsRibbonLockNone;
  // The two title settings are independent, one for each orientation, and both start at 0.
  int32_t m_titleH = 0;
  int32_t m_titleV = 0;
  cuikit::Revision m_revision;
  // Tabs hold their panels in lists of their own, so removing a tab takes its panels along.
  cuikit::OwningList<CKvWSRibbonTabSourceReference> m_tabs;
  CKvCustSection* m_owner;
  bool m_modified = false;
};

// Collection and reference in one: there is no list, and the values sit next to the modified flag.
// It therefore has its own store() instead of the HeldElement base, which needs a separate holder.
class CWSQATRootImpl final : public CKvWSQATRoot, public cuikit::WithExtraContent {
 public:
  explicit CWSQATRootImpl(CKvCustSection* owner) : m_owner(owner) {}
  PdString getUID() const override { return m_uid; }
  PdString getMenuGroup() const override { return m_menuGroup; }
  PdString getToolbarId() const override { return m_toolbarId; }
  int32_t getOrientation() const override { return m_orientation; }
  int32_t getMajorVersion() const override { return m_revision.major; }
  int32_t getMinorVersion() const override { return m_revision.minor; }
  int32_t getUserVersion() const override { return m_revision.user; }
  void setUID(const PdChar* uid) override { store(m_uid, uid); }
  void setMenuGroup(const PdChar* name) override { store(m_menuGroup, name); }
  void setToolbarId(const PdChar* uid) override { store(m_toolbarId, uid); }
  void setOrientation(int32_t v) override { store(m_orientation, v); }
  void setMajorVersion(int32_t v) override { store(m_revision.major, v); }
  void setMinorVersion(int32_t v) override { store(m_revision.minor, v); }
  void setUserVersion(int32_t v) override { store(m_revision.user, v); }
  CKvCustSection* getOwner() const override { return m_owner; }
  // Only the toolbar id counts. With a menu group and an orientation set but an empty id the
  // answer is false, so emptying the id drops the reference without touching the other fields.
  bool hasToolbar() const override { return !m_toolbarId.isEmpty(); }
  void copyFrom(CKvWSQATRoot* other) override;
  bool isModified() const override { return m_modified; }
  void setModified(bool modified) override { m_modified = modified; }

 private:
  // A template, unlike the store() of the ribbon collection, because both strings and integers are
  // set here; T(value) builds the PdString from the const PdChar*.
  template <class T, class V>
  void store(T& field, V value) {
    field = T(value);
    m_modified = true;
  }
  PdString m_uid;
  PdString m_menuGroup;
  PdString m_toolbarId;
  // Has a definite value from the start, so the orientation says nothing about whether a toolbar
  // is referenced; ask hasToolbar() for that.
  int32_t m_orientation = kWsQatAbove;
  cuikit::Revision m_revision;
  CKvCustSection* m_owner;
  bool m_modified = false;
};
