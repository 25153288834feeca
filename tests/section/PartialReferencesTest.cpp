/*
 * Checks what attaching or detaching a partial section does to the workspaces of a main section,
 * namely to their references to pop menus, toolbars and ribbon tabs. The fixture builds both
 * sections but leaves them unattached, so a test picks the mode itself: UIDs drawn from counters,
 * or UIDs made from an order number that also decides the position. Small helpers flatten
 * references into strings, so that one comparison covers UID, group, target and sequence. The
 * counters run on across sections, so expected numbers are worked out from a UID read back and not
 * written as constants.
 */
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "inspect/Inspect.h"
#include "menus/PopMenu.h"
#include "menus/Toolbar.h"
#include "ribbon/RibbonPanel.h"
#include "ribbon/RibbonTab.h"
#include "section/MenuGroup.h"
#include "support/TestHost.h"
#include "workspaces/Workspace.h"
#include "workspaces/WorkspaceReference.h"

using namespace cuikit::test;

namespace {

// The number after the seven-character prefix of a counter or order UID ("WSPUAP_0012": 12).
int numberOf(const PdString& uid) {
  // A text of seven characters or fewer gives -1. For longer ones std::stoi throws when no digits
  // follow the prefix or the number does not fit an int, so pass only UIDs known to be well
  // formed.
  std::string text = u8(uid);
  return text.size() > 7 ? std::stoi(text.substr(7)) : -1;
}

// Reverse of numberOf: the number is padded to at least four digits, so 12 becomes "0012", while
// 12345 keeps all five.
std::string uidOf(const char* prefix, int number) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%s%04d", prefix, number);
  return buffer;
}

// "UID:group:target" of every pop menu reference of a workspace, in order.
std::vector<std::string> pops(CKvWorkspace* w) {
  std::vector<std::string> out;
  CKvWSPopRoot* root = w->getWSPopRoot();
  for (int32_t i = 0; i < root->getWSPopCount(); ++i) {
    // Unset texts stay visible as empty parts: a reference that has only the UID "PLAIN" gives
    // "PLAIN::", which the order test relies on.
    CKvWSPop* p = root->getWSPopAt(i);
    out.push_back(u8(p->getUID()) + ":" + u8(p->getMenuGroup()) + ":" + u8(p->getPopMenuUID()));
  }
  return out;
}

// Same form for ribbon tab references, with the tab id as target. Panels are left out, so tests
// that care about them look at them separately.
std::vector<std::string> tabs(CKvWorkspace* w) {
  std::vector<std::string> out;
  CKvWSRibbonRoot* root = w->getWSRibbonRoot();
  for (int32_t i = 0; i < root->getTabReferenceCount(); ++i) {
    CKvWSRibbonTabSourceReference* t = root->getTabReferenceAt(i);
    out.push_back(u8(t->getUID()) + ":" + u8(t->getMenuGroup()) + ":" + u8(t->getTabId()));
  }
  return out;
}

using Strings = std::vector<std::string>;

