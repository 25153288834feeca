// The legacy parts of a menu group: tablet menus, digitizer buttons and image menus.
#pragma once

#include "../host/PdTypes.h"

class CKvCustSection;
class CKvTabletMenuRoot;
class CKvDigitizerButtonRoot;
class CKvImageMenuRoot;

class CUIKIT_API CKvLegacyRoot {
 public:
  virtual ~CKvLegacyRoot() = default;
  virtual CKvTabletMenuRoot* getTabletMenuRoot() = 0;
  virtual CKvDigitizerButtonRoot* getDigitizerButtonRoot() = 0;
  virtual CKvImageMenuRoot* getImageMenuRoot() = 0;
  virtual CKvCustSection* getOwner() const = 0;
  virtual void copyFrom(CKvLegacyRoot* other) = 0;
  // True when any of the three roots is.
  virtual bool isModified() = 0;
  // Passed to all three roots.
  virtual void setModified(bool modified) = 0;
};
