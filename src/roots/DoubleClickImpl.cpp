/*
 * Implements copying, lookup and creation for double-click actions and their root. Changes end in
 * the root's modified flag: an action reaches it through its owner section, while the root sets
 * its own.
 */
#include "DoubleClickImpl.h"

namespace cuikit {
void markDoubleClickRoot(CKvCustSection* owner) {
  markRoot(owner, [](CKvMenuGroup* g) { return g->getDoubleClickRoot(); });
}
}  // namespace cuikit

using namespace cuikit;

void CDoubleClickActionImpl::copyFrom(CKvDoubleClickAction* other) {
  if (!other || other == this) return;
  copyExtraContent(this, other);
  m_uid = other->getUID();
  m_dxfName = other->getDxfName();
  m_macroID = other->getMenuMacroID();
  // Fields are assigned directly instead of through the setters, so the whole copy marks the root
  // once, at the end.
  m_revision = {other->getMajorVersion(), other->getMinorVersion(), other->getUserVersion()};
  m_name = {other->getName(), other->getNameXlate(), other->getNameUID()};
  m_description = {other->getDescription(), other->getDescriptionXlate(),
                   other->getDescriptionUID()};
  markDoubleClickRoot(m_owner);
}

PdString CDoubleClickActionImpl::getMenuGroupName() const {
  return cuikit::menuGroupNameOf(m_owner);
}

CKvDoubleClickAction* CDoubleClickRootImpl::findActionByDxfName(const PdChar* name) const {
  Text wanted = textOf(name);
  // Without this exit an empty name would match the first action that has no DxfName.
  if (wanted.empty()) return nullptr;
  return m_actions.findFirst(
      [&](CKvDoubleClickAction& a) { return equalsIgnoringCase(a.getDxfName().view(), wanted); });
}

CKvDoubleClickAction* CDoubleClickRootImpl::createActionAt(int32_t index) {
  CKvDoubleClickAction* action = m_actions.insertAt(index, new CDoubleClickActionImpl(m_owner));
  m_modified = true;
  return action;
}

void CDoubleClickRootImpl::copyFrom(CKvDoubleClickRoot* other) {
  if (!other || other == this) return;
  copyExtraContent(this, other);
  // Clearing comes after the self check, as copying a root onto itself would otherwise empty the
  // source first.
  m_actions.clear();
  // The copies get this root's section as owner, not the source's.
  for (int32_t i = 0; i < other->getActionCount(); ++i)
    m_actions.append(new CDoubleClickActionImpl(m_owner))->copyFrom(other->getActionAt(i));
  m_modified = true;
}