// A main section with the workspaces Alpha and Beta and a partial "PARTIAL" holding two
// pull-down menus, a shortcut menu, a menu without aliases, a merge-only menu, a visible and
// a hidden toolbar, and a shown tab with two panels beside a tab that is not shown.
class PartialReferencesTest : public HostTest {
 protected:
  // Index -1 appends, so creation order is also the order in which the tests expect the
  // references.
  PartialReferencesTest() {
    addWorkspaces(main.get());
    partial->setFileName(u"/p/Partial.cuix");
    CKvMenuGroup* g = partial->getMenuGroup();
    g->setName(u"PARTIAL");
    CKvPopMenuRoot* menus = g->getPopMenuRoot();
    // Of these five menus only PM_PULL and PM_PULL2 are expected to get new references; the others
    // each stand for one reason to be left out.
    menus->createPopMenuAt(-1, u"PM_PULL")->addAlias(u"POP1");
    menus->createPopMenuAt(-1, u"PM_SHORT")->addAlias(u"POP500");
    menus->createPopMenuAt(-1, u"PM_BARE");
    CKvPopMenu* merge = menus->createPopMenuAt(-1, u"PM_MERGE");
    merge->addAlias(u"POP2");
    // The alias is of the same form as those of the pull-down menus, so this behavior alone is
    // what keeps the menu from getting a new reference.
    merge->setWorkspaceBehavior(kMergeMenuOnly);
    menus->createPopMenuAt(-1, u"PM_PULL2")->addAlias(u"POP3");
    CKvToolbar* shown = g->getToolbarRoot()->createToolbarAt(-1, u"TB_SHOWN");
    shown->setVisible(1);
    // Position and row count all differ, so a value copied into the wrong field of the reference
    // would show.
    shown->setToolbarOrient(kWsToolbarDockTop);
    shown->setXVal(10);
    shown->setYVal(20);
    shown->setRows(3);
    g->getToolbarRoot()->createToolbarAt(-1, u"TB_HIDDEN")->setVisible(0);
    CKvRibbonTabSourceCollection* tabSources = g->getRibbonRoot()->getTabSourceCollection();
    CKvRibbonTabSource* tab = tabSources->createTabSourceAt(-1, u"TAB_SHOWN");
    tab->setDefaultDisplay(1);
    tab->createPanelReferenceAt(-1)->setPanelId(u"RBN_A");
    tab->createPanelReferenceAt(-1)->setPanelId(u"RBN_B");
    tabSources->createTabSourceAt(-1, u"TAB_HIDDEN")->setDefaultDisplay(0);
  }

  // Takes the section as a parameter so that a test can give a fresh section the same two
  // workspaces. Alpha is index 0 and Beta index 1, which the expected numbers depend on.
  static void addWorkspaces(CKvCustSection* s) {
    CKvWorkspaceRoot* root = s->getWorkspaceRoot();
    for (const char16_t* name : {u"Alpha", u"Beta"}) {
      CKvWorkspace* w = root->createWorkspaceAt(-1);
      w->setName(name);
      w->setWorkspaceName(name);
    }
  }

  CKvWorkspace* ws(int32_t i) { return main->getWorkspaceRoot()->getWorkspaceAt(i); }

  // A default-made SectionPtr already holds a section; the constructor body uses both at once.
  SectionPtr main, partial;
};

