// The menu group: the named container that owns one root per element family.
#pragma once

#include "../host/PdTypes.h"

class CKvCustSection;
class CKvMacroGroupRoot;
class CKvMenuAcceleratorRoot;
class CKvPopMenuRoot;
class CKvToolbarRoot;
class CKvRibbonRoot;
class CKvQuickAccessToolbarRoot;
class CQuickPropertiesRoot;
class CKvDoubleClickRoot;
class CKvTabletMenuRoot;
class CKvDigitizerButtonRoot;
class CKvImageMenuRoot;
class CKvLegacyRoot;
class CKvMouseButtonRoot;

class CUIKIT_API CKvMenuGroup {
 public:
  virtual ~CKvMenuGroup() = default;
  virtual PdString getName() const = 0;
  virtual PdString getDisplayName() const = 0;
  virtual void setName(const PdChar* name) = 0;
  virtual void setDisplayName(const PdChar* name) = 0;
  // The family roots, in the order the menu group holds them.
  virtual CKvMacroGroupRoot* getMacroGroupRoot() = 0;
  virtual CKvMenuAcceleratorRoot* getAcceleratorRoot() = 0;
  virtual CKvPopMenuRoot* getPopMenuRoot() = 0;
  virtual CKvToolbarRoot* getToolbarRoot() = 0;
  virtual CKvRibbonRoot* getRibbonRoot() = 0;
  virtual CKvQuickAccessToolbarRoot* getQuickAccessToolbarRoot() = 0;
  virtual CQuickPropertiesRoot* getQuickPropertiesRoot() = 0;
  virtual CKvDoubleClickRoot* getDoubleClickRoot() = 0;
  // The tablet menu, digitizer button and image menu roots are the legacy root's.
  virtual CKvTabletMenuRoot* getTabletMenuRoot() = 0;
  virtual CKvDigitizerButtonRoot* getDigitizerButtonRoot() = 0;
  virtual CKvImageMenuRoot* getImageMenuRoot() = 0;
  virtual CKvLegacyRoot* getLegacyRoot() = 0;
  virtual CKvMouseButtonRoot* getMouseButtonRoot() = 0;
  virtual CKvCustSection* getOwner() const = 0;
  virtual void copyFrom(CKvMenuGroup* other) = 0;
  virtual bool isModified() = 0;
  virtual void setModified(bool modified) = 0;
};
