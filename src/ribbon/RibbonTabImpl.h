/*
 * Stores a section's ribbon in memory: the root holds the three collections by value, the tab
 * collection holds tabs, and a tab owns the references to the panels it shows. Tab setters go
 * through store, which assigns and then marks the ribbon; the operations on references mark it
 * only if their list reports a change. The owner pointer is handed from the root down to each
 * object it creates, because marking needs the section.
 */
#pragma once

#include <memory>

#include "RibbonPanelImpl.h"
#include "RibbonTab.h"
#include "RibbonTabSelectorImpl.h"

namespace cuikit {

// A tab source's own fields; the aliases come from the shared implementation. Tab changes
// mark the panel source collection, the ribbon's flag for items, panels and tabs.
class RibbonTabSourceBase : public CKvRibbonTabSource, public WithExtraContent {
 public:
  // The section pointer is only borrowed, and it is used on each later change, so the section must
  // outlive the tab.
  explicit RibbonTabSourceBase(CKvCustSection* owner) : m_owner(owner) {}
  PdString getUID() const override { return m_uid; }
  PdString getText() const override { return m_text; }
  PdString getKeyTip() const override { return m_keyTip; }
  int32_t getDefaultDisplay() const override { return m_defaultDisplay; }
  int32_t getWorkspaceBehavior() const override { return m_workspaceBehavior; }
  int32_t getDisplayType() const override { return m_displayType; }
  int32_t getMajorVersion() const override { return m_revision.major; }
  int32_t getMinorVersion() const override { return m_revision.minor; }
  int32_t getUserVersion() const override { return m_revision.user; }
  PdString getName() const override { return m_name.text; }
  int32_t getNameXlate() const override { return m_name.xlate; }
  PdString getNameUID() const override { return m_name.uid; }
  // The temporary PdString gives store the same type as the field, which its single template
  // parameter requires.
  void setUID(const PdChar* uid) override { store(m_uid, PdString(uid)); }
  void setText(const PdChar* text) override { store(m_text, PdString(text)); }
  void setKeyTip(const PdChar* keyTip) override { store(m_keyTip, PdString(keyTip)); }
  // The number is stored unchecked, here and in the two setters below; the named values are in
  // RibbonTab.h.
  void setDefaultDisplay(int32_t v) override { store(m_defaultDisplay, v); }
  void setWorkspaceBehavior(int32_t v) override { store(m_workspaceBehavior, v); }
  void setDisplayType(int32_t v) override { store(m_displayType, v); }
  void setMajorVersion(int32_t v) override { store(m_revision.major, v); }
  void setMinorVersion(int32_t v) override { store(m_revision.minor, v); }
  void setUserVersion(int32_t v) override { store(m_revision.user, v); }
  void setName(const PdChar* text) override { store(m_name.text, PdString(text)); }
  void setNameXlate(int32_t xlate) override { store(m_name.xlate, xlate); }
  void setNameUID(const PdChar* uid) override { store(m_name.uid, PdString(uid)); }
  int32_t getPanelReferenceCount() const override { return m_references.count(); }
  CKvRibbonPanelSourceReference* getPanelReferenceAt(int32_t index) const override {
    // Goes through the list's checked access, so callers' indexes are not used raw.
    return m_references.checkedAt(index);
  }
  void addPanelReference(CKvRibbonPanelSourceReference* reference) override {
    // Goes through insertPanelReferenceAt so that the test for a reference already held applies to
    // adding as well.
    insertPanelReferenceAt(reference, -1);
  }
  CKvRibbonPanelSourceReference* createPanelReferenceAt(int32_t index) override;
  void insertPanelReferenceAt(CKvRibbonPanelSourceReference* reference, int32_t index) override;
  void removePanelReference(CKvRibbonPanelSourceReference* reference) override {
    // The list reports whether it removed something; a reference that is not in this tab leaves
    // the ribbon unmarked.
    if (m_references.remove(reference)) mark();
  }
  void removePanelReferenceAt(int32_t index) override {
    if (m_references.removeAt(index)) mark();
  }
  void movePanelReference(int32_t from, int32_t to) override {
    // A move the list turns down changes nothing and so does not mark.
    if (m_references.move(from, to)) mark();
  }
  CKvCustSection* getOwner() const override { return m_owner; }
  PdString getMenuGroupName() const override { return menuGroupNameOf(m_owner); }

