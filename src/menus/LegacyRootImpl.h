#pragma once

#include <memory>

#include "../roots/ButtonMenuImpl.h"
#include "../roots/TabletMenuImpl.h"
#include "ImageMenuImpl.h"
#include "LegacyRoot.h"

class CLegacyRootImpl final : public CKvLegacyRoot {
 public:
  explicit CLegacyRootImpl(CKvCustSection* owner);
  ~CLegacyRootImpl() override;
  CKvTabletMenuRoot* getTabletMenuRoot() override { return root(m_tabletMenus); }
  CKvDigitizerButtonRoot* getDigitizerButtonRoot() override { return root(m_digitizerButtons); }
  CKvImageMenuRoot* getImageMenuRoot() override { return root(m_imageMenus); }
  CKvCustSection* getOwner() const override { return m_owner; }
  void copyFrom(CKvLegacyRoot* other) override;
  bool isModified() override;
  void setModified(bool modified) override;

 private:
  template <class Impl>
  Impl* root(std::unique_ptr<Impl>& slot) {
    if (!slot) slot = std::make_unique<Impl>(m_owner);
    return slot.get();
  }

  std::unique_ptr<CTabletMenuRootImpl> m_tabletMenus;
  std::unique_ptr<CDigitizerButtonRootImpl> m_digitizerButtons;
  std::unique_ptr<CImageMenuRootImpl> m_imageMenus;
  CKvCustSection* m_owner;
};