TEST_F(PartialReferencesTest, AttachingAppendsReferencesWithCounterUids) {
  // What the workspaces hold already: a foreign reference with a high counter UID, and a
  // hidden reference to the merge-only menu, written in other letter case.
  CKvWSPop* foreign = ws(0)->getWSPopRoot()->createWSPopAt(-1);
  // Its target has the same name as a menu of the partial, but the group differs, so it must not
  // count as the partial's reference: Alpha still gets a new one for PM_PULL.
  foreign->setUID(u"WSPUAP_9999");
  foreign->setMenuGroup(u"OTHER");
  foreign->setPopMenuUID(u"PM_PULL");
  CKvWSPop* merge = ws(0)->getWSPopRoot()->createWSPopAt(-1);
  merge->setUID(u"MERGE_REF");
  merge->setMenuGroup(u"partial");
  merge->setPopMenuUID(u"pm_merge");
  // Cleared after the setup, so that the flag seen below can only come from the attach.
  main->setModified(false);

  main->addPartialFile(partial.get(), true);
  EXPECT_TRUE(main->isModified());
  ASSERT_EQ(main->getPartialFileCount(), 1);
  EXPECT_EQ(main->getPartialFileNameAt(0).view(), u"/p/Partial.cuix");

  // Menus outside, workspaces inside: each new reference takes the next number.
  ASSERT_EQ(ws(1)->getWSPopRoot()->getWSPopCount(), 2);
  // Read p back instead of assuming a start, since earlier attaches in the same process move the
  // counter. With p = 5, PM_PULL takes 5 in Alpha and 6 in Beta, then PM_PULL2 takes 7 and 8.
  int p = numberOf(ws(0)->getWSPopRoot()->getWSPopAt(2)->getUID());
  EXPECT_EQ(pops(ws(0)), (Strings{"WSPUAP_9999:OTHER:PM_PULL", "MERGE_REF:partial:pm_merge",
                                  uidOf("WSPUAP_", p) + ":PARTIAL:PM_PULL",
                                  uidOf("WSPUAP_", p + 2) + ":PARTIAL:PM_PULL2"}));
  EXPECT_EQ(pops(ws(1)), (Strings{uidOf("WSPUAP_", p + 1) + ":PARTIAL:PM_PULL",
                                  uidOf("WSPUAP_", p + 3) + ":PARTIAL:PM_PULL2"}));
  // The foreign reference, first in Alpha, keeps its display of 0. The one to the merge-only menu
  // is turned on: such a menu gets no new reference, but an existing one is matched regardless of
  // letter case and shown.
  for (int32_t w = 0; w < 2; ++w)
    for (int32_t i = 0; i < ws(w)->getWSPopRoot()->getWSPopCount(); ++i)
      EXPECT_EQ(ws(w)->getWSPopRoot()->getWSPopAt(i)->getDisplay(), i == 0 && w == 0 ? 0 : 1);

  // Only the visible toolbar, with its place and size and docked at row and column 1.
  int t = numberOf(ws(0)->getWSToolbarRoot()->getWSToolbarAt(0)->getUID());
  for (int32_t w = 0; w < 2; ++w) {
    SCOPED_TRACE(w);
    CKvWSToolbarRoot* toolbars = ws(w)->getWSToolbarRoot();
    ASSERT_EQ(toolbars->getWSToolbarCount(), 1);
    CKvWSToolbar* ref = toolbars->getWSToolbarAt(0);
    EXPECT_EQ(u8(ref->getUID()), uidOf("WSTUAP_", t + w));
    EXPECT_EQ(ref->getMenuGroup().view(), u"PARTIAL");
    EXPECT_EQ(ref->getToolbarUID().view(), u"TB_SHOWN");
    EXPECT_EQ(ref->getDisplay(), 1);
    EXPECT_EQ(ref->getToolbarOrient(), kWsToolbarDockTop);
    EXPECT_EQ(ref->getXVal(), 10);
    EXPECT_EQ(ref->getYVal(), 20);
    EXPECT_EQ(ref->getRows(), 3);
    EXPECT_EQ(ref->getDockRow(), 1);
    EXPECT_EQ(ref->getDockColumn(), 1);
  }

  // Only the shown tab; the tab and its panels share counter R in making order.
  int r = numberOf(ws(0)->getWSRibbonRoot()->getTabReferenceAt(0)->getUID());
  for (int32_t w = 0; w < 2; ++w) {
    SCOPED_TRACE(w);
    // A workspace uses three numbers, one for the tab and two for its panels. With r = 10, Alpha
    // has tab 10 and panels 11 and 12, and Beta has tab 13 and panels 14 and 15.
    int first = r + 3 * w;
    EXPECT_EQ(tabs(ws(w)), (Strings{uidOf("WSRUAP_", first) + ":PARTIAL:TAB_SHOWN"}));
    CKvWSRibbonTabSourceReference* tab = ws(w)->getWSRibbonRoot()->getTabReferenceAt(0);
    EXPECT_EQ(tab->getShow(), 1);
    EXPECT_EQ(tab->getIsActive(), 1);
    ASSERT_EQ(tab->getPanelReferenceCount(), 2);
    for (int32_t i = 0; i < 2; ++i) {
      CKvWSRibbonPanelSourceReference* panel = tab->getPanelReferenceAt(i);
      EXPECT_EQ(u8(panel->getUID()), uidOf("WSRUAP_", first + 1 + i));
      EXPECT_EQ(panel->getPanelId().view(), i == 0 ? u"RBN_A" : u"RBN_B");
      EXPECT_EQ(panel->getOrientation(), kWsPanelDocked);
      EXPECT_EQ(panel->getShow(), 1);
      EXPECT_EQ(panel->getXVal(), 0);
      EXPECT_EQ(panel->getYVal(), 0);
      EXPECT_TRUE(panel->getFloatingGroup().isEmpty());
      EXPECT_TRUE(panel->getFloatingOrder().isEmpty());
      EXPECT_EQ(panel->getFloatingOrientation(), kWsPanelVertical);
      EXPECT_EQ(panel->getPanelResizeOrder(), 100);
    }
  }
}

