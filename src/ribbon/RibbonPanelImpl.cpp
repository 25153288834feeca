#include "RibbonPanelImpl.h"

#include "RibbonTab.h"

namespace cuikit {

void markRibbonTabs(CKvCustSection* owner) {
  markRoot(owner, [](CKvMenuGroup* g) { return g->getRibbonRoot()->getTabSourceCollection(); });
}

void RibbonPanelSourceBase::copyFields(CKvRibbonPanelSource& src) {
  m_uid = src.getUID();
  m_text = src.getText();
  m_hiddenInEditor = src.getHiddenInEditor();
  m_keyTip = src.getKeyTip();
  m_revision = {src.getMajorVersion(), src.getMinorVersion(), src.getUserVersion()};
  m_name = {src.getName(), src.getNameXlate(), src.getNameUID()};
  copyExtraContent(this, &src);
  m_launcher.copyFrom(src.getDialogBoxLauncher());
}

}  // namespace cuikit

using namespace cuikit;

// The aliases stay as they are: they are neither copied nor cleared.
void CRibbonPanelSourceImpl::copyFrom(CKvRibbonPanelSource* other) {
  if (!other || other == this) return;
  copyFields(*other);
  copyItemsFrom(*other);
  mark();
}

// A copy of the whole collection is a copy of each panel, aliases included: the panel's own
// copyFrom keeps the aliases of the panel it fills, and new panels have none.
void CRibbonPanelSourceCollectionImpl::copyFrom(CKvRibbonPanelSourceCollection* other) {
  if (!other || other == this) return;
  m_panels.copyFrom(
      other->getPanelSourceCount(), [&](int32_t i) { return other->getPanelSourceAt(i); }, m_owner,
      [](CRibbonPanelSourceImpl& copy, CKvRibbonPanelSource& from) {
        copy.copyFrom(&from);
        copy.copyAliasesFrom(from);
      });
}

CKvRibbonPanelSource* CRibbonPanelSourceReferenceImpl::getPanelSource(
    CKvCustSection* section) const {
  CKvMenuGroup* group = section ? section->getMenuGroup() : nullptr;
  if (!group) return nullptr;
  return group->getRibbonRoot()->getPanelSourceCollection()->findPanelSourceByUID(
      m_panelId.constPtr());
}

void CRibbonPanelSourceReferenceImpl::copyFrom(CKvRibbonPanelSourceReference* other) {
  if (!other || other == this) return;
  m_uid = other->getUID();
  m_panelId = other->getPanelId();
  m_resizeStyle = other->getResizeStyle();
  copyExtraContent(this, other);
  m_revision = {other->getMajorVersion(), other->getMinorVersion(), other->getUserVersion()};
  markRibbonTabs(m_owner);
}
