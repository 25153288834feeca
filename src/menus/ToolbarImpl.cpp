/*
 * Carries out the copying, item creation and lookups of the toolbar model. A copy runs downwards:
 * the root makes a new toolbar for each source toolbar, and a toolbar makes a new item for each
 * source item of a known type, so the two trees share no toolbar or item. Sources are read through
 * their interfaces, so they may be another implementation's objects. Changes to items and toolbars
 * end in markToolbarRoot, while the root sets its own flag.
 */
#include "ToolbarImpl.h"

namespace cuikit {

// The lambda picks the toolbar root out of the owner's menu group; the rest is shared by markRoot.
void markToolbarRoot(CKvCustSection* owner) {
  markRoot(owner, [](CKvMenuGroup* g) { return g->getToolbarRoot(); });
}

namespace {
// A new item of its type; every other type makes a separator.
CKvToolbarItemBase* newItem(CKvCustSection* owner, int32_t type) {
  switch (type) {
    case ToolbarItemType::Button:
      return new CToolbarButtonImpl(owner);
    case ToolbarItemType::Control:
      return new CToolbarControlImpl(owner);
    case ToolbarItemType::Flyout:
      return new CToolbarFlyoutImpl(owner);
    // createItemAt passes its caller's type on unchecked, so a type of 7 gives a separator there.
    default:
      return new CToolbarSeperatorImpl(owner);
  }
}
}  // namespace

}  // namespace cuikit

using namespace cuikit;

void CToolbarSeperatorImpl::copyFrom(CKvToolbarItemBase* other) {
  auto* src = dynamic_cast<CKvToolbarSeperator*>(other);
  // A null or an item of another type fails the cast, and the item then stays as it was and
  // nothing is marked.
  if (!src || src == this) return;
  copyCommon(*src);
  markToolbarRoot(m_owner);
}

ToolbarButtonTexts CToolbarButtonImpl::textsOf(const CKvToolbarButton& button) {
  // The braces fill the struct by position, so this order has to follow that of
  // ToolbarButtonTexts.
  return {button.getUID(),
          {button.getName(), button.getNameXlate(), button.getNameUID()},
          button.getMenuMacroID()};
}

void CToolbarButtonImpl::copyFrom(CKvToolbarItemBase* other) {
  auto* src = dynamic_cast<CKvToolbarButton*>(other);
  if (!src || src == this) return;
  copyCommon(*src);
  m_texts = textsOf(*src);
  // ExtraText1 and ExtraText2 belong to the host and stay as they are.
  markToolbarRoot(m_owner);
}

void CToolbarControlImpl::copyFrom(CKvToolbarItemBase* other) {
  auto* src = dynamic_cast<CKvToolbarControl*>(other);
  if (!src || src == this) return;
  copyCommon(*src);
  m_control = src->getControl();
  markToolbarRoot(m_owner);
}

void CToolbarFlyoutImpl::copyFrom(CKvToolbarItemBase* other) {
  auto* src = dynamic_cast<CKvToolbarFlyout*>(other);
  if (!src || src == this) return;
  m_useOwnIcon = src->getUseOwnIcon();
  m_targetAlias = src->getTargetAlias();
  copyCommon(*src);
  m_flyoutName = {src->getFlyoutName(), src->getFlyoutNameXlate(), src->getFlyoutNameUID()};
  m_description = {src->getDescription(), src->getDescriptionXlate(), src->getDescriptionUID()};
  m_smallImage = src->getSmallImage();
  m_largeImage = src->getLargeImage();
  markToolbarRoot(m_owner);
}

void CToolbarFlyoutImpl::setDescription(const PdChar* text) {
  cuikit::setTripleText(m_description, text, true);
  markToolbarRoot(m_owner);
}

