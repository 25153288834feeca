// The item shape tablet menu cells and device buttons share: a UID, a revision and the macro
// the cell or button runs, blank when it runs nothing.
#pragma once

#include "../host/PdTypes.h"

class CKvCustSection;

template <class Self>
class CKvMacroCellOf {
 public:
  virtual ~CKvMacroCellOf() = default;
  // UID, BlankLine, revision and MenuMacroID.
  virtual void copyFrom(Self* other) = 0;
  virtual PdString getUID() const = 0;
  virtual bool isBlankLine() const = 0;
  virtual int32_t getMajorVersion() const = 0;
  virtual int32_t getMinorVersion() const = 0;
  virtual int32_t getUserVersion() const = 0;
  virtual PdString getMenuMacroID() const = 0;
  virtual void setUID(const PdChar* uid) = 0;
  virtual void setBlankLine(int32_t blank) = 0;
  virtual void setMajorVersion(int32_t value) = 0;
  virtual void setMinorVersion(int32_t value) = 0;
  virtual void setUserVersion(int32_t value) = 0;
  // Stores the UID, then the item is blank exactly when the UID is empty.
  virtual void setMenuMacroID(const PdChar* uid) = 0;
  virtual CKvCustSection* getOwner() const = 0;
};
