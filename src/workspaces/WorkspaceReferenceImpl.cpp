/*
 * Carries out the changes to a workspace's reference collections that go beyond setting one field:
 * creating, removing, moving, searching and copying. The list operations share four templates,
 * which take a factory or marking lambda as needed, so a class only names its list, its element
 * type and whom to mark. Copying reads the source through its interface and runs downwards, from
 * collection to element and from ribbon tab to panel. Modified marks run the other way, from panel
 * through tab to the ribbon collection, or from any other element straight to its collection.
 */
#include "WorkspaceReferenceImpl.h"

using namespace cuikit;

namespace {

// Create, remove, move and copy of every reference list: the collection marks itself (or
// its holder) after each change through `mark`.
template <class Element, class List, class Make, class Mark>
Element* createIn(List& list, int32_t index, Make make, Mark mark) {
  Element* element = make();
  // The list takes over the raw pointer here, and the caller only borrows the one that is
  // returned.
  list.insertAt(index, element);
  mark();
  return element;
}

// When the list reports that nothing was removed, nothing is marked, so a failed request does not
// make an unchanged collection look modified.
template <class List, class Mark>
void removeIn(List& list, int32_t index, Mark mark) {
  if (list.removeAt(index)) mark();
}

// Marks only when the list reports a move. Both positions are handed on untouched, so how `to` is
// counted is decided by the list's move().
template <class List, class Mark>
void moveIn(List& list, int32_t from, int32_t to, Mark mark) {
  if (list.move(from, to)) mark();
}

// Replaces the list by copies of another collection's elements, in order.
template <class List, class Count, class At, class Make>
void copyList(List& list, Count count, At at, Make make) {
  // The old elements go before the source is read. This is why each copyFrom refuses itself as
  // source: without that test the list would be emptied and then copied from nothing.
  list.clear();
  for (int32_t i = 0; i < count(); ++i) {
    auto* element = make();
    // A null source entry makes the element's copyFrom return at once, so an element with default
    // values is appended and the positions still match: the entries A, null, B give three
    // elements.
    element->copyFrom(at(i));
    list.append(element);
  }
}

}  // namespace

// Takes over the values but not the owner or the holder, so the copy still reports to the
// collection that made it. Fields are assigned directly instead of through the setters, which
// marks the collection once at the end rather than once per field.
void CWSPopImpl::copyFrom(CKvWSPop* other) {
  if (!other || other == this) return;
  copyExtraContent(this, other);
  m_uid = other->getUID();
  m_menuGroup = other->getMenuGroup();
  m_popMenuUID = other->getPopMenuUID();
  m_display = other->getDisplay();
  m_revision = {other->getMajorVersion(), other->getMinorVersion(), other->getUserVersion()};
  markHolder();
}

// Lists the fields one by one, so a field added to the class has to be added here too or copies
// will lose it.
void CWSToolbarImpl::copyFrom(CKvWSToolbar* other) {
  if (!other || other == this) return;
  copyExtraContent(this, other);
  m_uid = other->getUID();
  m_menuGroup = other->getMenuGroup();
  m_toolbarUID = other->getToolbarUID();
  m_display = other->getDisplay();
  m_orient = other->getToolbarOrient();
  m_x = other->getXVal();
  m_y = other->getYVal();
  m_rows = other->getRows();
  m_dockRow = other->getDockRow();
  m_dockColumn = other->getDockColumn();
  m_revision = {other->getMajorVersion(), other->getMinorVersion(), other->getUserVersion()};
  markHolder();
}

// The new panel gets this tab as holder, not the ribbon collection, and shares the tab's owner
// section.
CKvWSRibbonPanelSourceReference* CWSRibbonTabSourceImpl::createPanelReferenceAt(int32_t index) {
  return createIn<CKvWSRibbonPanelSourceReference>(
      m_panels, index, [&] { return new CWSRibbonPanelSourceImpl(m_owner, this); },
      [&] { markHolder(); });
}

void CWSRibbonTabSourceImpl::removePanelReferenceAt(int32_t index) {
  removeIn(m_panels, index, [&] { markHolder(); });
}

void CWSRibbonTabSourceImpl::movePanelReference(int32_t from, int32_t to) {
  moveIn(m_panels, from, to, [&] { markHolder(); });
}

