/*
 * Stores double-click actions and the root that lists them. Action setters go through one helper
 * that assigns the field and then marks the double-click root found from the owner section, so an
 * action needs no link to the list holding it. The root marks itself when its list changes, and
 * its single flag therefore covers both kinds of change without telling which action was touched.
 */
#pragma once

#include "../macros/Element.h"
#include "DoubleClick.h"

namespace cuikit {
void markDoubleClickRoot(CKvCustSection* owner);
}  // namespace cuikit

class CDoubleClickActionImpl final : public CKvDoubleClickAction, public cuikit::WithExtraContent {
 public:
  explicit CDoubleClickActionImpl(CKvCustSection* owner) : m_owner(owner) {}
  void copyFrom(CKvDoubleClickAction* other) override;
  PdString getUID() const override { return m_uid; }
  PdString getDxfName() const override { return m_dxfName; }
  PdString getMenuMacroID() const override { return m_macroID; }
  int32_t getMajorVersion() const override { return m_revision.major; }
  int32_t getMinorVersion() const override { return m_revision.minor; }
  int32_t getUserVersion() const override { return m_revision.user; }
  PdString getName() const override { return m_name.text; }
  int32_t getNameXlate() const override { return m_name.xlate; }
  PdString getNameUID() const override { return m_name.uid; }
  PdString getDescription() const override { return m_description.text; }
  int32_t getDescriptionXlate() const override { return m_description.xlate; }
  PdString getDescriptionUID() const override { return m_description.uid; }
  // PdString(uid) gives store the same type for both arguments, which its single template
  // parameter requires.
  void setUID(const PdChar* uid) override { store(m_uid, PdString(uid)); }
  void setDxfName(const PdChar* name) override { store(m_dxfName, PdString(name)); }
  void setMenuMacroID(const PdChar* uid) override { store(m_macroID, PdString(uid)); }
  void setMajorVersion(int32_t v) override { store(m_revision.major, v); }
  void setMinorVersion(int32_t v) override { store(m_revision.minor, v); }
  void setUserVersion(int32_t v) override { store(m_revision.user, v); }
  // Unlike most families, an empty text keeps its UID.
  void setName(const PdChar* text) override { store(m_name.text, PdString(text)); }
  void setNameXlate(int32_t xlate) override { store(m_name.xlate, xlate); }
  void setNameUID(const PdChar* uid) override { store(m_name.uid, PdString(uid)); }
  // As with the name, clearing the text leaves m_description.uid in place.
  void setDescription(const PdChar* text) override { store(m_description.text, PdString(text)); }
  void setDescriptionXlate(int32_t xlate) override { store(m_description.xlate, xlate); }
  void setDescriptionUID(const PdChar* uid) override { store(m_description.uid, PdString(uid)); }
  CKvCustSection* getOwner() const override { return m_owner; }
  PdString getMenuGroupName() const override;

 private:
  // Marks on each call without comparing, so storing the value a field already has still makes the
  // root modified.
  template <class T>
  void store(T& field, T value) {
    field = std::move(value);
    cuikit::markDoubleClickRoot(m_owner);
  }

  PdString m_uid;
  PdString m_dxfName;
  PdString m_macroID;
  cuikit::Revision m_revision;
  cuikit::NameTriple m_name;
  cuikit::NameTriple m_description;
  // Neither owned nor changed by copyFrom: a copy goes on reporting to its own section.
  CKvCustSection* m_owner;
};

class CDoubleClickRootImpl final : public CKvDoubleClickRoot, public cuikit::WithExtraContent {
 public:
  explicit CDoubleClickRootImpl(CKvCustSection* owner) : m_owner(owner) {}
  int32_t getActionCount() const override { return m_actions.count(); }
  CKvDoubleClickAction* findActionByDxfName(const PdChar* name) const override;
  CKvDoubleClickAction* getActionAt(int32_t index) const override {
    return m_actions.checkedAt(index);
  }
  CKvDoubleClickAction* createActionAt(int32_t index) override;
  // The list's answer decides about the flag, so a removal that changes nothing does not make the
  // root look modified.
  void removeActionAt(int32_t index) override { markIf(m_actions.removeAt(index)); }
  void moveAction(int32_t from, int32_t to) override { markIf(m_actions.move(from, to)); }
  CKvCustSection* getOwner() const override { return m_owner; }
  void copyFrom(CKvDoubleClickRoot* other) override;
  bool isModified() const override { return m_modified; }
  // Passing false is the one way here to clear the flag; after createActionAt and
  // setModified(false), isModified answers false until the next change.
  void setModified(bool modified) override { m_modified = modified; }

 private:
  // Can raise the flag but not lower it, so a call without effect keeps the record of an earlier
  // change.
  void markIf(bool changed) {
    if (changed) m_modified = true;
  }

  // Holds the actions allocated by createActionAt and copyFrom; this class has no other code that
  // releases them.
  cuikit::OwningList<CKvDoubleClickAction> m_actions;
  CKvCustSection* m_owner;
  bool m_modified = false;
};
