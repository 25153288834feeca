/*
 * Keeps accelerators in memory behind the host's interfaces. Each accelerator stores its values
 * and the section it belongs to, and its setters report a change to that section's accelerator
 * root. The root owns the accelerators in order and keeps one modified flag for the whole family.
 * Accelerators made by createAcceleratorAt get the root's own section, so both sides report to the
 * same place.
 */
#pragma once

#include "Accelerator.h"
#include "Element.h"

namespace cuikit {
/* Declared ahead of the classes because the inline store template below calls it. */
void markAcceleratorRoot(CKvCustSection* owner);
}

class CMenuAcceleratorImpl final : public CKvMenuAccelerator, public cuikit::WithExtraContent {
 public:
  explicit CMenuAcceleratorImpl(CKvCustSection* owner) : m_owner(owner) {}
  void copyFrom(CKvMenuAccelerator* other) override;
  PdString getUID() const override { return m_uid; }
  PdString getMenuMacroID() const override { return m_macroID; }
  int32_t getMajorVersion() const override { return m_revision.major; }
  int32_t getMinorVersion() const override { return m_revision.minor; }
  int32_t getUserVersion() const override { return m_revision.user; }
  PdString getModifiers() const override { return m_modifiers; }
  PdString getKey() const override { return m_key; }
  bool isVirtual() const override { return m_virtual != 0; }
  void setUID(const PdChar* uid) override { store(m_uid, PdString(uid)); }
  void setMenuMacroID(const PdChar* uid) override { store(m_macroID, PdString(uid)); }
  void setMajorVersion(int32_t v) override { store(m_revision.major, v); }
  void setMinorVersion(int32_t v) override { store(m_revision.minor, v); }
  void setUserVersion(int32_t v) override { store(m_revision.user, v); }
  void setKeyCombo(const PdChar* modifiers, const PdChar* key, const PdChar* virtualText) override;
  CKvCustSection* getOwner() const override { return m_owner; }
  PdString getMenuGroupName() const override;

 private:
  /* Marks the root even when the new value equals the old one. T is deduced from both arguments,
     so their types must agree; hence the setters wrap raw text in PdString. */
  template <class T>
  void store(T& field, T value) {
    field = std::move(value);
    cuikit::markAcceleratorRoot(m_owner);
  }

  PdString m_uid;
  cuikit::Revision m_revision;
  PdString m_macroID;
  PdString m_modifiers;
  PdString m_key;
  int32_t m_virtual = 0;
  /* Not owned; used to reach the root that must be marked. */
  CKvCustSection* m_owner;
};

class CMenuAcceleratorRootImpl final : public CKvMenuAcceleratorRoot,
                                       public cuikit::WithExtraContent {
 public:
  explicit CMenuAcceleratorRootImpl(CKvCustSection* owner) : m_owner(owner) {}
  int32_t getAcceleratorCount() const override { return m_items.count(); }
  CKvMenuAccelerator* getAcceleratorAt(int32_t index) const override {
    return m_items.checkedAt(index);
  }
  CKvMenuAccelerator* findAccelerator(const PdChar* modifiers, const PdChar* key,
                                      bool isVirtual) const override;
  void addAccelerator(CKvMenuAccelerator* accelerator) override;
  CKvMenuAccelerator* createAcceleratorAt(int32_t index) override;
  void insertAcceleratorAt(CKvMenuAccelerator* accelerator, int32_t index) override;
  void removeAccelerator(CKvMenuAccelerator* accelerator) override;
  void removeAcceleratorAt(int32_t index) override;
  void moveAccelerator(int32_t from, int32_t to) override;
  CKvCustSection* getOwner() const override { return m_owner; }
  void copyFrom(CKvMenuAcceleratorRoot* other) override;
  bool isModified() const override { return m_modified; }
  void setModified(bool modified) override { m_modified = modified; }

 private:
  /* Holds interface pointers, so accelerators of another implementation can be adopted too. */
  cuikit::OwningList<CKvMenuAccelerator> m_items;
  CKvCustSection* m_owner;
  /* List changes only ever set this; clearing it is left to setModified. */
  bool m_modified = false;
};
