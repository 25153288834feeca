/*
 * Tests a section's workspaces through their public calls: editing the list, choosing the current
 * workspace, copying, and tracking changes. Most tests build a short list of one-letter
 * workspaces, run an edit and compare a compact text of the result, so a failure shows the whole
 * order at once. Other texts do the same for pop menu references and for the collections that
 * report a change. Setup itself marks the section as modified, so tests that look at change
 * tracking clear that flag just before the step they measure.
 */
#include <functional>

#include "support/TestHost.h"
#include "workspaces/Workspace.h"

using namespace cuikit::test;

namespace {

// Appends workspaces named by the letters of `names`.
void make(CKvWorkspaceRoot* root, const std::string& names) {
  // An index of -1 appends, so letters keep their order: "ABC" puts A at 0, B at 1 and C at 2.
  // None of them becomes current.
  for (char c : names) root->createWorkspaceAt(-1)->setName(pd(std::string(1, c)).constPtr());
}

// "A B* C cur=B": names in order, * for the MyWorkspace flag, then the current workspace.
std::string state(CKvWorkspaceRoot* root) {
  std::string out;
  for (int i = 0; i < root->getWorkspaceCount(); ++i) {
    CKvWorkspace* w = root->getWorkspaceAt(i);
    // The flag is read from each workspace, while the current one below comes from the root. The
    // two can disagree, as in "A B C* cur=B", and the text has to show that.
    out += u8(w->getName()) + (w->getMyWorkspace() ? "* " : " ");
  }
  CKvWorkspace* current = root->getCurrentWorkspace();
  return out + "cur=" + (current ? u8(current->getName()) : "-");
}

// Every test gets its own fixture object and so its own section, which means no list carries over
// from one test to the next.
class WorkspaceTest : public HostTest {
 protected:
  CKvWorkspaceRoot* root() { return section->getWorkspaceRoot(); }
  // The :: prefix is needed: the member name hides the free function, and an unqualified call
  // would look only at the member.
  void make(const std::string& names) { ::make(root(), names); }
  std::string state() { return ::state(root()); }
  CKvWorkspace* named(const char* name) {
    return root()->findWorkspaceByName(pd(std::string(name)).constPtr());
  }
  SectionPtr section;
};

// One row of a table-driven test. The meaning of expected depends on the test: the list text in
// one, the names of the changed collections in the other.
struct EditCase {
  const char* what;
  // std::function lets lambdas with different captures share a table, such as one holding an index
  // by value and others holding references to local variables.
  std::function<void(CKvWorkspaceRoot*)> edit;
  const char* expected;
};

TEST_F(WorkspaceTest, EditsKeepTheCurrentWorkspaceDesignated) {
  // Builds an edit for a given index. The inner lambda must capture by value because the parameter
  // is gone once insertAt returns, before the edit runs.
  auto insertAt = [](int32_t index) {
    return [=](CKvWorkspaceRoot* r) { r->createWorkspaceAt(index)->setName(u"N"); };
  };
  // Serves both as the starting state of each case and as the expected text of edits that must do
  // nothing.
  const char* unchanged = "A B* C cur=B";
  // A move's target is counted while the moved item is still in the list, and the item lands in
  // front of whatever stood there. Moving 0 to 2 in A B C places A before C, giving B A C and not
  // B C A. The current workspace is followed by identity: inserting at the front shifts B from 1
  // to 2 and it stays current.
  const EditCase cases[] = {
      {"insert at the front", insertAt(0), "N A B* C cur=B"},
      {"insert in the middle", insertAt(1), "A N B* C cur=B"},
      {"insert with -1 appends", insertAt(-1), "A B* C N cur=B"},
      {"insert out of range appends", insertAt(7), "A B* C N cur=B"},
      {"move towards the end", [](CKvWorkspaceRoot* r) { r->moveWorkspace(0, 2); }, "B* A C cur=B"},
      {"move towards the front", [](CKvWorkspaceRoot* r) { r->moveWorkspace(2, 0); },
       "C A B* cur=B"},
      {"move the current one", [](CKvWorkspaceRoot* r) { r->moveWorkspace(1, 0); }, "B* A C cur=B"},
      {"move onto itself", [](CKvWorkspaceRoot* r) { r->moveWorkspace(1, 1); }, unchanged},
      {"move out of range", [](CKvWorkspaceRoot* r) { r->moveWorkspace(3, 0); }, unchanged},
      {"move to -1", [](CKvWorkspaceRoot* r) { r->moveWorkspace(0, -1); }, unchanged},
      {"move by name ignoring case", [](CKvWorkspaceRoot* r) { r->moveWorkspaceByName(u"c", 0); },
       "C A B* cur=B"},
      {"move by an unknown name", [](CKvWorkspaceRoot* r) { r->moveWorkspaceByName(u"Z", 0); },
       unchanged},
      {"move by a null name", [](CKvWorkspaceRoot* r) { r->moveWorkspaceByName(nullptr, 0); },
       unchanged},
      {"remove the current one", [](CKvWorkspaceRoot* r) { r->removeWorkspaceAt(1); }, "A C cur=-"},
      {"remove before the current one", [](CKvWorkspaceRoot* r) { r->removeWorkspaceAt(0); },
       "B* C cur=B"},
      {"remove after the current one", [](CKvWorkspaceRoot* r) { r->removeWorkspaceAt(2); },
       "A B* cur=B"},
      {"remove out of range", [](CKvWorkspaceRoot* r) { r->removeWorkspaceAt(3); }, unchanged},
      {"remove by name", [](CKvWorkspaceRoot* r) { r->removeWorkspacesByName(u"a"); },
       "B* C cur=B"},
      {"remove by name spares the current one",
       [](CKvWorkspaceRoot* r) { r->removeWorkspacesByName(u"B"); }, unchanged},
      {"set my workspace leaves the current one",
       [](CKvWorkspaceRoot* r) { r->setMyWorkspace(r->getWorkspaceAt(2)); }, "A B C* cur=B"},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new section for each case keeps one edit from affecting the next.
    SectionPtr fresh;
    CKvWorkspaceRoot* r = fresh->getWorkspaceRoot();
    ::make(r, "ABC");
    // Making B current also sets its flag, which yields the starting text "A B* C cur=B".
    r->setCurrentWorkspace(r->getWorkspaceAt(1));
    // Building the list has already marked the section, so the flag is cleared here to measure the
    // edit alone.
    fresh->setModified(false);
    c.edit(r);
    EXPECT_EQ(::state(r), c.expected);
    // An edit must mark the section exactly when it alters the text; rejected indexes, unknown
    // names and a move onto itself must not. The std::string makes this a comparison of contents
    // rather than of pointers.
    EXPECT_EQ(fresh->isModified(), std::string(c.expected) != unchanged) << "marking";
  }
}

TEST_F(WorkspaceTest, InsertingWithoutACurrentWorkspaceLeavesTheMarks) {
  make("ABC");
  // Sets the flag without making B current, so the following insert has no current workspace to go
  // by.
  root()->setMyWorkspace(named("B"));
  root()->createWorkspaceAt(0)->setName(u"N");
  EXPECT_EQ(state(), "N A B* C cur=-");
  // Once one is current, an insert clears every other mark.
  root()->setCurrentWorkspace(named("C"));
  root()->createWorkspaceAt(0)->setName(u"M");
  // The second insert moves C from index 3 to 4, yet it stays current and keeps its flag, while B
  // loses the flag it had.
  EXPECT_EQ(state(), "M N A B C* cur=C");
}

TEST_F(WorkspaceTest, RemovingByNameKeepsOnlyTheCurrentOfThatName) {
  make("AXXXB");
  // Picks the middle of three equally named workspaces, so removal has to skip an entry with
  // matches on both sides: indexes 1 and 3 go, 2 stays.
  root()->setCurrentWorkspace(root()->getWorkspaceAt(2));
  CKvWorkspace* current = root()->getCurrentWorkspace();
  root()->removeWorkspacesByName(u"x");
  EXPECT_EQ(state(), "A X* B cur=X");
  // The names are equal, so only the pointer proves that the surviving X is the one that was
  // current.
  EXPECT_EQ(root()->getCurrentWorkspace(), current);
  // Neither a null nor an empty name matches anything here, so the three remaining workspaces
  // stay.
  root()->removeWorkspacesByName(nullptr);
  root()->removeWorkspacesByName(u"");
  EXPECT_EQ(root()->getWorkspaceCount(), 3);
}

TEST_F(WorkspaceTest, SetCurrentWorkspaceTellsTheHostProfileOnce) {
  make("ABC");
  CKvProfile* profile = m_system.getProfile();
  // One call has three effects: the root's current workspace, the flag on that workspace and the
  // name held by the host profile.
  root()->setCurrentWorkspace(named("C"));
  EXPECT_EQ(u8(profile->getCurrentWorkspaceName()), "C");
  EXPECT_EQ(root()->getMyWorkspace(), named("C"));
  // Plants a different name in the profile. If the repeated call below wrote to the profile again,
  // "C" would replace it.
  profile->setCurrentWorkspaceName(u"elsewhere");
  section->setModified(false);
  root()->setCurrentWorkspace(named("C"));  // already current: nothing
  EXPECT_EQ(u8(profile->getCurrentWorkspaceName()), "elsewhere");
  EXPECT_FALSE(root()->isModified());
  // A workspace of another section, or none, changes nothing.
  SectionPtr other;
  CKvWorkspace* foreign = other->getWorkspaceRoot()->createWorkspaceAt(-1);
  root()->setCurrentWorkspace(foreign);
  root()->setCurrentWorkspace(nullptr);
  EXPECT_EQ(state(), "A B C* cur=C");
  // Without a host the workspace still becomes current.
  CKvSystem::setInstance(nullptr);
  root()->setCurrentWorkspace(named("A"));
  EXPECT_EQ(state(), "A* B C cur=A");
}

TEST_F(WorkspaceTest, DefaultWorkspaceIsExclusive) {
  make("ABC");
  EXPECT_EQ(root()->getDefaultWorkspace(), nullptr);
  root()->setDefaultWorkspace(named("B"));
  // Choosing C must also take the default flag away from B, since at most one workspace may hold
  // it.
  root()->setDefaultWorkspace(named("C"));
  EXPECT_FALSE(named("B")->isDefaultWorkspace());
  EXPECT_EQ(root()->getDefaultWorkspace(), named("C"));
  section->setModified(false);
  // Setting the same default again is no change and leaves the section unmarked.
  root()->setDefaultWorkspace(named("C"));
  EXPECT_FALSE(section->isModified());
  // Null is a valid argument here: it clears the default, and because there was one, that counts
  // as a change.
  root()->setDefaultWorkspace(nullptr);
  EXPECT_EQ(root()->getDefaultWorkspace(), nullptr);
  EXPECT_TRUE(section->isModified());
}

TEST_F(WorkspaceTest, FindsByNameIgnoringCase) {
  make("AB");
  // This renames B as well, because the settings name carries the configuration name along. That
  // is why both lookups below find the same workspace.
  named("B")->setWorkspaceName(u"Plotting");
  EXPECT_EQ(root()->findWorkspaceByWorkspaceName(u"PLOTTING"), root()->getWorkspaceAt(1));
  EXPECT_EQ(root()->findWorkspaceByName(u"plotting"), root()->getWorkspaceAt(1));
  EXPECT_EQ(root()->findWorkspaceByName(u""), nullptr);
  EXPECT_EQ(root()->findWorkspaceByWorkspaceName(nullptr), nullptr);
  EXPECT_EQ(root()->getWorkspaceAt(2), nullptr);
  EXPECT_EQ(root()->getWorkspaceAt(-1), nullptr);
}

TEST_F(WorkspaceTest, IsCurrentReadsTheHostVariable) {
  make("AB");
  CKvWorkspace* w = root()->getWorkspaceAt(0);
  w->setName(u"Plotting");
  // isCurrent compares the workspace's name with this host variable, ignoring case, so "PLOTTING"
  // matches "Plotting" but not "B".
  pdedSetVar(u"WSCURRENT", u"PLOTTING");
  EXPECT_TRUE(w->isCurrent());
  EXPECT_FALSE(root()->getWorkspaceAt(1)->isCurrent());
  EXPECT_EQ(root()->getCurrentWorkspace(), nullptr);  // independent of the root's index
  pdedSetVar(u"WSCURRENT", nullptr);
  EXPECT_FALSE(w->isCurrent());
}

TEST_F(WorkspaceTest, SettingsNameDragsTheConfigurationName) {
  struct Case {
    const char* name;
    const char* text;
    const char* expectedName;
  } cases[] = {{"plotting", "Plotting", "plotting"}, {"Other", "Plotting", "Plotting"}};
  CKvWorkspace* w = root()->createWorkspaceAt(-1);
  for (const Case& c : cases) {
    w->setName(pd(std::string(c.name)).constPtr());
    w->setWorkspaceName(pd(std::string(c.text)).constPtr());
    EXPECT_EQ(u8(w->getName()), c.expectedName);
    EXPECT_EQ(u8(w->getWorkspaceName()), c.text);
  }
  w->setName(u"Third");  // never the reverse
  EXPECT_EQ(u8(w->getWorkspaceName()), "Plotting");
  w->setDescription(u"About");
  w->setDescriptionUID(u"XLS_1");
  // Emptying the description also drops the UID that was set for it.
  w->setDescription(u"");
  EXPECT_EQ(u8(w->getDescriptionUID()), "");
}

TEST_F(WorkspaceTest, NewElementsHaveTheirDefaults) {
  CKvWorkspace* w = root()->createWorkspaceAt(-1);
  EXPECT_EQ(w->getOwner(), section.get());
  EXPECT_EQ(w->getStartOn(), kWsStartOnIgnore);
  EXPECT_EQ(w->getScrollBars(), kWsOnOffIgnore);
  EXPECT_EQ(w->getStatusBar(), kWsStatusBarApplicationOnly);
  EXPECT_EQ(w->getMenuBar(), 1);
  EXPECT_EQ(w->getNameXlate(), 1);
  EXPECT_FALSE(w->isDefaultWorkspace());
  CKvWSToolbar* toolbar = w->getWSToolbarRoot()->createWSToolbarAt(-1);
  EXPECT_EQ(toolbar->getToolbarOrient(), kWsToolbarDockFloating);
  // Nested elements report the section as their owner, not the workspace or collection that holds
  // them.
  EXPECT_EQ(toolbar->getOwner(), section.get());
  CKvWSRibbonPanelSourceReference* panel =
      w->getWSRibbonRoot()->createTabReferenceAt(-1)->createPanelReferenceAt(-1);
  EXPECT_EQ(panel->getPanelResizeOrder(), 100);
  CKvWSESW* window = w->getWSESWRoot()->createWSESWAt(-1);
  EXPECT_EQ(window->getOrientation(), kWsWindowIgnore);
  for (int32_t v : {window->getDisplay(), window->getDockFloat(), window->getAllowDock(),
                    window->getAutoHide(), window->getUseTransparency()})
    EXPECT_EQ(v, 2);
  EXPECT_EQ(window->getNameXlate(), 1);
  CKvWSQATRoot* qat = w->getWSQATRoot();
  // A menu group alone does not count as having a toolbar; hasToolbar turns true only once the
  // toolbar id is set.
  qat->setMenuGroup(u"ACME");
  EXPECT_FALSE(qat->hasToolbar());
  qat->setToolbarId(u"QAT_1");
  EXPECT_TRUE(qat->hasToolbar());
}

// The letters of the pop menu UIDs in order.
std::string popOrder(CKvWSPopRoot* pops) {
  std::string out;
  for (int i = 0; i < pops->getWSPopCount(); ++i) out += u8(pops->getWSPopAt(i)->getPopMenuUID());
  return out;
}

TEST_F(WorkspaceTest, ReferenceCollectionsFollowTheIndexAndMoveRules) {
  CKvWSPopRoot* pops = root()->createWorkspaceAt(-1)->getWSPopRoot();
  struct Case {
    // Same move rule as for workspaces: 0 to 2 gives B A C. An index of 3 or -1 is outside a list
    // of three and changes nothing.
    int from, to;
    const char* expected;
  } moves[] = {{0, 2, "BAC"}, {2, 0, "CAB"}, {1, 1, "ABC"}, {0, 3, "ABC"}, {-1, 0, "ABC"}};
  for (const Case& c : moves) {
    while (pops->getWSPopCount()) pops->removeWSPopAt(0);
    // The list is rebuilt for each row by appending A and C and then inserting B at 1, which also
    // exercises insertion in the middle.
    for (const char16_t* uid : {u"A", u"C"}) pops->createWSPopAt(-1)->setPopMenuUID(uid);
    pops->createWSPopAt(1)->setPopMenuUID(u"B");
    ASSERT_EQ(popOrder(pops), "ABC");
    pops->moveWSPop(c.from, c.to);
    EXPECT_EQ(popOrder(pops), c.expected) << c.from << "->" << c.to;
  }
  pops->removeWSPopAt(3);
  pops->removeWSPopAt(-1);
  EXPECT_EQ(pops->getWSPopCount(), 3);
  EXPECT_EQ(pops->getWSPopAt(3), nullptr);

  CKvWSRibbonTabSourceReference* tab =
      root()->getWorkspaceAt(0)->getWSRibbonRoot()->createTabReferenceAt(-1);
  for (const char16_t* id : {u"P1", u"P2", u"P3"}) tab->createPanelReferenceAt(-1)->setPanelId(id);
  // P1 P2 P3 becomes P2 P1 P3, so P1 is at 1. Removing index 0 then drops P2 and brings P1 to the
  // front.
  tab->movePanelReference(0, 2);
  EXPECT_EQ(u8(tab->getPanelReferenceAt(1)->getPanelId()), "P1");
  tab->removePanelReferenceAt(0);
  EXPECT_EQ(u8(tab->getPanelReferenceAt(0)->getPanelId()), "P1");

  CKvWSESWRoot* windows = root()->getWorkspaceAt(0)->getWSESWRoot();
  windows->createWSESWAt(-1)->setCommandName(u"PROPERTIES");
  EXPECT_EQ(windows->findWSESWByCommandName(u"properties"), windows->getWSESWAt(0));
  EXPECT_EQ(windows->findWSESWByCommandName(nullptr), nullptr);
}

// Which collections of the workspace report a change.
std::string marked(CKvWorkspace* w) {
  // Names are added in a fixed order, each followed by a space, and the expected texts must use
  // that order and spacing exactly.
  std::string out;
  if (w->getWSPopRoot()->isModified()) out += "pop ";
  if (w->getWSToolbarRoot()->isModified()) out += "toolbar ";
  if (w->getWSQATRoot()->isModified()) out += "qat ";
  if (w->getWSESWRoot()->isModified()) out += "esw ";
  if (w->getWSRibbonRoot()->isModified()) out += "ribbon ";
  return out;
}

TEST_F(WorkspaceTest, ReferenceChangesMarkTheHoldingCollection) {
  CKvWorkspace* w = root()->createWorkspaceAt(-1);
  CKvWSPop* pop = w->getWSPopRoot()->createWSPopAt(-1);
  CKvWSToolbar* toolbar = w->getWSToolbarRoot()->createWSToolbarAt(-1);
  CKvWSESW* window = w->getWSESWRoot()->createWSESWAt(-1);
  CKvWSRibbonTabSourceReference* tab = w->getWSRibbonRoot()->createTabReferenceAt(-1);
  CKvWSRibbonPanelSourceReference* panel = tab->createPanelReferenceAt(-1);
  // A second tab is needed so that the copy case has a target distinct from its source.
  CKvWSRibbonTabSourceReference* tab2 = w->getWSRibbonRoot()->createTabReferenceAt(-1);
  // The cases share one workspace and run in order, so their edits accumulate and only the flags
  // are reset. Changes to a tab or panel surface at the ribbon collection above them. Copying an
  // element onto itself or moving it to its own place reports nothing.
  const EditCase cases[] = {
      {"pop", [&](CKvWorkspaceRoot*) { pop->setDisplay(1); }, "pop "},
      {"pop copy", [&](CKvWorkspaceRoot*) { pop->copyFrom(pop); }, ""},
      {"toolbar", [&](CKvWorkspaceRoot*) { toolbar->setDockRow(2); }, "toolbar "},
      {"window", [&](CKvWorkspaceRoot*) { window->setNameUID(u"X"); }, "esw "},
      {"qat", [&](CKvWorkspaceRoot*) { w->getWSQATRoot()->setOrientation(1); }, "qat "},
      {"tab", [&](CKvWorkspaceRoot*) { tab->setIsActive(1); }, "ribbon "},
      {"panel", [&](CKvWorkspaceRoot*) { panel->setFloatingGroup(u"2"); }, "ribbon "},
      {"panel move", [&](CKvWorkspaceRoot*) { tab->movePanelReference(0, 0); }, ""},
      {"panel create", [&](CKvWorkspaceRoot*) { tab2->createPanelReferenceAt(-1); }, "ribbon "},
      {"tab copy", [&](CKvWorkspaceRoot*) { tab2->copyFrom(tab); }, "ribbon "},
      {"ribbon setting", [&](CKvWorkspaceRoot*) { w->getWSRibbonRoot()->setLockMode(4); },
       "ribbon "},
      {"workspace setter marks every collection", [&](CKvWorkspaceRoot*) { w->setScript(u"s"); },
       "pop toolbar qat esw ribbon "},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing the flag on the section reaches down to every collection, which the assertion below
    // confirms before the edit runs.
    section->setModified(false);
    ASSERT_EQ(marked(w), "");
    c.edit(root());
    EXPECT_EQ(marked(w), c.expected);
    // An expected text without names begins with its terminator, so this is true only when some
    // collection should be marked. The workspace and the section must then report the change too.
    bool any = *c.expected != 0;
    EXPECT_EQ(w->isModified(), any);
    EXPECT_EQ(section->isModified(), any);
  }
  // A collection's own flag does not reach further down or up.
  section->setModified(false);
  // The root reports a change while the collection's flag is set, and clearing it on the
  // collection alone is enough for the section to read as unmodified again.
  w->getWSPopRoot()->setModified(true);
  EXPECT_TRUE(root()->isModified());
  w->getWSPopRoot()->setModified(false);
  EXPECT_FALSE(section->isModified());
}

TEST_F(WorkspaceTest, RemoveQuickAccessToolbarReference) {
  CKvWorkspace* w = root()->createWorkspaceAt(-1);
  w->getWSQATRoot()->setToolbarId(u"QAT_1");
  section->setModified(false);
  w->removeWSQATRoot();
  EXPECT_TRUE(w->isModified());
  EXPECT_FALSE(w->getWSQATRoot()->hasToolbar());
  // Asking for the collection above handed one back again, now without a toolbar. It has to be
  // removed too before the repeated call can find none.
  w->removeWSQATRoot();
  section->setModified(false);
  w->removeWSQATRoot();  // none left: nothing
  EXPECT_FALSE(w->isModified());
}

// A workspace with a little of everything.
void fill(CKvWorkspace* w) {
  w->setUID(u"WSC_1");
  w->setMyWorkspace(1);
  // Renames the workspace too, so one created as "A" is called "Drafting" after this.
  w->setWorkspaceName(u"Drafting");
  w->setScript(u"(princ)");
  w->setStartOn(kWsStartOnLayout);
  w->setDescription(u"For drafting");
  w->getWSPopRoot()->createWSPopAt(-1)->setPopMenuUID(u"POP_1");
  w->getWSToolbarRoot()->createWSToolbarAt(-1)->setXVal(40);
  w->getWSQATRoot()->setToolbarId(u"QAT_1");
  w->getWSESWRoot()->createWSESWAt(-1)->setCommandName(u"PROPERTIES");
  w->getWSRibbonRoot()->setAutoHideMode(kWsRibbonAutoHidePanel);
  w->getWSRibbonRoot()->createTabReferenceAt(-1)->createPanelReferenceAt(-1)->setPanelId(u"PNL");
}

TEST_F(WorkspaceTest, CopiesAreDeepAndBelongToTheTarget) {
  make("AB");
  fill(root()->getWorkspaceAt(0));
  SectionPtr target;
  // Gives the target content of its own, so the count of 2 below shows that copying replaces the
  // list instead of adding to it.
  target->getWorkspaceRoot()->createWorkspaceAt(-1)->setName(u"old");
  target->copyFrom(section.get());
  CKvWorkspaceRoot* copied = target->getWorkspaceRoot();
  ASSERT_EQ(copied->getWorkspaceCount(), 2);
  CKvWorkspace* w = copied->getWorkspaceAt(0);
  EXPECT_EQ(copied->getCurrentWorkspace(), w);  // the last marked one becomes current
  EXPECT_EQ(u8(w->getScript()), "(princ)");
  EXPECT_EQ(u8(w->getName()), "Drafting");
  EXPECT_EQ(w->getOwner(), target.get());
  EXPECT_EQ(w->getWSToolbarRoot()->getWSToolbarAt(0)->getOwner(), target.get());
  EXPECT_EQ(u8(w->getWSRibbonRoot()->getTabReferenceAt(0)->getPanelReferenceAt(0)->getPanelId()),
            "PNL");
  EXPECT_EQ(w->getWSRibbonRoot()->getAutoHideMode(), kWsRibbonAutoHidePanel);
  EXPECT_EQ(u8(w->getWSQATRoot()->getToolbarId()), "QAT_1");
  EXPECT_TRUE(target->isModified());
  // Changing the source afterwards leaves the copy alone.
  root()->getWorkspaceAt(0)->getWSPopRoot()->getWSPopAt(0)->setPopMenuUID(u"CHANGED");
  EXPECT_EQ(u8(w->getWSPopRoot()->getWSPopAt(0)->getPopMenuUID()), "POP_1");
  // Nothing marked: no current workspace after the copy.
  root()->getWorkspaceAt(0)->setMyWorkspace(0);
  // The target had a current workspace from the first copy. Copying again works it out from the
  // flags anew, and with none set it ends up null.
  copied->copyFrom(root());
  EXPECT_EQ(copied->getCurrentWorkspace(), nullptr);
}

TEST_F(WorkspaceTest, CopySettingsKeepsTheIdentity) {
  make("AB");
  fill(root()->getWorkspaceAt(0));
  CKvWorkspace* b = root()->getWorkspaceAt(1);
  // Two entries against the source's one: a count of 1 afterwards shows the content was replaced,
  // not merged.
  b->getWSPopRoot()->createWSPopAt(-1)->setPopMenuUID(u"OWN");
  b->getWSPopRoot()->createWSPopAt(-1)->setPopMenuUID(u"OWN2");
  // A collection the host holds across the copy stays valid and shows the copied content.
  CKvWSPopRoot* held = b->getWSPopRoot();
  CKvWSRibbonRoot* heldRibbon = b->getWSRibbonRoot();
  // Name, script and the MyWorkspace flag stay with the target, while the start setting, the
  // description and the contents of the collections come from the source. The collection objects
  // must be refilled in place, because pointers taken earlier are still used below.
  b->copySettingsFrom(root()->getWorkspaceAt(0));
  EXPECT_EQ(held, b->getWSPopRoot());
  EXPECT_EQ(held->getWSPopCount(), 1);
  EXPECT_EQ(heldRibbon->getAutoHideMode(), kWsRibbonAutoHidePanel);
  EXPECT_EQ(u8(b->getName()), "B");
  EXPECT_EQ(u8(b->getScript()), "");
  EXPECT_EQ(b->getMyWorkspace(), 0);
  EXPECT_EQ(b->getStartOn(), kWsStartOnLayout);
  EXPECT_EQ(u8(b->getDescription()), "For drafting");
  ASSERT_EQ(b->getWSPopRoot()->getWSPopCount(), 1);
  EXPECT_EQ(u8(b->getWSPopRoot()->getWSPopAt(0)->getPopMenuUID()), "POP_1");
  EXPECT_EQ(u8(b->getWSESWRoot()->getWSESWAt(0)->getCommandName()), "PROPERTIES");
  // Copying from a workspace without collections empties them.
  b->copySettingsFrom(root()->createWorkspaceAt(-1));
  // The source is newly created and has no references, so the copy must clear what the earlier
  // copy brought in.
  EXPECT_EQ(b->getWSPopRoot()->getWSPopCount(), 0);
  EXPECT_FALSE(b->getWSQATRoot()->hasToolbar());
}

}  // namespace