void CToolbarImpl::copyFrom(CKvToolbar* other) {
  // Without the self check, clearing the items below would empty the source before the loop reads
  // it.
  if (!other || other == this) return;
  m_uid = other->getUID();
  m_orient = other->getToolbarOrient();
  m_visible = other->isVisible();
  m_xVal = other->getXVal();
  m_yVal = other->getYVal();
  m_rows = other->getRows();
  m_revision = {other->getMajorVersion(), other->getMinorVersion(), other->getUserVersion()};
  m_description = {other->getDescription(), other->getDescriptionXlate(),
                   other->getDescriptionUID()};
  m_name = {other->getName(), other->getNameXlate(), other->getNameUID()};
  m_aliases = AliasList::copyOf(*other);
  copyExtraContent(this, other);
  m_items.clear();
  for (int32_t i = 0; i < other->getItemCount(); ++i) {
    CKvToolbarItemBase* source = other->getItemAt(i);
    // Unknown types are dropped, as newItem would turn them into separators. Source types 0, 7, 3
    // give two items, 0 and 3, so positions can differ from the source.
    if (!source || !isKnownItemType(source->getItemType())) continue;
    // The new item gets this toolbar's section as owner, and its copyFrom leaves that owner alone.
    CKvToolbarItemBase* item = newItem(m_owner, source->getItemType());
    item->copyFrom(source);
    m_items.append(item);
  }
  markToolbarRoot(m_owner);
}

void CToolbarImpl::setDescription(const PdChar* text) {
  cuikit::setTripleText(m_description, text, true);
  markToolbarRoot(m_owner);
}

CKvToolbarItemBase* CToolbarImpl::createItemAt(int32_t index, int32_t type) {
  CKvToolbarItemBase* item = newItem(m_owner, type);
  m_items.insertAt(index, item);
  markToolbarRoot(m_owner);
  return item;
}

void CToolbarImpl::insertItemAt(CKvToolbarItemBase* item, int32_t index) {
  // An item the list does not adopt changes nothing, so nothing is marked.
  if (!m_items.adopt(index, item)) return;
  markToolbarRoot(m_owner);
}

PdString CToolbarImpl::getMenuGroupName() const { return cuikit::menuGroupNameOf(m_owner); }

CKvToolbar* CToolbarRootImpl::findToolbarByUID(const PdChar* uid) const {
  Text key = textOf(uid);
  // An empty key finds nothing, even when a toolbar's own UID is empty.
  if (key.empty()) return nullptr;
  // The string returned by getUID lives until the comparison ends, so viewing it here is valid.
  return m_toolbars.findFirst(
      [&](CKvToolbar& toolbar) { return equalsIgnoringCase(toolbar.getUID().view(), key); });
}

CKvToolbar* CToolbarRootImpl::findToolbarByAlias(const PdChar* alias) const {
  Text key = textOf(alias);
  if (key.empty()) return nullptr;
  return m_toolbars.findFirst([&](CKvToolbar& toolbar) { return hasAliasOf(toolbar, key); });
}

void CToolbarRootImpl::insertToolbarAt(CKvToolbar* toolbar, int32_t index) {
  if (!m_toolbars.adopt(index, toolbar)) return;
  m_modified = true;
}

CKvToolbar* CToolbarRootImpl::createToolbarAt(int32_t index, const PdChar* uid) {
  auto* toolbar = new CToolbarImpl(m_owner);
  // This already marks the root of the owner's menu group, before the toolbar is in the list.
  toolbar->setUID(uid);
  m_toolbars.insertAt(index, toolbar);
  m_modified = true;
  return toolbar;
}

void CToolbarRootImpl::copyFrom(CKvToolbarRoot* other) {
  if (!other || other == this) return;
  copyExtraContent(this, other);
  m_toolbars.clear();
  for (int32_t i = 0; i < other->getToolbarCount(); ++i) {
    auto* toolbar = new CToolbarImpl(m_owner);
    // A null source toolbar makes copyFrom return at once, so a toolbar with default values takes
    // its place and the count stays the same.
    toolbar->copyFrom(other->getToolbarAt(i));
    m_toolbars.append(toolbar);
  }
  m_modified = true;
}
