#include "LegacyRootImpl.h"

CLegacyRootImpl::CLegacyRootImpl(CKvCustSection* owner) : m_owner(owner) {
  getTabletMenuRoot();
  getDigitizerButtonRoot();
  getImageMenuRoot();
}

CLegacyRootImpl::~CLegacyRootImpl() {
  m_tabletMenus.reset();
  m_digitizerButtons.reset();
  m_imageMenus.reset();
}

void CLegacyRootImpl::copyFrom(CKvLegacyRoot* other) {
  if (!other || other == this) return;
  getTabletMenuRoot()->copyFrom(other->getTabletMenuRoot());
  getDigitizerButtonRoot()->copyFrom(other->getDigitizerButtonRoot());
  getImageMenuRoot()->copyFrom(other->getImageMenuRoot());
}

bool CLegacyRootImpl::isModified() {
  return getTabletMenuRoot()->isModified() || getDigitizerButtonRoot()->isModified() ||
         getImageMenuRoot()->isModified();
}

void CLegacyRootImpl::setModified(bool modified) {
  getTabletMenuRoot()->setModified(modified);
  getDigitizerButtonRoot()->setModified(modified);
  getImageMenuRoot()->setModified(modified);
}
