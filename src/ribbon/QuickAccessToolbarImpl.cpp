/*
 * Copies a toolbar or a whole root from another one through its public interface; null and self
 * are ignored.
 */
#include "QuickAccessToolbarImpl.h"

using namespace cuikit;

void CQuickAccessToolbarImpl::copyFrom(CKvQuickAccessToolbar* other) {
  if (!other || other == this) return;
  copyFields(*other);
  m_aliases = AliasList::copyOf(*other);
  copyItemsFrom(*other);
  // Marks once more after all parts are in place.
  mark();
}

void CQuickAccessToolbarRootImpl::copyFrom(CKvQuickAccessToolbarRoot* other) {
  if (!other || other == this) return;
  copyExtraContent(this, other);
  m_toolbars.copyFrom(
      other->getQuickAccessToolbarCount(),
      [&](int32_t i) { return other->getQuickAccessToolbarAt(i); }, m_owner);
}