TEST_F(PartialReferencesTest, AttachingAgainReEnablesAndLeavesTheCountersAlone) {
  main->addPartialFile(partial.get(), true);
  // Holds UIDs and sequence but no display flags, so equal snapshots mean that nothing was added,
  // moved or renumbered. The flags are checked on their own below.
  auto snapshot = [&] {
    Strings out;
    for (int32_t w = 0; w < 2; ++w) {
      for (const std::string& s : pops(ws(w))) out.push_back(s);
      for (const std::string& s : tabs(ws(w))) out.push_back(s);
      CKvWSToolbarRoot* toolbars = ws(w)->getWSToolbarRoot();
      for (int32_t i = 0; i < toolbars->getWSToolbarCount(); ++i)
        out.push_back(u8(toolbars->getWSToolbarAt(i)->getUID()));
    }
    return out;
  };
  Strings before = snapshot();
  // The last numbers the first attach drew from each counter.
  int lastP = numberOf(ws(1)->getWSPopRoot()->getWSPopAt(1)->getUID());
  int lastT = numberOf(ws(1)->getWSToolbarRoot()->getWSToolbarAt(0)->getUID());
  int lastR =
      numberOf(ws(1)->getWSRibbonRoot()->getTabReferenceAt(0)->getPanelReferenceAt(1)->getUID());
  // Switch off what the first attach turned on; otherwise the flag checks after the next attach
  // would pass without it doing anything.
  for (int32_t w = 0; w < 2; ++w) {
    ws(w)->getWSPopRoot()->getWSPopAt(0)->setDisplay(0);
    ws(w)->getWSToolbarRoot()->getWSToolbarAt(0)->setDisplay(0);
    ws(w)->getWSRibbonRoot()->getTabReferenceAt(0)->setShow(0);
    ws(w)->getWSRibbonRoot()->getTabReferenceAt(0)->setIsActive(0);
  }

  main->addPartialFile(partial.get(), u"again.cuix", true);
  // The references exist already, so the order 3 neither moves them nor replaces their counter
  // UIDs.
  main->addPartialFileAt(partial.get(), 3);  // re-enables in order mode too
  EXPECT_EQ(snapshot(), before);
  for (int32_t w = 0; w < 2; ++w) {
    EXPECT_EQ(ws(w)->getWSPopRoot()->getWSPopAt(0)->getDisplay(), 1);
    EXPECT_EQ(ws(w)->getWSToolbarRoot()->getWSToolbarAt(0)->getDisplay(), 1);
    EXPECT_EQ(ws(w)->getWSRibbonRoot()->getTabReferenceAt(0)->getShow(), 1);
    EXPECT_EQ(ws(w)->getWSRibbonRoot()->getTabReferenceAt(0)->getIsActive(), 1);
  }

  // Another section goes on from the last numbers made, whatever UIDs it holds already.
  SectionPtr other;
  // If numbering looked at the UIDs in this section, the next one would be 0002. It is lastP + 1
  // instead, which also proves that the repeated attaches above drew no numbers.
  other->getWorkspaceRoot()->createWorkspaceAt(-1)->setName(u"Only");
  CKvWorkspace* only = other->getWorkspaceRoot()->getWorkspaceAt(0);
  only->getWSPopRoot()->createWSPopAt(-1)->setUID(u"WSPUAP_0001");
  other->addPartialFile(partial.get(), true);
  EXPECT_EQ(u8(only->getWSPopRoot()->getWSPopAt(1)->getUID()), uidOf("WSPUAP_", lastP + 1));
  EXPECT_EQ(u8(only->getWSToolbarRoot()->getWSToolbarAt(0)->getUID()), uidOf("WSTUAP_", lastT + 1));
  EXPECT_EQ(u8(only->getWSRibbonRoot()->getTabReferenceAt(0)->getUID()),
            uidOf("WSRUAP_", lastR + 1));
}

