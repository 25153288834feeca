/*
 * Holds the data behind ribbon panels, the list of a section's panels, and the references through
 * which tabs name panels. Panel and reference setters pass through a small store helper that
 * writes the field and then reports the change for the owning section, so a new setter that
 * assigned its field directly would go unnoticed. The panel collection leaves its work to a
 * UidList. A reference holds its panel's id as text, not a pointer, so neither object depends on
 * the other's lifetime.
 */
#pragma once

#include "RibbonItemImpl.h"
#include "RibbonPanel.h"

namespace cuikit {

// Declared here because the reference class below calls it from an inline member template.
void markRibbonTabs(CKvCustSection* owner);

// A panel source's own fields; the items and aliases come from the shared implementations.
class RibbonPanelSourceBase : public CKvRibbonPanelSource, public WithExtraContent {
 public:
  // Both members take the parameter itself: m_launcher is declared before m_owner and so is built
  // first, when m_owner still has no value.
  explicit RibbonPanelSourceBase(CKvCustSection* owner) : m_launcher(owner), m_owner(owner) {}
  // The launcher is a member of the panel, so the pointer is not null and is valid only while the
  // panel lives.
  CKvRibbonDialogBoxLauncher* getDialogBoxLauncher() override { return &m_launcher; }
  PdString getUID() const override { return m_uid; }
  PdString getText() const override { return m_text; }
  int32_t getHiddenInEditor() const override { return m_hiddenInEditor; }
  PdString getKeyTip() const override { return m_keyTip; }
  int32_t getMajorVersion() const override { return m_revision.major; }
  int32_t getMinorVersion() const override { return m_revision.minor; }
  int32_t getUserVersion() const override { return m_revision.user; }
  PdString getName() const override { return m_name.text; }
  int32_t getNameXlate() const override { return m_name.xlate; }
  PdString getNameUID() const override { return m_name.uid; }
  // The text is wrapped in a PdString first because store deduces one T from both arguments; a
  // bare pointer would not match the field's type and would not compile.
  void setUID(const PdChar* uid) override { store(m_uid, PdString(uid)); }
  void setText(const PdChar* text) override { store(m_text, PdString(text)); }
  void setHiddenInEditor(int32_t flag) override { store(m_hiddenInEditor, flag); }
  void setKeyTip(const PdChar* keyTip) override { store(m_keyTip, PdString(keyTip)); }
  void setMajorVersion(int32_t v) override { store(m_revision.major, v); }
  void setMinorVersion(int32_t v) override { store(m_revision.minor, v); }
  void setUserVersion(int32_t v) override { store(m_revision.user, v); }
  void setName(const PdChar* text) override { store(m_name.text, PdString(text)); }
  void setNameXlate(int32_t xlate) override { store(m_name.xlate, xlate); }
  void setNameUID(const PdChar* uid) override { store(m_name.uid, PdString(uid)); }
  CKvCustSection* getOwner() const override { return m_owner; }
  PdString getMenuGroupName() const override { return menuGroupNameOf(m_owner); }

 protected:
  void mark() const { markRibbon(m_owner); }
  // Assigns first and marks after, without comparing, so setting the value a field already has
  // still marks the ribbon.
  template <class T>
  void store(T& field, T value) {
    field = std::move(value);
    mark();
  }
  void copyFields(CKvRibbonPanelSource& src);

 private:
  PdString m_uid;
  PdString m_text;
  int32_t m_hiddenInEditor = 0;
  PdString m_keyTip;
  Revision m_revision;
  NameTriple m_name;
  CRibbonDialogBoxLauncherImpl m_launcher;
  CKvCustSection* m_owner;
};

}  // namespace cuikit

// Built in layers: the base holds the plain fields, the next layer adds aliases and the outermost
// adds items. The inherited constructor passes the owner down to the base.
class CRibbonPanelSourceImpl final
    : public cuikit::RibbonContainerImpl<cuikit::RibbonAliasesImpl<cuikit::RibbonPanelSourceBase>> {
 public:
  using RibbonContainerImpl::RibbonContainerImpl;
  void copyFrom(CKvRibbonPanelSource* other) override;
};

