/*
 * Runs the operations that span the family roots as loops over one static table, whose rows tie a
 * field to its getter. A new root therefore needs a row there besides its field and getter, or it
 * is left out of copying and of the modified state. Name changes and copying end in
 * setModified(true), which marks the roots as well as the group.
 */
#include "MenuGroupImpl.h"

// The lambdas capture nothing, since field and getter are template arguments, so they convert to
// plain function pointers. Getter belongs to the interface, which lets copyFrom read from another
// implementation.
template <auto Field, auto Getter>
CMenuGroupImpl::RootRow CMenuGroupImpl::rowOf() {
  return {
      [](CMenuGroupImpl& g) { g.root(g.*Field); },
      [](CMenuGroupImpl& g) { (g.*Field).reset(); },
      [](CMenuGroupImpl& g) { return (g.*Getter)()->isModified(); },
      [](CMenuGroupImpl& g, bool modified) { (g.*Getter)()->setModified(modified); },
      [](CMenuGroupImpl& g, CKvMenuGroup& other) { (g.*Getter)()->copyFrom((other.*Getter)()); },
  };
}

std::span<const CMenuGroupImpl::RootRow> CMenuGroupImpl::roots() {
  static const RootRow table[] = {
      rowOf<&CMenuGroupImpl::m_macroGroups, &CKvMenuGroup::getMacroGroupRoot>(),
      rowOf<&CMenuGroupImpl::m_accelerators, &CKvMenuGroup::getAcceleratorRoot>(),
      rowOf<&CMenuGroupImpl::m_popMenus, &CKvMenuGroup::getPopMenuRoot>(),
      rowOf<&CMenuGroupImpl::m_toolbars, &CKvMenuGroup::getToolbarRoot>(),
      rowOf<&CMenuGroupImpl::m_ribbon, &CKvMenuGroup::getRibbonRoot>(),
      rowOf<&CMenuGroupImpl::m_quickAccessToolbars, &CKvMenuGroup::getQuickAccessToolbarRoot>(),
      rowOf<&CMenuGroupImpl::m_quickProperties, &CKvMenuGroup::getQuickPropertiesRoot>(),
      rowOf<&CMenuGroupImpl::m_doubleClicks, &CKvMenuGroup::getDoubleClickRoot>(),
      rowOf<&CMenuGroupImpl::m_legacy, &CKvMenuGroup::getLegacyRoot>(),
      rowOf<&CMenuGroupImpl::m_mouseButtons, &CKvMenuGroup::getMouseButtonRoot>(),
  };
  return table;
}

CMenuGroupImpl::CMenuGroupImpl(CKvCustSection* owner) : m_owner(owner) {
  for (const RootRow& row : roots()) row.create(*this);
}

// Destroys the roots in table order, first to last; implicit member destruction would run the
// other way.
CMenuGroupImpl::~CMenuGroupImpl() {
  for (const RootRow& row : roots()) row.destroy(*this);
}

void CMenuGroupImpl::setName(const PdChar* name) {
  m_name = PdString(name);
  setModified(true);
}

void CMenuGroupImpl::setDisplayName(const PdChar* name) {
  m_displayName = PdString(name);
  setModified(true);
}

void CMenuGroupImpl::copyFrom(CKvMenuGroup* other) {
  // Copying from null or from itself changes nothing, not even the modified flag. The owner is not
  // copied.
  if (!other || other == this) return;
  m_name = other->getName();
  m_displayName = other->getDisplayName();
  copyExtraContent(this, other);
  for (const RootRow& row : roots()) row.copyFrom(*this, *other);
  setModified(true);
}

bool CMenuGroupImpl::isModified() {
  // The group's own flag answers first; otherwise the roots are asked until one reports a change.
  if (m_modified) return true;
  for (const RootRow& row : roots())
    if (row.isModified(*this)) return true;
  return false;
}

void CMenuGroupImpl::setModified(bool modified) {
  m_modified = modified;
  for (const RootRow& row : roots()) row.setModified(*this, modified);
}
