/*
 * Carries out changes to accelerators and to the list that owns them, and records that something
 * changed. An accelerator knows its section but not its root, so its changes are reported through
 * markAcceleratorRoot. The root sets its own flag, and for insertions, removals and moves only
 * when the list accepted the change. Copying reads the source through its interface and builds new
 * objects, so two roots do not share an accelerator.
 */
#include "AcceleratorImpl.h"

namespace cuikit {
// Finds the root by way of the section's menu group, the only route an accelerator has to it.
void markAcceleratorRoot(CKvCustSection* owner) {
  markRoot(owner, [](CKvMenuGroup* g) { return g->getAcceleratorRoot(); });
}
}  // namespace cuikit

using namespace cuikit;

void CMenuAcceleratorImpl::copyFrom(CKvMenuAccelerator* other) {
  // Through the interface, so an accelerator of the host's own making is copied as well.
  if (!other || other == this) return;
  // The UID is copied too, so copy and source carry the same one; the owner stays unchanged.
  m_uid = other->getUID();
  m_revision = {other->getMajorVersion(), other->getMinorVersion(), other->getUserVersion()};
  m_macroID = other->getMenuMacroID();
  m_modifiers = other->getModifiers();
  m_key = other->getKey();
  m_virtual = other->isVirtual() ? 1 : 0;
  copyExtraContent(this, other);
  markAcceleratorRoot(m_owner);
}

void CMenuAcceleratorImpl::setKeyCombo(const PdChar* modifiers, const PdChar* key,
                                       const PdChar* virtualText) {
  m_modifiers = textOf(modifiers).empty() ? PdString(u"NONE") : PdString(modifiers);
  m_key = PdString(key);
  // Any text other than "true" in some casing, "1" included, means not virtual.
  m_virtual = equalsIgnoringCase(textOf(virtualText), u"true");
  markAcceleratorRoot(m_owner);
}

PdString CMenuAcceleratorImpl::getMenuGroupName() const { return cuikit::menuGroupNameOf(m_owner); }

CKvMenuAccelerator* CMenuAcceleratorRootImpl::findAccelerator(const PdChar* modifiers,
                                                              const PdChar* key,
                                                              bool isVirtual) const {
  Text mods = textOf(modifiers), k = textOf(key);
  if (mods.empty() || k.empty()) return nullptr;
  // The modifier text is compared whole: "control+shift" finds "Control+Shift", but
  // "Shift+Control" does not.
  return m_items.findFirst([&](CKvMenuAccelerator& a) {
    return equalsIgnoringCase(a.getModifiers().view(), mods) &&
           equalsIgnoringCase(a.getKey().view(), k) && a.isVirtual() == isVirtual;
  });
}

void CMenuAcceleratorRootImpl::addAccelerator(CKvMenuAccelerator* accelerator) {
  insertAcceleratorAt(accelerator, -1);
}

CKvMenuAccelerator* CMenuAcceleratorRootImpl::createAcceleratorAt(int32_t index) {
  auto* accelerator = new CMenuAcceleratorImpl(m_owner);
  m_items.insertAt(index, accelerator);
  m_modified = true;
  return accelerator;
}

void CMenuAcceleratorRootImpl::insertAcceleratorAt(CKvMenuAccelerator* accelerator, int32_t index) {
  if (!m_items.adopt(index, accelerator)) return;
  m_modified = true;
}

void CMenuAcceleratorRootImpl::removeAccelerator(CKvMenuAccelerator* accelerator) {
  if (m_items.remove(accelerator)) m_modified = true;
}

void CMenuAcceleratorRootImpl::removeAcceleratorAt(int32_t index) {
  if (m_items.removeAt(index)) m_modified = true;
}

void CMenuAcceleratorRootImpl::moveAccelerator(int32_t from, int32_t to) {
  if (m_items.move(from, to)) m_modified = true;
}

void CMenuAcceleratorRootImpl::copyFrom(CKvMenuAcceleratorRoot* other) {
  // Copying from itself must stop here, because clearing the list below would destroy the source.
  if (!other || other == this) return;
  copyExtraContent(this, other);
  m_items.clear();
  for (int32_t i = 0; i < other->getAcceleratorCount(); ++i) {
    auto* accelerator = new CMenuAcceleratorImpl(m_owner);
    accelerator->copyFrom(other->getAcceleratorAt(i));
    m_items.append(accelerator);
  }
  m_modified = true;
}
