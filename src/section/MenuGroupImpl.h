/*
 * Holds the names of a menu group and one owned root per element family. The getters go through
 * root, which makes a missing root on first request, so they do not return null. The constructor
 * already fills the slots by way of the RootRow table, which also drives copying, destruction and
 * the modified state. The tablet menu, digitizer button and image menu roots have no slot here and
 * are reached through the legacy root.
 */
#pragma once

#include <memory>
#include <span>

#include "../macros/AcceleratorImpl.h"
#include "../macros/MenuMacroImpl.h"
#include "../menus/LegacyRootImpl.h"
#include "../menus/PopMenuImpl.h"
#include "../menus/ToolbarImpl.h"
#include "../ribbon/QuickAccessToolbarImpl.h"
#include "../ribbon/RibbonTabImpl.h"
#include "../roots/ButtonMenuImpl.h"
#include "../roots/DoubleClickImpl.h"
#include "../roots/QuickPropertiesImpl.h"
#include "MenuGroup.h"

class CMenuGroupImpl final : public CKvMenuGroup, public cuikit::WithExtraContent {
 public:
  explicit CMenuGroupImpl(CKvCustSection* owner);
  ~CMenuGroupImpl() override;

  PdString getName() const override { return m_name; }
  PdString getDisplayName() const override { return m_displayName; }
  void setName(const PdChar* name) override;
  void setDisplayName(const PdChar* name) override;
  CKvMacroGroupRoot* getMacroGroupRoot() override { return root(m_macroGroups); }
  CKvMenuAcceleratorRoot* getAcceleratorRoot() override { return root(m_accelerators); }
  CKvPopMenuRoot* getPopMenuRoot() override { return root(m_popMenus); }
  CKvToolbarRoot* getToolbarRoot() override { return root(m_toolbars); }
  CKvRibbonRoot* getRibbonRoot() override { return root(m_ribbon); }
  CKvQuickAccessToolbarRoot* getQuickAccessToolbarRoot() override {
    return root(m_quickAccessToolbars);
  }
  CQuickPropertiesRoot* getQuickPropertiesRoot() override { return root(m_quickProperties); }
  CKvDoubleClickRoot* getDoubleClickRoot() override { return root(m_doubleClicks); }
  CKvTabletMenuRoot* getTabletMenuRoot() override { return getLegacyRoot()->getTabletMenuRoot(); }
  CKvDigitizerButtonRoot* getDigitizerButtonRoot() override {
    return getLegacyRoot()->getDigitizerButtonRoot();
  }
  CKvImageMenuRoot* getImageMenuRoot() override { return getLegacyRoot()->getImageMenuRoot(); }
  CKvLegacyRoot* getLegacyRoot() override { return root(m_legacy); }
  CKvMouseButtonRoot* getMouseButtonRoot() override { return root(m_mouseButtons); }
  CKvCustSection* getOwner() const override { return m_owner; }
  void copyFrom(CKvMenuGroup* other) override;
  bool isModified() override;
  void setModified(bool modified) override;

  // One row per family root, in the order the menu group holds them.
  struct RootRow {
    // Takes the group as an argument because the rows are static and shared by all groups.
    void (*create)(CMenuGroupImpl&);
    void (*destroy)(CMenuGroupImpl&);
    bool (*isModified)(CMenuGroupImpl&);
    void (*setModified)(CMenuGroupImpl&, bool);
    // The source is the interface type, so its roots are reached through its virtual getters and
    // not through its fields.
    void (*copyFrom)(CMenuGroupImpl&, CKvMenuGroup&);
  };

 private:
  template <class Impl>
  Impl* root(std::unique_ptr<Impl>& slot) {
    // Each root receives the section, not this group, as its owner. m_owner must be set before the
    // first call, which holds because the constructor body runs after the member initializers.
    if (!slot) slot = std::make_unique<Impl>(m_owner);
    return slot.get();
  }
  // Declared here but defined in the .cpp file, so it can be instantiated only there, where the
  // table is built.
  template <auto Field, auto Getter>
  static RootRow rowOf();
  static std::span<const RootRow> roots();

  PdString m_name;
  PdString m_displayName;
  std::unique_ptr<CMacroGroupRootImpl> m_macroGroups;
  std::unique_ptr<CMenuAcceleratorRootImpl> m_accelerators;
  std::unique_ptr<CPopMenuRootImpl> m_popMenus;
  std::unique_ptr<CToolbarRootImpl> m_toolbars;
  std::unique_ptr<CRibbonRootImpl> m_ribbon;
  std::unique_ptr<CQuickAccessToolbarRootImpl> m_quickAccessToolbars;
  std::unique_ptr<CQuickPropertiesRootImpl> m_quickProperties;
  std::unique_ptr<CDoubleClickRootImpl> m_doubleClicks;
  std::unique_ptr<CLegacyRootImpl> m_legacy;
  std::unique_ptr<CMouseButtonRootImpl> m_mouseButtons;
  // Not owned: the section holds the group, so this pointer must stay valid for as long as the
  // group and its roots use it.
  CKvCustSection* m_owner;
  // Covers the names and the group itself; isModified also asks the roots, so this flag alone does
  // not answer for them.
  bool m_modified = false;
};