TEST_F(PartialReferencesTest, AnOrderSortsMenuAndTabReferencesByTheNumberInTheirUids) {
  // Existing references in each workspace; the unreadable ones are passed over.
  const char* const popUids[] = {"WSPQMV_0001", "PLAIN", "WSPQMV_99999999999", "WSPQMV_0005",
                                 "X_WSPQMV_0002"};
  const char* const tabUids[] = {"WSRQMV_0001", "WSRQMV_x", "WSRQMV_0005"};
  struct Case {
    int32_t order;
    int32_t popAt;  // where the two new pop menu references start
    int32_t tabAt;
  };
  // The scan stops at the first readable number larger than the order. For order 1 it passes 0001,
  // PLAIN and the overflowing number and stops at 0005, giving index 3; among the tabs it passes
  // 0001 and the one without digits, giving index 2. For order 5 the 5 itself is not larger, so
  // the new references go to the end.
  const Case cases[] = {
      {0, 0, 0},  // before the first number larger than 0
      {1, 3, 2},  // after the 1, before the 5; the overflowing number is passed over
      {3, 3, 2},  // between 1 and 5
      {5, 5, 3},  // after the 5 (appended)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    // A fresh section for each case, since references left by an earlier order would be found
    // again and only re-enabled.
    SectionPtr s;
    addWorkspaces(s.get());
    for (int32_t w = 0; w < 2; ++w) {
      CKvWorkspace* workspace = s->getWorkspaceRoot()->getWorkspaceAt(w);
      for (const char* uid : popUids)
        workspace->getWSPopRoot()->createWSPopAt(-1)->setUID(pd(std::string(uid)).constPtr());
      for (const char* uid : tabUids)
        workspace->getWSRibbonRoot()->createTabReferenceAt(-1)->setUID(
            pd(std::string(uid)).constPtr());
    }
    s->addPartialFileAt(partial.get(), c.order);
    ASSERT_EQ(s->getPartialFileCount(), 1);
    for (int32_t w = 0; w < 2; ++w) {
      CKvWorkspace* workspace = s->getWorkspaceRoot()->getWorkspaceAt(w);
      Strings expectedPops;
      for (const char* uid : popUids) expectedPops.push_back(std::string(uid) + "::");
      std::string popUid = uidOf("WSPQMV_", c.order);
      // Both menus get the same UID, such as WSPQMV_0003 for order 3. An equal number does not
      // count as larger, so the second lands behind the first and menu order is kept.
      expectedPops.insert(expectedPops.begin() + c.popAt,
                          {popUid + ":PARTIAL:PM_PULL", popUid + ":PARTIAL:PM_PULL2"});
      EXPECT_EQ(pops(workspace), expectedPops);

      Strings expectedTabs;
      for (const char* uid : tabUids) expectedTabs.push_back(std::string(uid) + "::");
      expectedTabs.insert(expectedTabs.begin() + c.tabAt,
                          uidOf("WSRQMV_", c.order) + ":PARTIAL:TAB_SHOWN");
      EXPECT_EQ(tabs(workspace), expectedTabs);

      // Toolbars and panels keep their counter UIDs in order mode.
      CKvWSToolbarRoot* toolbars = workspace->getWSToolbarRoot();
      ASSERT_EQ(toolbars->getWSToolbarCount(), 1);
      EXPECT_EQ(u8(toolbars->getWSToolbarAt(0)->getUID()).substr(0, 7), "WSTUAP_");
      CKvWSRibbonTabSourceReference* tab = workspace->getWSRibbonRoot()->getTabReferenceAt(c.tabAt);
      ASSERT_EQ(tab->getPanelReferenceCount(), 2);
      // The tab's UID comes from the order here, but its panels still draw consecutive numbers
      // from the counter.
      EXPECT_EQ(numberOf(tab->getPanelReferenceAt(1)->getUID()),
                numberOf(tab->getPanelReferenceAt(0)->getUID()) + 1);
      EXPECT_EQ(u8(tab->getPanelReferenceAt(0)->getUID()).substr(0, 7), "WSRUAP_");
    }
  }
}

