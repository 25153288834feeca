/*
 * Gives the workspaces of a main section references to the menus, toolbars and ribbon tabs of a
 * partial section, and takes them away again. Adding visits each workspace for each element: a
 * reference with the same menu group and element UID is switched back on, and otherwise a new one
 * is made. A new reference takes its UID from a process-wide counter or, for menus and tabs, from
 * the given order, and that UID then decides where later ones are inserted. Removing goes by menu
 * group name alone, so it also drops references that were not made here.
 */
#include "PartialReferencesImpl.h"

#include <cstdio>
#include <limits>
#include <optional>

#include "../host/Text.h"
#include "../menus/PopMenu.h"
#include "../menus/Toolbar.h"
#include "../ribbon/RibbonPanel.h"
#include "../ribbon/RibbonTab.h"
#include "../workspaces/Workspace.h"
#include "../workspaces/WorkspaceReference.h"
#include "CustSection.h"
#include "MenuGroup.h"

using namespace cuikit;

namespace {

// Process-wide and never reset: every section draws its new UIDs from the same three.
int32_t g_popCounter = 1;
int32_t g_toolbarCounter = 1;
// Shared by tab and panel references: from a fresh counter, a tab with two panels takes
// WSRUAP_0001 and its panels take 0002 and 0003.
int32_t g_ribbonCounter = 1;

// The prefix followed by the number, zero-filled to at least four digits.
PdString numberedUid(const char* prefix, int32_t number) {
  // The longest case, a seven-character prefix with -2147483648, needs 18 characters and the
  // terminator. Four digits are a minimum, so 12345 is written in full.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%s%04d", prefix, static_cast<int>(number));
  return PdString::fromUtf8(buffer);
}

PdString nextUid(const char* prefix, int32_t& counter) {
  PdString uid = numberedUid(prefix, counter);
  // Wraps rather than overflowing after 2^31 UIDs.
  counter = static_cast<int32_t>(static_cast<uint32_t>(counter) + 1u);
  return uid;
}

// The number after the order prefix in a UID ("WSPQMV_0005" gives 5): an optional sign, then
// decimal digits; none without the prefix, without digits, or beyond 32 bits.
std::optional<int32_t> orderNumberOf(const PdString& uid, Text prefix) {
  // Both sides are folded, so case does not matter, and the prefix may stand anywhere in the UID.
  std::u16string text = foldedCopy(uid.view());
  size_t at = text.find(foldedCopy(prefix));
  if (at == std::u16string::npos) return std::nullopt;
  size_t i = at + prefix.size();
  bool negative = false;
  // The sign matters because a negative order is written with one: -5 becomes "WSPQMV_-005" and
  // must be read back as -5.
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  if (i == text.size() || text[i] < u'0' || text[i] > u'9') return std::nullopt;
  int64_t value = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    value = value * 10 + (text[i] - u'0');
    // Checking after each digit keeps the 64-bit value from overflowing. 2147483648 is let through
    // here because it is valid with a minus sign; the test after the loop rejects it without one.
    if (value > int64_t(std::numeric_limits<int32_t>::max()) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(value);
}

// Where a reference of the given order goes: before the first one whose order number is
// larger; -1 (append) when there is none.
template <class GetUid>
int32_t orderedPosition(int32_t count, GetUid uidAt, Text prefix, int32_t order) {
  for (int32_t i = 0; i < count; ++i) {
    // References whose UID has no order number are passed over. Only a strictly larger number
    // stops the search, so equal orders keep their order of arrival: among 1, 3, 3, 7 a new 3 goes
    // to index 3.
    std::optional<int32_t> number = orderNumberOf(uidAt(i), prefix);
    if (number && *number > order) return i;
  }
  return -1;
}

bool same(const PdString& a, const PdString& b) { return equalsIgnoringCase(a.view(), b.view()); }

template <class F>
void forEachWorkspace(CKvCustSection* main, F f) {
  // A return inside f ends the work for one workspace only; the loop goes on with the next.
  CKvWorkspaceRoot* root = main->getWorkspaceRoot();
  for (int32_t i = 0; i < root->getWorkspaceCount(); ++i) f(root->getWorkspaceAt(i));
}

void addPopMenuReferences(CKvCustSection* main, CKvPopMenu* menu, int32_t order) {
  // Menus of other kinds get no reference, and existing references to them are not switched on
  // either.
  if (menu->getMenuKind() != kPullDownMenu) return;
  PdString group = menu->getMenuGroupName(), uid = menu->getUID();
  forEachWorkspace(main, [&](CKvWorkspace* workspace) {
    CKvWSPopRoot* pops = workspace->getWSPopRoot();
    for (int32_t i = 0; i < pops->getWSPopCount(); ++i) {
      CKvWSPop* ref = pops->getWSPopAt(i);
      // Finding the existing reference first keeps a second attach of the same partial from adding
      // duplicates.
      if (same(ref->getMenuGroup(), group) && same(ref->getPopMenuUID(), uid)) {
        ref->setDisplay(1);
        return;
      }
    }
    // A menu that only merges into menus already shown is never added.
    if (menu->getWorkspaceBehavior() != 0) return;
    CKvWSPop* ref = nullptr;
    PdString refUid;
    if (order == kNoPartialOrder) {
      ref = pops->createWSPopAt(-1);
      refUid = nextUid("WSPUAP_", g_popCounter);
    } else {
      auto uidAt = [&](int32_t i) { return pops->getWSPopAt(i)->getUID(); };
      // The position is worked out before the call creates anything, so the new reference, which
      // has no UID yet, is not among those searched.
      ref = pops->createWSPopAt(orderedPosition(pops->getWSPopCount(), uidAt, u"WSPQMV_", order));
      // The UID carries the order of the partial, not a number per menu: two menus added with
      // order 3 both get WSPQMV_0003 and stay in the order in which they were added.
      refUid = numberedUid("WSPQMV_", order);
    }
    ref->setUID(refUid.constPtr());
    ref->setDisplay(1);
    ref->setMenuGroup(group.constPtr());
    ref->setPopMenuUID(uid.constPtr());
  });
}

void addToolbarReferences(CKvCustSection* main, CKvToolbar* toolbar) {
  // A hidden toolbar is skipped altogether, so a reference that already exists keeps its display
  // state.
  if (!toolbar->isVisible()) return;
  PdString group = toolbar->getMenuGroupName(), uid = toolbar->getUID();
  forEachWorkspace(main, [&](CKvWorkspace* workspace) {
    CKvWSToolbarRoot* toolbars = workspace->getWSToolbarRoot();
    for (int32_t i = 0; i < toolbars->getWSToolbarCount(); ++i) {
      CKvWSToolbar* ref = toolbars->getWSToolbarAt(i);
      if (same(ref->getMenuGroup(), group) && same(ref->getToolbarUID(), uid)) {
        ref->setDisplay(1);
        return;
      }
    }
    CKvWSToolbar* ref = toolbars->createWSToolbarAt(-1);
    // Toolbars take no order: they are appended with a counter-made UID whichever order the
    // partial was given.
    ref->setUID(nextUid("WSTUAP_", g_toolbarCounter).constPtr());
    ref->setMenuGroup(group.constPtr());
    ref->setToolbarUID(uid.constPtr());
    ref->setDisplay(1);
    // Orientation, position and rows start as copies of the toolbar's own values; an existing
    // reference keeps what it has, since only its display is set above.
    ref->setToolbarOrient(toolbar->getToolbarOrient());
    ref->setXVal(toolbar->getXVal());
    ref->setYVal(toolbar->getYVal());
    ref->setRows(toolbar->getRows());
    ref->setDockRow(1);
    ref->setDockColumn(1);
  });
}

// Appends one docked, visible panel reference for each panel of the tab, in the tab's order. It
// runs only for a newly made tab reference.
void addPanelReferences(CKvWSRibbonTabSourceReference* tabRef, CKvRibbonTabSource* tab) {
  for (int32_t i = 0; i < tab->getPanelReferenceCount(); ++i) {
    CKvRibbonPanelSourceReference* panel = tab->getPanelReferenceAt(i);
    CKvWSRibbonPanelSourceReference* ref = tabRef->createPanelReferenceAt(-1);
    ref->setUID(nextUid("WSRUAP_", g_ribbonCounter).constPtr());
    ref->setPanelId(panel->getPanelId().constPtr());
    ref->setOrientation(kWsPanelDocked);
    ref->setShow(1);
    ref->setXVal(0);
    ref->setYVal(0);
    ref->setFloatingGroup(u"");
    ref->setFloatingOrder(u"");
    ref->setFloatingOrientation(kWsPanelVertical);
    ref->setPanelResizeOrder(100);
  }
}

void addTabReferences(CKvCustSection* main, CKvRibbonTabSource* tab, int32_t order) {
  // A tab with default display 0 adds nothing and switches nothing on.
  if (tab->getDefaultDisplay() == 0) return;
  PdString group = tab->getMenuGroupName(), uid = tab->getUID();
  forEachWorkspace(main, [&](CKvWorkspace* workspace) {
    CKvWSRibbonRoot* ribbon = workspace->getWSRibbonRoot();
    for (int32_t i = 0; i < ribbon->getTabReferenceCount(); ++i) {
      CKvWSRibbonTabSourceReference* ref = ribbon->getTabReferenceAt(i);
      if (same(ref->getMenuGroup(), group) && same(ref->getTabId(), uid)) {
        // A tab reference that already exists is shown and made active again, but its panel
        // references are left as they are.
        ref->setShow(1);
        ref->setIsActive(1);
        return;
      }
    }
    CKvWSRibbonTabSourceReference* ref = nullptr;
    PdString refUid;
    if (order == kNoPartialOrder) {
      ref = ribbon->createTabReferenceAt(-1);
      refUid = nextUid("WSRUAP_", g_ribbonCounter);
    } else {
      // Reads the UIDs from the live collection, so tabs placed by earlier calls count when the
      // position is chosen.
      auto uidAt = [&](int32_t i) { return ribbon->getTabReferenceAt(i)->getUID(); };
      ref = ribbon->createTabReferenceAt(
          orderedPosition(ribbon->getTabReferenceCount(), uidAt, u"WSRQMV_", order));
      refUid = numberedUid("WSRQMV_", order);
    }
    ref->setUID(refUid.constPtr());
    ref->setMenuGroup(group.constPtr());
    ref->setTabId(uid.constPtr());
    ref->setShow(1);
    ref->setIsActive(1);
    addPanelReferences(ref, tab);
  });
}

// Removes, last first, every element of a collection whose menu group is `group`.
template <class Count, class GroupAt, class RemoveAt>
void removeOfGroup(const PdString& group, Count count, GroupAt groupAt, RemoveAt removeAt) {
  // Going from the end keeps the indexes still to be visited valid: with matches at 1 and 2,
  // removing 2 leaves 1 in place, while a forward loop would skip the element that moves down.
  for (int32_t i = count() - 1; i >= 0; --i)
    if (same(groupAt(i), group)) removeAt(i);
}

}  // namespace

namespace cuikit {

void addPartialWorkspaceReferences(CKvCustSection* main, CKvCustSection* partial, int32_t order) {
  if (!main || !partial) return;
  // The elements are read from the partial and the references written to main; the partial itself
  // is not changed by the calls made here.
  CKvMenuGroup* group = partial->getMenuGroup();
  CKvPopMenuRoot* menus = group->getPopMenuRoot();
  for (int32_t i = 0; i < menus->getPopMenuCount(); ++i)
    addPopMenuReferences(main, menus->getPopMenuAt(i), order);
  CKvToolbarRoot* toolbars = group->getToolbarRoot();
  for (int32_t i = 0; i < toolbars->getToolbarCount(); ++i)
    addToolbarReferences(main, toolbars->getToolbarAt(i));
  CKvRibbonTabSourceCollection* tabs = group->getRibbonRoot()->getTabSourceCollection();
  for (int32_t i = 0; i < tabs->getTabSourceCount(); ++i)
    addTabReferences(main, tabs->getTabSourceAt(i), order);
}

void removePartialWorkspaceReferences(CKvCustSection* main, CKvCustSection* partial) {
  if (!main || !partial) return;
  // The name is read at the time of the call, so the partial must still have the menu group name
  // it had when it was attached; otherwise the references under the earlier name stay behind.
  PdString group = partial->getMenuGroupName();
  forEachWorkspace(main, [&](CKvWorkspace* w) {
    // A workspace has a single quick access toolbar root, so it is removed whole when it belongs
    // to the group. Adding never makes one, so attaching the partial again does not bring it back.
    if (same(w->getWSQATRoot()->getMenuGroup(), group)) w->removeWSQATRoot();
    CKvWSPopRoot* pops = w->getWSPopRoot();
    removeOfGroup(
        group, [&] { return pops->getWSPopCount(); },
        [&](int32_t i) { return pops->getWSPopAt(i)->getMenuGroup(); },
        [&](int32_t i) { pops->removeWSPopAt(i); });
    CKvWSToolbarRoot* toolbars = w->getWSToolbarRoot();
    removeOfGroup(
        group, [&] { return toolbars->getWSToolbarCount(); },
        [&](int32_t i) { return toolbars->getWSToolbarAt(i)->getMenuGroup(); },
        [&](int32_t i) { toolbars->removeWSToolbarAt(i); });
    CKvWSRibbonRoot* ribbon = w->getWSRibbonRoot();
    removeOfGroup(
        group, [&] { return ribbon->getTabReferenceCount(); },
        [&](int32_t i) { return ribbon->getTabReferenceAt(i)->getMenuGroup(); },
        [&](int32_t i) { ribbon->removeTabReferenceAt(i); });
  });
}

}  // namespace cuikit
