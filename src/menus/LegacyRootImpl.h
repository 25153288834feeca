/*
 * Bundles the tablet menu, digitizer button and image menu roots in one object, built together
 * with the same owner.
 */
#pragma once

#include "../roots/ButtonMenuImpl.h"
#include "../roots/TabletMenuImpl.h"
#include "ImageMenuImpl.h"
#include "LegacyRoot.h"

class CLegacyRootImpl final : public CKvLegacyRoot {
 public:
  explicit CLegacyRootImpl(CKvCustSection* owner)
      : m_owner(owner), m_tabletMenus(owner), m_digitizerButtons(owner), m_imageMenus(owner) {}
  /* The root getters return addresses of members: they are not null, must not be deleted, and are
     valid only while this object lives. */
  CKvTabletMenuRoot* getTabletMenuRoot() override { return &m_tabletMenus; }
  CKvDigitizerButtonRoot* getDigitizerButtonRoot() override { return &m_digitizerButtons; }
  CKvImageMenuRoot* getImageMenuRoot() override { return &m_imageMenus; }
  CKvCustSection* getOwner() const override { return m_owner; }
  void copyFrom(CKvLegacyRoot* other) override;
  bool isModified() override;
  void setModified(bool modified) override;

 private:
  CKvCustSection* m_owner;
  CTabletMenuRootImpl m_tabletMenus;
  CDigitizerButtonRootImpl m_digitizerButtons;
  CImageMenuRootImpl m_imageMenus;
};
