/*
 * Carries out the tab changes that create, adopt or copy objects. Copies read the source through
 * its public interface, so it may be another implementation, and the copied references are created
 * with this tab's own section as owner. A null source or the object itself leaves the target
 * unchanged. Copying a tab assigns its fields directly and marks the ribbon once at the end, not
 * once per field.
 */
#include "RibbonTabImpl.h"

namespace cuikit {

CKvRibbonPanelSourceReference* RibbonTabSourceBase::createPanelReferenceAt(int32_t index) {
  auto* reference = new CRibbonPanelSourceReferenceImpl(m_owner);
  // The list takes ownership; the pointer returned to the caller is only for filling in the
  // reference.
  m_references.insertAt(index, reference);
  mark();
  return reference;
}

// A reference the tab already holds is not taken twice (it would be deleted twice).
void RibbonTabSourceBase::insertPanelReferenceAt(CKvRibbonPanelSourceReference* reference,
                                                 int32_t index) {
  // When adopt refuses the reference nothing has changed, so the ribbon is not marked.
  if (!m_references.adopt(index, reference)) return;
  mark();
}

// Leaves out the aliases, which belong to the derived layer, and the marking; copyFrom does both
// afterwards.
void RibbonTabSourceBase::copyFields(CKvRibbonTabSource& src) {
  m_uid = src.getUID();
  m_text = src.getText();
  m_keyTip = src.getKeyTip();
  m_defaultDisplay = src.getDefaultDisplay();
  m_workspaceBehavior = src.getWorkspaceBehavior();
  m_displayType = src.getDisplayType();
  copyExtraContent(this, &src);
  m_revision = {src.getMajorVersion(), src.getMinorVersion(), src.getUserVersion()};
  m_name = {src.getName(), src.getNameXlate(), src.getNameUID()};
  // The copies are gathered in a local list and replace the old references only when complete.
  // Each is a new object, because a reference belongs to a single tab.
  OwningList<CKvRibbonPanelSourceReference> copies;
  for (int32_t i = 0; i < src.getPanelReferenceCount(); ++i) {
    auto* reference = new CRibbonPanelSourceReferenceImpl(m_owner);
    reference->copyFrom(src.getPanelReferenceAt(i));
    copies.append(reference);
  }
  m_references = std::move(copies);
}

}  // namespace cuikit

using namespace cuikit;

void CRibbonTabSourceImpl::copyFrom(CKvRibbonTabSource* other) {
  if (!other || other == this) return;
  copyFields(*other);
  m_aliases = AliasList::copyOf(*other);
  mark();
}

void CRibbonTabSourceCollectionImpl::copyFrom(CKvRibbonTabSourceCollection* other) {
  if (!other || other == this) return;
  // Passing m_owner ties the new tabs to this section and not to the source's.
  m_tabs.copyFrom(
      other->getTabSourceCount(), [&](int32_t i) { return other->getTabSourceAt(i); }, m_owner);
}

void CRibbonRootImpl::copyFrom(CKvRibbonRoot* other) {
  if (!other || other == this) return;
  copyExtraContent(this, other);
  getPanelSourceCollection()->copyFrom(other->getPanelSourceCollection());
  getTabSourceCollection()->copyFrom(other->getTabSourceCollection());
  getTabSelectorCollection()->copyFrom(other->getTabSelectorCollection());
}

bool CRibbonRootImpl::isModified() {
  return getPanelSourceCollection()->isModified() || getTabSourceCollection()->isModified() ||
         getTabSelectorCollection()->isModified();
}

void CRibbonRootImpl::setModified(bool modified) {
  getPanelSourceCollection()->setModified(modified);
  getTabSourceCollection()->setModified(modified);
  getTabSelectorCollection()->setModified(modified);
}
