/*
 * Implements copying and creation for image menus, their items and their root. A copy runs from
 * the root down: each level empties its list, appends new objects with its own owner and has each
 * one copy its counterpart. Items and menus report changes through the owner, which leads to the
 * root, while the root sets its own flag.
 */
#include "ImageMenuImpl.h"

namespace cuikit {
void markImageMenuRoot(CKvCustSection* owner) {
  markRoot(owner, [](CKvMenuGroup* g) { return g->getImageMenuRoot(); });
}
}  // namespace cuikit

using namespace cuikit;

void CImageMenuItemImpl::copyFrom(CKvImageMenuItem* other) {
  // Leaving early also keeps the item from marking the root when nothing changes.
  if (!other || other == this) return;
  copyExtraContent(this, other);
  m_blankLine = other->isBlankLine() ? 1 : 0;
  m_slideLibrary = other->getSlideLibrary();
  m_slideName = other->getSlideName();
  m_uid = other->getUID();
  m_revision = {other->getMajorVersion(), other->getMinorVersion(), other->getUserVersion()};
  m_displayName = {other->getDisplayName(), other->getDisplayNameXlate(),
                   other->getDisplayNameUID()};
  m_macroID = other->getMenuMacroID();
  markImageMenuRoot(m_owner);
}

void CImageMenuImpl::copyFrom(CKvImageMenu* other) {
  // The self check is essential: clearing the items below would empty the source before it is
  // copied.
  if (!other || other == this) return;
  copyExtraContent(this, other);
  m_uid = other->getUID();
  m_revision = {other->getMajorVersion(), other->getMinorVersion(), other->getUserVersion()};
  m_dialogTitle = {other->getDialogTitle(), other->getDialogTitleXlate(),
                   other->getDialogTitleUID()};
  m_description = {other->getDescription(), other->getDescriptionXlate(),
                   other->getDescriptionUID()};
  m_aliases = AliasList::copyOf(*other);
  m_items.clear();
  for (int32_t i = 0; i < other->getItemCount(); ++i)
    m_items.append(new CImageMenuItemImpl(m_owner))->copyFrom(other->getItemAt(i));
  markImageMenuRoot(m_owner);
}

CKvImageMenuItem* CImageMenuImpl::createItemAt(int32_t index) {
  CKvImageMenuItem* item = m_items.insertAt(index, new CImageMenuItemImpl(m_owner));
  markImageMenuRoot(m_owner);
  return item;
}

CKvImageMenu* CImageMenuRootImpl::createImageMenuAt(int32_t index) {
  // The new menu gets the root's owner, through which its later changes find the root to mark.
  CKvImageMenu* menu = m_menus.insertAt(index, new CImageMenuImpl(m_owner));
  m_modified = true;
  return menu;
}

void CImageMenuRootImpl::copyFrom(CKvImageMenuRoot* other) {
  if (!other || other == this) return;
  copyExtraContent(this, other);
  m_menus.clear();
  for (int32_t i = 0; i < other->getImageMenuCount(); ++i)
    m_menus.append(new CImageMenuImpl(m_owner))->copyFrom(other->getImageMenuAt(i));
  // Set even when the other root has no menus, since clearing the list is a change too.
  m_modified = true;
}
