/*
 * Carries out whole-group operations by handing them to the three roots in turn.
 */
#include "LegacyRootImpl.h"

void CLegacyRootImpl::copyFrom(CKvLegacyRoot* other) {
  // Copying from null or from itself changes nothing.
  if (!other || other == this) return;
  getTabletMenuRoot()->copyFrom(other->getTabletMenuRoot());
  getDigitizerButtonRoot()->copyFrom(other->getDigitizerButtonRoot());
  getImageMenuRoot()->copyFrom(other->getImageMenuRoot());
}

bool CLegacyRootImpl::isModified() {
  // Stops at the first modified root, so the later ones may not be asked.
  return getTabletMenuRoot()->isModified() || getDigitizerButtonRoot()->isModified() ||
         getImageMenuRoot()->isModified();
}

void CLegacyRootImpl::setModified(bool modified) {
  getTabletMenuRoot()->setModified(modified);
  getDigitizerButtonRoot()->setModified(modified);
  getImageMenuRoot()->setModified(modified);
}