 protected:
  void mark() const { markRibbon(m_owner); }
  // Marks even if the new value equals the old one. The value is taken by copy and then moved into
  // the field.
  template <class T>
  void store(T& field, T value) {
    field = std::move(value);
    mark();
  }
  // Does not mark, so a caller has to do so once its own part of the copy is finished.
  void copyFields(CKvRibbonTabSource& src);

 private:
  PdString m_uid;
  PdString m_text;
  PdString m_keyTip;
  // These three initial values are also what a tab read from XML keeps when the attributes are
  // absent, and the writer omits exactly these: 1, 0 and 0. Changing one here without the writer
  // would change the meaning of saved files.
  int32_t m_defaultDisplay = RibbonTabDefaultDisplay::AddToWorkspace;
  int32_t m_workspaceBehavior = RibbonTabWorkspaceBehavior::AddTabOnly;
  int32_t m_displayType = RibbonTabDisplayType::Full;
  Revision m_revision;
  NameTriple m_name;
  // Owns its elements, so a reference must not be in two tabs' lists at once.
  OwningList<CKvRibbonPanelSourceReference> m_references;
  CKvCustSection* m_owner;
};

}  // namespace cuikit

// The alias layer sits between this class and the base, which leaves only the copying of the whole
// tab to be defined here.
class CRibbonTabSourceImpl final : public cuikit::RibbonAliasesImpl<cuikit::RibbonTabSourceBase> {
 public:
  using RibbonAliasesImpl::RibbonAliasesImpl;
  void copyFrom(CKvRibbonTabSource* other) override;
};

class CRibbonTabSourceCollectionImpl final : public CKvRibbonTabSourceCollection {
 public:
  explicit CRibbonTabSourceCollectionImpl(CKvCustSection* owner) : m_owner(owner) {}
  int32_t getTabSourceCount() const override { return m_tabs.count(); }
  CKvRibbonTabSource* findTabSourceByUID(const PdChar* uid) const override {
    return m_tabs.find(uid);
  }
  CKvRibbonTabSource* getTabSourceAt(int32_t index) const override { return m_tabs.at(index); }
  void addTabSource(CKvRibbonTabSource* tab) override { m_tabs.insert(tab, -1); }
  CKvRibbonTabSource* createTabSourceAt(int32_t index, const PdChar* uid) override {
    // The new tab gets the collection's section, so that its setters can mark it.
    return m_tabs.create(index, uid, m_owner);
  }
  void insertTabSourceAt(CKvRibbonTabSource* tab, int32_t index) override {
    m_tabs.insert(tab, index);
  }
  void removeTabSource(CKvRibbonTabSource* tab) override { m_tabs.remove(tab); }
  void removeTabSourceAt(int32_t index) override { m_tabs.removeAt(index); }
  void moveTabSource(int32_t from, int32_t to) override { m_tabs.move(from, to); }
  CKvCustSection* getOwner() const override { return m_owner; }
  void copyFrom(CKvRibbonTabSourceCollection* other) override;
  bool isModified() const override { return m_tabs.modified(); }
  void setModified(bool modified) override { m_tabs.setModified(modified); }

 private:
  // Stores tabs by interface and creates them as CRibbonTabSourceImpl.
  cuikit::UidList<CKvRibbonTabSource, CRibbonTabSourceImpl> m_tabs;
  CKvCustSection* m_owner;
};

class CRibbonRootImpl final : public CKvRibbonRoot, public cuikit::WithExtraContent {
 public:
  // Each collection gets the same section, so objects created in any of them report to one place.
  explicit CRibbonRootImpl(CKvCustSection* owner)
      : m_owner(owner), m_panels(owner), m_tabs(owner), m_selectors(owner) {}
  // Points into the root itself: never null, the same on each call, and gone when the root is
  // destroyed.
  CKvRibbonPanelSourceCollection* getPanelSourceCollection() override { return &m_panels; }
  CKvRibbonTabSourceCollection* getTabSourceCollection() override { return &m_tabs; }
  CKvRibbonTabSelectorCollection* getTabSelectorCollection() override { return &m_selectors; }
  CKvCustSection* getOwner() const override { return m_owner; }
  void copyFrom(CKvRibbonRoot* other) override;
  bool isModified() override;
  void setModified(bool modified) override;

 private:
  CKvCustSection* m_owner;
  CRibbonPanelSourceCollectionImpl m_panels;
  CRibbonTabSourceCollectionImpl m_tabs;
  CRibbonTabSelectorCollectionImpl m_selectors;
};