// Copies the tab's own values first, then replaces its panels by new objects. Each panel copy
// already reports through this tab, but the final markHolder() is still needed for a source
// without panels.
void CWSRibbonTabSourceImpl::copyFrom(CKvWSRibbonTabSourceReference* other) {
  if (!other || other == this) return;
  copyExtraContent(this, other);
  m_uid = other->getUID();
  m_menuGroup = other->getMenuGroup();
  m_tabId = other->getTabId();
  m_show = other->getShow();
  m_active = other->getIsActive();
  m_revision = {other->getMajorVersion(), other->getMinorVersion(), other->getUserVersion()};
  copyList(
      m_panels, [&] { return other->getPanelReferenceCount(); },
      [&](int32_t i) { return other->getPanelReferenceAt(i); },
      [&] { return new CWSRibbonPanelSourceImpl(m_owner, this); });
  markHolder();
}

void CWSRibbonPanelSourceImpl::copyFrom(CKvWSRibbonPanelSourceReference* other) {
  if (!other || other == this) return;
  copyExtraContent(this, other);
  m_uid = other->getUID();
  m_panelId = other->getPanelId();
  m_orientation = other->getOrientation();
  m_show = other->getShow();
  m_x = other->getXVal();
  m_y = other->getYVal();
  m_floatingGroup = other->getFloatingGroup();
  m_floatingOrder = other->getFloatingOrder();
  m_floatingOrientation = other->getFloatingOrientation();
  m_resizeOrder = other->getPanelResizeOrder();
  m_revision = {other->getMajorVersion(), other->getMinorVersion(), other->getUserVersion()};
  markHolder();
}

void CWSESWImpl::copyFrom(CKvWSESW* other) {
  if (!other || other == this) return;
  copyExtraContent(this, other);
  m_uid = other->getUID();
  m_display = other->getDisplay();
  m_dockFloat = other->getDockFloat();
  m_orientation = other->getOrientation();
  m_allowDock = other->getAllowDock();
  m_autoHide = other->getAutoHide();
  m_transparency = other->getUseTransparency();
  m_x = other->getXVal();
  m_y = other->getYVal();
  m_height = other->getHeight();
  m_width = other->getWidth();
  m_dockX = other->getDockXVal();
  m_dockY = other->getDockYVal();
  m_dockWidth = other->getDockWidth();
  m_dockHeight = other->getDockHeight();
  m_defaultGroup = other->getDefaultGroup();
  m_className = other->getClassName();
  m_commandName = other->getCommandName();
  m_commandPosition = other->getCommandPosition();
  m_revision = {other->getMajorVersion(), other->getMinorVersion(), other->getUserVersion()};
  // Text, xlate value and UID are replaced together, so no part of the old name stays behind.
  m_name = {other->getName(), other->getNameXlate(), other->getNameUID()};
  markHolder();
}

CKvWSPop* CWSPopRootImpl::createWSPopAt(int32_t index) {
  return createIn<CKvWSPop>(
      m_items, index, [&] { return new CWSPopImpl(m_owner, this); }, [&] { setModified(true); });
}

void CWSPopRootImpl::removeWSPopAt(int32_t index) {
  removeIn(m_items, index, [&] { setModified(true); });
}

void CWSPopRootImpl::moveWSPop(int32_t from, int32_t to) {
  moveIn(m_items, from, to, [&] { setModified(true); });
}

// Copies no extra content at this level because the collection class carries none; that of an
// element travels with the element's own copyFrom.
void CWSPopRootImpl::copyFrom(CKvWSPopRoot* other) {
  if (!other || other == this) return;
  copyList(
      m_items, [&] { return other->getWSPopCount(); },
      [&](int32_t i) { return other->getWSPopAt(i); },
      [&] { return new CWSPopImpl(m_owner, this); });
  setModified(true);
}

CKvWSToolbar* CWSToolbarRootImpl::createWSToolbarAt(int32_t index) {
  return createIn<CKvWSToolbar>(
      m_items, index, [&] { return new CWSToolbarImpl(m_owner, this); },
      [&] { setModified(true); });
}

void CWSToolbarRootImpl::removeWSToolbarAt(int32_t index) {
  removeIn(m_items, index, [&] { setModified(true); });
}

