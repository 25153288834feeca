// Double-click actions: the macro the host runs when an object of a kind (its DXF name) is
// double-clicked.
//
//   CKvDoubleClickRoot* root = section->getMenuGroup()->getDoubleClickRoot();
//   CKvDoubleClickAction* action = root->createActionAt(-1);
//   action->setDxfName(u"INSERT");
//   action->setMenuMacroID(u"MM_EDIT_BLOCK");
#pragma once

#include "../host/PdTypes.h"

class CKvCustSection;

class CUIKIT_API CKvDoubleClickAction {
 public:
  virtual ~CKvDoubleClickAction() = default;
  virtual void copyFrom(CKvDoubleClickAction* other) = 0;
  virtual PdString getUID() const = 0;
  virtual PdString getDxfName() const = 0;
  virtual PdString getMenuMacroID() const = 0;
  virtual int32_t getMajorVersion() const = 0;
  virtual int32_t getMinorVersion() const = 0;
  virtual int32_t getUserVersion() const = 0;
  virtual PdString getName() const = 0;
  virtual int32_t getNameXlate() const = 0;
  virtual PdString getNameUID() const = 0;
  virtual PdString getDescription() const = 0;
  virtual int32_t getDescriptionXlate() const = 0;
  virtual PdString getDescriptionUID() const = 0;
  virtual void setUID(const PdChar* uid) = 0;
  virtual void setDxfName(const PdChar* name) = 0;
  virtual void setMenuMacroID(const PdChar* uid) = 0;
  virtual void setMajorVersion(int32_t value) = 0;
  virtual void setMinorVersion(int32_t value) = 0;
  virtual void setUserVersion(int32_t value) = 0;
  // An empty text keeps the UID of the text.
  virtual void setName(const PdChar* text) = 0;
  virtual void setNameXlate(int32_t xlate) = 0;
  virtual void setNameUID(const PdChar* uid) = 0;
  virtual void setDescription(const PdChar* text) = 0;
  virtual void setDescriptionXlate(int32_t xlate) = 0;
  virtual void setDescriptionUID(const PdChar* uid) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  virtual PdString getMenuGroupName() const = 0;
};

class CUIKIT_API CKvDoubleClickRoot {
 public:
  virtual ~CKvDoubleClickRoot() = default;
  virtual int32_t getActionCount() const = 0;
  // DxfName ignoring case; null or empty finds nothing.
  virtual CKvDoubleClickAction* findActionByDxfName(const PdChar* name) const = 0;
  // Callers stay in range; out of range answers null rather than reading past the list.
  virtual CKvDoubleClickAction* getActionAt(int32_t index) const = 0;
  virtual CKvDoubleClickAction* createActionAt(int32_t index) = 0;
  virtual void removeActionAt(int32_t index) = 0;
  virtual void moveAction(int32_t from, int32_t to) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  virtual void copyFrom(CKvDoubleClickRoot* other) = 0;
  virtual bool isModified() const = 0;
  virtual void setModified(bool modified) = 0;
};
