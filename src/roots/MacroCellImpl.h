// The implementation tablet menu cells and device buttons share; Mark names the root the
// family's changes are reported to.
#pragma once

#include "../macros/Element.h"
#include "MacroCell.h"

// Mark is a compile-time argument, so each family has its own class and cells store no callback.
// Interface is both the base and the type copyFrom accepts.
template <class Interface, void (*Mark)(CKvCustSection*)>
class CMacroCellImpl : public Interface, public cuikit::WithExtraContent {
 public:
  explicit CMacroCellImpl(CKvCustSection* owner) : m_owner(owner) {}
  void copyFrom(Interface* other) override {
    if (!other || other == this) return;
    m_uid = other->getUID();
    // The getter answers a bool, so a source holding 5 is copied as 1.
    m_blankLine = other->isBlankLine() ? 1 : 0;
    m_revision = {other->getMajorVersion(), other->getMinorVersion(), other->getUserVersion()};
    // Assigned directly because setMenuMacroID would decide the blank flag anew and lose a source
    // value that differs from it.
    m_macroID = other->getMenuMacroID();
    cuikit::copyExtraContent(this, other);
    Mark(m_owner);
  }
  PdString getUID() const override { return m_uid; }
  bool isBlankLine() const override { return m_blankLine != 0; }
  int32_t getMajorVersion() const override { return m_revision.major; }
  int32_t getMinorVersion() const override { return m_revision.minor; }
  int32_t getUserVersion() const override { return m_revision.user; }
  PdString getMenuMacroID() const override { return m_macroID; }
  void setUID(const PdChar* uid) override { store(m_uid, PdString(uid)); }
  void setBlankLine(int32_t blank) override { store(m_blankLine, blank); }
  void setMajorVersion(int32_t v) override { store(m_revision.major, v); }
  void setMinorVersion(int32_t v) override { store(m_revision.minor, v); }
  void setUserVersion(int32_t v) override { store(m_revision.user, v); }
  void setMenuMacroID(const PdChar* uid) override {
    m_macroID = PdString(uid);
    // Overrides an earlier setBlankLine: a non-empty ID gives 0, an empty one gives 1. To keep a
    // different value, call setBlankLine afterwards.
    m_blankLine = m_macroID.isEmpty() ? 1 : 0;
    Mark(m_owner);
  }
  CKvCustSection* getOwner() const override { return m_owner; }

 private:
  template <class T>
  void store(T& field, T value) {
    field = std::move(value);
    Mark(m_owner);
  }

  PdString m_uid;
  // A new cell starts blank, in step with its empty macro ID.
  int32_t m_blankLine = 1;
  cuikit::Revision m_revision;
  PdString m_macroID;
  CKvCustSection* m_owner;
};