void CWSToolbarRootImpl::moveWSToolbar(int32_t from, int32_t to) {
  moveIn(m_items, from, to, [&] { setModified(true); });
}

void CWSToolbarRootImpl::copyFrom(CKvWSToolbarRoot* other) {
  if (!other || other == this) return;
  copyList(
      m_items, [&] { return other->getWSToolbarCount(); },
      [&](int32_t i) { return other->getWSToolbarAt(i); },
      [&] { return new CWSToolbarImpl(m_owner, this); });
  setModified(true);
}

// Compares without regard to case and takes the first match in list order, so of two elements with
// the same command name only the earlier one is found.
CKvWSESW* CWSESWRootImpl::findWSESWByCommandName(const PdChar* name) const {
  Text wanted = textOf(name);
  // New elements have an empty command name, so an empty search text would match the first of
  // them; it is answered with null instead.
  if (wanted.empty()) return nullptr;
  return m_items.findFirst(
      [&](CKvWSESW& e) { return equalsIgnoringCase(e.getCommandName().view(), wanted); });
}

CKvWSESW* CWSESWRootImpl::createWSESWAt(int32_t index) {
  return createIn<CKvWSESW>(
      m_items, index, [&] { return new CWSESWImpl(m_owner, this); }, [&] { setModified(true); });
}

void CWSESWRootImpl::removeWSESWAt(int32_t index) {
  removeIn(m_items, index, [&] { setModified(true); });
}

void CWSESWRootImpl::moveWSESW(int32_t from, int32_t to) {
  moveIn(m_items, from, to, [&] { setModified(true); });
}

void CWSESWRootImpl::copyFrom(CKvWSESWRoot* other) {
  if (!other || other == this) return;
  copyList(
      m_items, [&] { return other->getWSESWCount(); },
      [&](int32_t i) { return other->getWSESWAt(i); },
      [&] { return new CWSESWImpl(m_owner, this); });
  setModified(true);
}

CKvWSRibbonTabSourceReference* CWSRibbonRootImpl::createTabReferenceAt(int32_t index) {
  return createIn<CKvWSRibbonTabSourceReference>(
      m_tabs, index, [&] { return new CWSRibbonTabSourceImpl(m_owner, this); },
      [&] { setModified(true); });
}

void CWSRibbonRootImpl::removeTabReferenceAt(int32_t index) {
  removeIn(m_tabs, index, [&] { setModified(true); });
}

void CWSRibbonRootImpl::moveTabReference(int32_t from, int32_t to) {
  moveIn(m_tabs, from, to, [&] { setModified(true); });
}

// Besides the tabs, this copies the collection's own settings, revision and extra content. Tabs
// bring their panels along: a source with 2 tabs of 3 panels each gives 2 new tabs and 6 new
// panels.
void CWSRibbonRootImpl::copyFrom(CKvWSRibbonRoot* other) {
  if (!other || other == this) return;
  copyExtraContent(this, other);
  copyList(
      m_tabs, [&] { return other->getTabReferenceCount(); },
      [&](int32_t i) { return other->getTabReferenceAt(i); },
      [&] { return new CWSRibbonTabSourceImpl(m_owner, this); });
  m_autoHide = other->getAutoHideMode();
  m_lock = other->getLockMode();
  m_titleH = other->getShowPanelTitleInHorizontalOrientation();
  m_titleV = other->getShowPanelTitleInVerticalOrientation();
  m_revision = {other->getMajorVersion(), other->getMinorVersion(), other->getUserVersion()};
  // Needed for a source without tabs, since no tab copy has then set the flag and the direct
  // assignments above do not set it.
  setModified(true);
}

// There is no list to rebuild, as the object itself is the reference. Afterwards hasToolbar()
// follows the toolbar id taken from the source.
void CWSQATRootImpl::copyFrom(CKvWSQATRoot* other) {
  if (!other || other == this) return;
  copyExtraContent(this, other);
  m_uid = other->getUID();
  m_menuGroup = other->getMenuGroup();
  m_toolbarId = other->getToolbarId();
  m_orientation = other->getOrientation();
  m_revision = {other->getMajorVersion(), other->getMinorVersion(), other->getUserVersion()};
  setModified(true);
}
