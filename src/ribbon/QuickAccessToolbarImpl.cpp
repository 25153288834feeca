#include "QuickAccessToolbarImpl.h"

using namespace cuikit;

void CQuickAccessToolbarImpl::copyFrom(CKvQuickAccessToolbar* other) {
  if (!other || other == this) return;
  copyFields(*other);
  AliasList aliases;
  for (int32_t i = 0; i < other->getAliasCount(); ++i)
    aliases.insertAt(other->getAliasAt(i).constPtr(), -1);
  m_aliases = std::move(aliases);
  copyItemsFrom(*other);
  mark();
}

void CQuickAccessToolbarRootImpl::copyFrom(CKvQuickAccessToolbarRoot* other) {
  if (!other || other == this) return;
  m_toolbars.copyFrom(
      other->getQuickAccessToolbarCount(),
      [&](int32_t i) { return other->getQuickAccessToolbarAt(i); }, m_owner);
}
