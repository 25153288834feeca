/*
 * Makes ribbon items from a kind number, searches item trees, and reports changes to the
 * collection that keeps the modified state. Both mark functions hand markRoot the owner and a
 * lambda choosing the collection to flag. The containers in the header call createRibbonItem for
 * new and copied children, and holdsRibbonItem before taking one in.
 */
#include "RibbonItemImpl.h"

#include "QuickAccessToolbar.h"
#include "RibbonTab.h"

namespace cuikit {

void markRibbon(CKvCustSection* owner) {
  markRoot(owner, [](CKvMenuGroup* g) { return g->getRibbonRoot()->getPanelSourceCollection(); });
}

void markQuickAccessToolbars(CKvCustSection* owner) {
  markRoot(owner, [](CKvMenuGroup* g) { return g->getQuickAccessToolbarRoot(); });
}

namespace {

template <class Container>
bool childHolds(const Container* container, const void* target) {
  for (int32_t i = 0; i < container->getItemCount(); ++i) {
    const CKvRibbonItem* child = container->getItemAt(i);
    // Children are compared by most-derived address, the form target has, before the search goes
    // down into them. A null child matches nothing.
    if (dynamic_cast<const void*>(child) == target || holdsRibbonItem(child, target)) return true;
  }
  return false;
}

}  // namespace

// Recurses through childHolds; a leaf kind fails all three casts and ends the branch.
bool holdsRibbonItem(const CKvRibbonItem* item, const void* target) {
  if (auto* row = dynamic_cast<const CKvRibbonRow*>(item)) return childHolds(row, target);
  if (auto* rowPanel = dynamic_cast<const CKvRibbonRowPanel*>(item))
    return childHolds(rowPanel, target);
  if (auto* split = dynamic_cast<const CKvRibbonSplitButton*>(item))
    return childHolds(split, target);
  return false;
}

namespace {

template <class Impl>
CKvRibbonItem* make(CKvCustSection* owner) {
  return new Impl(owner);
}

// The factory, indexed by kind value.
CKvRibbonItem* (*const kMakers[])(CKvCustSection*) = {
    make<CRibbonButtonImpl>,
    make<CRibbonCommandButtonImpl>,
    make<CRibbonDataBoundDropDownImpl>,
    make<CRibbonSeparatorImpl>,
    make<CRibbonToggleButtonImpl>,
    make<CRibbonSplitButtonImpl>,
    make<CRibbonControlImpl>,
    make<CRibbonGalleryControlImpl>,
    make<CRibbonPanelBreakImpl>,
    make<CRibbonRowImpl>,
    make<CRibbonRowPanelImpl>,
    make<CQuickAccessToolbarStandardItemImpl>,
};

}  // namespace

}  // namespace cuikit

using namespace cuikit;

CKvRibbonItem* createRibbonItem(int32_t kind, CKvCustSection* owner) {
  // The table has twelve makers, so 0 to 11 give an item, while -1 or 12 gives null, which callers
  // must test for.
  if (!inRange(kind, std::size(kMakers))) return nullptr;
  return kMakers[kind](owner);
}

void CRibbonSplitButtonCommandImpl::setCommandType(int32_t type) {
  m_type = type;
  markRibbon(m_owner);
}

void CRibbonSplitButtonCommandImpl::setCommandID(const PdChar* id) {
  m_id = PdString(id);
  markRibbon(m_owner);
}

void CRibbonSplitButtonCommandImpl::copyFrom(CKvRibbonCommandHolder* other) {
  if (!other || other == this) return;
  m_type = other->getCommandType();
  m_id = other->getCommandID();
  markRibbon(m_owner);
}

void CRibbonDialogBoxLauncherImpl::copyFrom(CKvRibbonCommandHolder* other) {
  if (!other || other == this) return;
  m_type = other->getCommandType();
  m_id = other->getCommandID();
  // A source that is not a launcher supplies only type and ID; the UID, key tip and revision here
  // then stay as they were.
  if (auto* launcher = dynamic_cast<CKvRibbonDialogBoxLauncher*>(other)) {
    m_uid = launcher->getUID();
    m_keyTip = launcher->getKeyTip();
    m_revision = {launcher->getMajorVersion(), launcher->getMinorVersion(),
                  launcher->getUserVersion()};
    copyExtraContent(this, launcher);
  }
  markRibbon(m_owner);
}

void CRibbonSplitButtonImpl::copyOwn(const CRibbonSplitButtonImpl& o) {
  m_keyTip = o.m_keyTip;
  m_smallImage = o.m_smallImage;
  m_largeImage = o.m_largeImage;
  m_behavior = o.m_behavior;
  m_listStyle = o.m_listStyle;
  m_buttonStyle = o.m_buttonStyle;
  m_grouping = o.m_grouping;
  m_description = o.m_description;
  m_tooltipTitle = o.m_tooltipTitle;
  m_command.copyFrom(const_cast<CRibbonSplitButtonCommandImpl*>(&o.m_command));
  // Must stay last: o may be nested in this button, and replacing the items then destroys it.
  copyItemsFrom(o);
}