TEST_F(PartialReferencesTest, DetachingRemovesTheReferencesOfThatMenuGroupOnly) {
  SectionPtr second;
  second->setFileName(u"/p/Second.cuix");
  second->getMenuGroup()->setName(u"SECOND");
  // Shares the alias POP1 with a menu of the partial, yet both menus get references, and detaching
  // one partial must leave the other's alone.
  second->getMenuGroup()->getPopMenuRoot()->createPopMenuAt(-1, u"PM_S")->addAlias(u"POP1");
  CKvToolbar* toolbar = second->getMenuGroup()->getToolbarRoot()->createToolbarAt(-1, u"TB_S");
  toolbar->setVisible(1);
  // No default display is set, and the tab is still expected to get a reference, so a new tab
  // source counts as shown.
  second->getMenuGroup()->getRibbonRoot()->getTabSourceCollection()->createTabSourceAt(-1,
                                                                                       u"TAB_S");

  main->addPartialFile(partial.get(), true);
  main->addPartialFile(second.get(), true);
  // A reference made by hand in other letter case goes too; the quick access toolbar goes
  // where it belongs to the partial.
  CKvWSPop* byHand = ws(1)->getWSPopRoot()->createWSPopAt(0);
  byHand->setMenuGroup(u"Partial");
  byHand->setPopMenuUID(u"PM_OLD");
  ws(0)->getWSQATRoot()->setMenuGroup(u"partial");
  ws(0)->getWSQATRoot()->setToolbarId(u"QAT_P");
  ws(1)->getWSQATRoot()->setMenuGroup(u"SECOND");
  ws(1)->getWSQATRoot()->setToolbarId(u"QAT_S");
  main->setModified(false);

  // With a null name the entry is found by the partial's own file name.
  main->removePartialFile(partial.get(), nullptr);
  EXPECT_TRUE(main->isModified());
  ASSERT_EQ(main->getPartialFileCount(), 1);
  EXPECT_EQ(main->getPartialFileNameAt(0).view(), u"/p/Second.cuix");
  // Lists the groups of pop menus, toolbars and tabs in that order, then the quick access toolbar
  // id. One SECOND of each kind is what should remain.
  auto groups = [](CKvWorkspace* w) {
    std::string out;
    for (int32_t i = 0; i < w->getWSPopRoot()->getWSPopCount(); ++i)
      out += u8(w->getWSPopRoot()->getWSPopAt(i)->getMenuGroup()) + " ";
    for (int32_t i = 0; i < w->getWSToolbarRoot()->getWSToolbarCount(); ++i)
      out += u8(w->getWSToolbarRoot()->getWSToolbarAt(i)->getMenuGroup()) + " ";
    for (int32_t i = 0; i < w->getWSRibbonRoot()->getTabReferenceCount(); ++i)
      out += u8(w->getWSRibbonRoot()->getTabReferenceAt(i)->getMenuGroup()) + " ";
    return out + "qat=" + u8(w->getWSQATRoot()->getToolbarId());
  };
  EXPECT_EQ(groups(ws(0)), "SECOND SECOND SECOND qat=");
  EXPECT_EQ(groups(ws(1)), "SECOND SECOND SECOND qat=QAT_S");

  // A null partial only removes the name; the second partial's references stay until it goes.
  main->removePartialFile(nullptr, u"/P/SECOND.CUIX");
  EXPECT_EQ(main->getPartialFileCount(), 0);
  EXPECT_EQ(groups(ws(0)), "SECOND SECOND SECOND qat=");
  // The name matches no entry, but the references of the given section are removed all the same;
  // the two steps do not depend on each other.
  main->removePartialFile(second.get(), u"not listed");
  EXPECT_EQ(groups(ws(0)), "qat=");
  EXPECT_EQ(groups(ws(1)), "qat=");
}