class CRibbonPanelSourceCollectionImpl final : public CKvRibbonPanelSourceCollection {
 public:
  explicit CRibbonPanelSourceCollectionImpl(CKvCustSection* owner) : m_owner(owner) {}
  int32_t getPanelSourceCount() const override { return m_panels.count(); }
  CKvRibbonPanelSource* findPanelSourceByUID(const PdChar* uid) const override {
    return m_panels.find(uid);
  }
  CKvRibbonPanelSource* getPanelSourceAt(int32_t index) const override {
    return m_panels.at(index);
  }
  // Adding is an insert with index -1, the same index the JSON form passes for each panel it
  // creates.
  void addPanelSource(CKvRibbonPanelSource* panel) override { m_panels.insert(panel, -1); }
  CKvRibbonPanelSource* createPanelSourceAt(int32_t index, const PdChar* uid) override {
    return m_panels.create(index, uid, m_owner);
  }
  void insertPanelSourceAt(CKvRibbonPanelSource* panel, int32_t index) override {
    m_panels.insert(panel, index);
  }
  void removePanelSource(CKvRibbonPanelSource* panel) override { m_panels.remove(panel); }
  void removePanelSourceAt(int32_t index) override { m_panels.removeAt(index); }
  void movePanelSource(int32_t from, int32_t to) override { m_panels.move(from, to); }
  CKvCustSection* getOwner() const override { return m_owner; }
  void copyFrom(CKvRibbonPanelSourceCollection* other) override;
  bool isModified() const override { return m_panels.modified(); }
  void setModified(bool modified) override { m_panels.setModified(modified); }

 private:
  // The first type is what the list stores and the second is what it creates, so insert accepts
  // other implementations of the interface too.
  cuikit::UidList<CKvRibbonPanelSource, CRibbonPanelSourceImpl> m_panels;
  CKvCustSection* m_owner;
};

class CRibbonPanelSourceReferenceImpl final : public CKvRibbonPanelSourceReference,
                                              public cuikit::WithExtraContent {
 public:
  explicit CRibbonPanelSourceReferenceImpl(CKvCustSection* owner) : m_owner(owner) {}
  PdString getUID() const override { return m_uid; }
  PdString getPanelId() const override { return m_panelId; }
  int32_t getResizeStyle() const override { return m_resizeStyle; }
  int32_t getMajorVersion() const override { return m_revision.major; }
  int32_t getMinorVersion() const override { return m_revision.minor; }
  int32_t getUserVersion() const override { return m_revision.user; }
  void setUID(const PdChar* uid) override { store(m_uid, PdString(uid)); }
  void setPanelId(const PdChar* panelId) override { store(m_panelId, PdString(panelId)); }
  void setResizeStyle(int32_t style) override { store(m_resizeStyle, style); }
  void setMajorVersion(int32_t v) override { store(m_revision.major, v); }
  void setMinorVersion(int32_t v) override { store(m_revision.minor, v); }
  void setUserVersion(int32_t v) override { store(m_revision.user, v); }
  CKvCustSection* getOwner() const override { return m_owner; }
  // The section is an argument because a tab may show a panel that belongs to another file.
  CKvRibbonPanelSource* getPanelSource(CKvCustSection* section) const override;
  void copyFrom(CKvRibbonPanelSourceReference* other) override;
  PdString getMenuGroupName() const override { return cuikit::menuGroupNameOf(m_owner); }

 private:
  // Works like the panel's store but reports through markRibbonTabs instead of markRibbon.
  template <class T>
  void store(T& field, T value) {
    field = std::move(value);
    cuikit::markRibbonTabs(m_owner);
  }
  PdString m_uid;
  // Names the panel to show, while m_uid identifies the reference itself.
  PdString m_panelId;
  int32_t m_resizeStyle = RibbonPanelResizeStyle::Default;
  cuikit::Revision m_revision;
  CKvCustSection* m_owner;
};
