/*
 * Implements the toolbar and its root in memory. A toolbar is built in layers: the base holds the
 * plain fields, and shared templates add aliases and items on top. Setters end in mark(), which
 * reports the change through the owning section. The root keeps its toolbars in a UidList, which
 * also holds the modified flag, and passes its owner to each toolbar it creates.
 */
#pragma once

#include "QuickAccessToolbar.h"
#include "RibbonItemImpl.h"

namespace cuikit {

// A toolbar's own fields; items and aliases come from the shared implementations. Toolbar
// changes mark the quick access toolbar root (its items mark as their kind says).
class QuickAccessToolbarBase : public CKvQuickAccessToolbar, public WithExtraContent {
 public:
  explicit QuickAccessToolbarBase(CKvCustSection* owner) : m_owner(owner) {}
  PdString getUID() const override { return m_uid; }
  int32_t getMajorVersion() const override { return m_revision.major; }
  int32_t getMinorVersion() const override { return m_revision.minor; }
  int32_t getUserVersion() const override { return m_revision.user; }
  PdString getDescription() const override { return m_description.text; }
  int32_t getDescriptionXlate() const override { return m_description.xlate; }
  PdString getDescriptionUID() const override { return m_description.uid; }
  PdString getName() const override { return m_name.text; }
  int32_t getNameXlate() const override { return m_name.xlate; }
  PdString getNameUID() const override { return m_name.uid; }
  void setUID(const PdChar* uid) override { store(m_uid, PdString(uid)); }
  void setMajorVersion(int32_t v) override { store(m_revision.major, v); }
  void setMinorVersion(int32_t v) override { store(m_revision.minor, v); }
  void setUserVersion(int32_t v) override { store(m_revision.user, v); }
  void setDescription(const PdChar* text) override {
    // The last argument asks for the UID to be cleared with an empty text. setName uses plain
    // store() instead, so the Name UID stays even when the name becomes empty.
    setTripleText(m_description, text, true);
    mark();
  }
  void setDescriptionXlate(int32_t xlate) override { store(m_description.xlate, xlate); }
  void setDescriptionUID(const PdChar* uid) override { store(m_description.uid, PdString(uid)); }
  void setName(const PdChar* text) override { store(m_name.text, PdString(text)); }
  void setNameXlate(int32_t xlate) override { store(m_name.xlate, xlate); }
  void setNameUID(const PdChar* uid) override { store(m_name.uid, PdString(uid)); }
  CKvCustSection* getOwner() const override { return m_owner; }
  PdString getMenuGroupName() const override { return menuGroupNameOf(m_owner); }

 protected:
  // Const because it changes state reached through the owner, not a field of the toolbar.
  void mark() const { markQuickAccessToolbars(m_owner); }
  // Assigns and marks, even when the new value equals the old one. T is deduced from both
  // parameters, so a caller must wrap a const PdChar* in PdString; passing it bare would not
  // compile.
  template <class T>
  void store(T& field, T value) {
    field = std::move(value);
    mark();
  }
  // Copies through the getters, so the source may be any implementation of the interface. It
  // leaves m_owner alone and does not mark; copyFrom marks after the aliases and items are copied
  // as well.
  void copyFields(CKvQuickAccessToolbar& src) {
    m_uid = src.getUID();
    m_revision = {src.getMajorVersion(), src.getMinorVersion(), src.getUserVersion()};
    m_description = {src.getDescription(), src.getDescriptionXlate(), src.getDescriptionUID()};
    m_name = {src.getName(), src.getNameXlate(), src.getNameUID()};
    copyExtraContent(this, &src);
  }

 private:
  PdString m_uid;
  Revision m_revision;
  NameTriple m_description;
  NameTriple m_name;
  // Set at construction and not changed by a copy. Marking and the menu group name both depend on
  // it.
  CKvCustSection* m_owner;
};

}  // namespace cuikit

// The finished toolbar: fields, then aliases, then items, with the constructor taking the owner
// inherited through the layers. copyFrom sits here because it needs all three layers.
class CQuickAccessToolbarImpl final
    : public cuikit::RibbonContainerImpl<
          cuikit::RibbonAliasesImpl<cuikit::QuickAccessToolbarBase>> {
 public:
  using RibbonContainerImpl::RibbonContainerImpl;
  void copyFrom(CKvQuickAccessToolbar* other) override;
};

// The root adds no bookkeeping of its own: lookup, order, creation and the modified flag are
// passed on to m_toolbars.
class CQuickAccessToolbarRootImpl final : public CKvQuickAccessToolbarRoot,
                                          public cuikit::WithExtraContent {
 public:
  explicit CQuickAccessToolbarRootImpl(CKvCustSection* owner) : m_owner(owner) {}
  int32_t getQuickAccessToolbarCount() const override { return m_toolbars.count(); }
  CKvQuickAccessToolbar* findQuickAccessToolbarByUID(const PdChar* uid) const override {
    return m_toolbars.find(uid);
  }
  CKvQuickAccessToolbar* getQuickAccessToolbarAt(int32_t index) const override {
    return m_toolbars.at(index);
  }
  CKvQuickAccessToolbar* createQuickAccessToolbarAt(int32_t index, const PdChar* uid) override {
    return m_toolbars.create(index, uid, m_owner);
  }
  void removeQuickAccessToolbarAt(int32_t index) override { m_toolbars.removeAt(index); }
  void moveQuickAccessToolbar(int32_t from, int32_t to) override { m_toolbars.move(from, to); }
  CKvCustSection* getOwner() const override { return m_owner; }
  void copyFrom(CKvQuickAccessToolbarRoot* other) override;
  bool isModified() const override { return m_toolbars.modified(); }
  void setModified(bool modified) override { m_toolbars.setModified(modified); }

 private:
  // Creates CQuickAccessToolbarImpl objects but hands them out as the public interface.
  cuikit::UidList<CKvQuickAccessToolbar, CQuickAccessToolbarImpl> m_toolbars;
  CKvCustSection* m_owner;
};