TEST_F(PartialReferencesTest, NullOrEmptyPartialsAddNoReferences) {
  main->addPartialFile(nullptr, u"Named.cuix", true);
  main->addPartialFileAt(nullptr, 3);
  SectionPtr empty;
  main->addPartialFile(empty.get(), u"Empty.cuix", true);
  main->addPartialFile(partial.get(), u"NoRefs.cuix", false);
  // The three calls that pass a name list it, with or without a partial. The order call with a
  // null partial has no name to list and adds nothing.
  EXPECT_EQ(main->getPartialFileCount(), 3);
  for (int32_t w = 0; w < 2; ++w) {
    EXPECT_EQ(ws(w)->getWSPopRoot()->getWSPopCount(), 0);
    EXPECT_EQ(ws(w)->getWSToolbarRoot()->getWSToolbarCount(), 0);
    EXPECT_EQ(ws(w)->getWSRibbonRoot()->getTabReferenceCount(), 0);
  }
}

// Empty floating texts of panel references are written as "0" and read back as that text.
void asWritten(nlohmann::ordered_json& node) {
  if (node.is_object()) {
    // Test with contains first, because operator[] on a non-const object would insert a missing
    // key and change the expected document.
    for (const char* key : {"floatingGroup", "floatingOrder"})
      if (node.contains(key) && node[key] == "") node[key] = "0";
  }
  if (node.is_structured())
    for (auto& child : node) asWritten(child);
}

TEST_F(PartialReferencesTest, AttachedReferencesSurviveAPackage) {
  main->addPartialFile(partial.get(), true);
  // Together with the order 2 below, the saved package holds both counter UIDs and order UIDs.
  main->addPartialFileAt(partial.get(), 7);  // re-enables only
  SectionPtr second;
  second->getMenuGroup()->setName(u"SECOND");
  second->getMenuGroup()->getPopMenuRoot()->createPopMenuAt(-1, u"PM_S")->addAlias(u"POP1");
  second->getMenuGroup()->getRibbonRoot()->getTabSourceCollection()->createTabSourceAt(-1,
                                                                                       u"TAB_S");
  main->addPartialFileAt(second.get(), 2);
  ASSERT_TRUE(main->saveAs(pd(file("Main.cuix")).constPtr()));
  SectionPtr back;
  ASSERT_TRUE(back->load(pd(file("Main.cuix")).constPtr()));
  // Only the expected side is adjusted, as the loaded section already has the "0" texts.
  // ordered_json keeps the sequence of object members, so that is compared too.
  auto expected = nlohmann::ordered_json::parse(cuikitDumpSection(main.get(), true));
  asWritten(expected);
  EXPECT_EQ(nlohmann::ordered_json::parse(cuikitDumpSection(back.get(), true)), expected);
  // Beta: the two menus of the partial and the one of the second, the two tabs.
  EXPECT_EQ(pops(back->getWorkspaceRoot()->getWorkspaceAt(1)).size(), 3u);
  EXPECT_EQ(tabs(back->getWorkspaceRoot()->getWorkspaceAt(1)).size(), 2u);
}

}  // namespace
