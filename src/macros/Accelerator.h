// Keyboard accelerators: a key combination bound to a macro by its UID.
#pragma once

#include "../host/PdTypes.h"

class CKvCustSection;

class CUIKIT_API CKvMenuAccelerator {
 public:
  virtual ~CKvMenuAccelerator() = default;
  virtual void copyFrom(CKvMenuAccelerator* other) = 0;
  virtual PdString getUID() const = 0;
  virtual PdString getMenuMacroID() const = 0;
  virtual int32_t getMajorVersion() const = 0;
  virtual int32_t getMinorVersion() const = 0;
  virtual int32_t getUserVersion() const = 0;
  virtual PdString getModifiers() const = 0;
  virtual PdString getKey() const = 0;
  virtual bool isVirtual() const = 0;
  virtual void setUID(const PdChar* uid) = 0;
  virtual void setMenuMacroID(const PdChar* uid) = 0;
  virtual void setMajorVersion(int32_t value) = 0;
  virtual void setMinorVersion(int32_t value) = 0;
  virtual void setUserVersion(int32_t value) = 0;
  // Null or empty modifiers are stored as "NONE"; virtual is "true" ignoring case.
  virtual void setKeyCombo(const PdChar* modifiers, const PdChar* key,
                           const PdChar* virtualText) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  virtual PdString getMenuGroupName() const = 0;
};

class CUIKIT_API CKvMenuAcceleratorRoot {
 public:
  virtual ~CKvMenuAcceleratorRoot() = default;
  virtual int32_t getAcceleratorCount() const = 0;
  virtual CKvMenuAccelerator* getAcceleratorAt(int32_t index) const = 0;
  virtual CKvMenuAccelerator* findAccelerator(const PdChar* modifiers, const PdChar* key,
                                              bool isVirtual) const = 0;
  // An accelerator that this or another root still holds is refused (it would be deleted twice).
  virtual void addAccelerator(CKvMenuAccelerator* accelerator) = 0;
  virtual CKvMenuAccelerator* createAcceleratorAt(int32_t index) = 0;
  virtual void insertAcceleratorAt(CKvMenuAccelerator* accelerator, int32_t index) = 0;
  virtual void removeAccelerator(CKvMenuAccelerator* accelerator) = 0;
  virtual void removeAcceleratorAt(int32_t index) = 0;
  virtual void moveAccelerator(int32_t from, int32_t to) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  virtual void copyFrom(CKvMenuAcceleratorRoot* other) = 0;
  virtual bool isModified() const = 0;
  virtual void setModified(bool modified) = 0;
};
