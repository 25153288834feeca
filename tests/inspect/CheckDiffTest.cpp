// Checking references and comparing two models.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "inspect/Inspect.h"
#include "macros/MenuMacro.h"
#include "menus/PopMenu.h"
#include "menus/Toolbar.h"
#include "ribbon/RibbonItem.h"
#include "ribbon/RibbonPanel.h"
#include "ribbon/RibbonTab.h"
#include "ribbon/RibbonTabSelector.h"
#include "section/MenuGroup.h"
#include "support/TestHost.h"
#include "workspaces/Workspace.h"
#include "workspaces/WorkspaceReference.h"

using namespace cuikit::test;

namespace {

// Runs the model's consistency check and its comparison of two models over the sample file. The
// check tests edit the loaded section in memory and look at the place and message of each finding.
// The diff tests need two models, so they either save the section before and after an edit and
// load both files into fresh sections, or build a pair from JSON text. The expected places are
// indexes into the sample, so they hold only while its menus, toolbars and macros keep their
// order.
class CheckDiff : public HostTest {
 protected:
  CheckDiff() {
    // The sample is loaded from a copy in the test's own folder, so that files written beside it
    // don't land in the shared data folder.
    fs::path cui = file("sample.cui");
    fs::copy_file(fs::path(CUIKIT_DATA_DIR) / "sample.cui", cui);
    // A constructor cannot use the ASSERT macros, which return from the function. A failed load is
    // therefore reported here, but the test body still runs.
    EXPECT_TRUE(section->load(pd(cui).constPtr()));
  }
  CKvMenuGroup* group() { return section->getMenuGroup(); }
  std::vector<std::string> places() {
    std::vector<std::string> out;
    for (const CuikitFinding& f : cuikitCheckSection(section.get())) out.push_back(f.place);
    return out;
  }
  // googletest makes a new fixture for each test, so edits to this section never reach another
  // test.
  SectionPtr section;
};

// The baseline for the tests below: their exact counts and lists only work because the untouched
// sample adds no findings of its own.
TEST_F(CheckDiff, CleanSampleHasNoFindings) { EXPECT_TRUE(places().empty()); }

// Plants eight references to names that don't exist, plus one into another menu group that must
// stay unreported, and then expects exactly eight findings.
TEST_F(CheckDiff, EveryPlantedDanglingReferenceIsFound) {
  CKvPopMenu* menu = group()->getPopMenuRoot()->getPopMenuAt(0);
  // The casts below rely on the sample's layout: item 0 of the first menu is a plain item, item 2
  // a submenu reference, and item 3 of the first toolbar a flyout. With another order a cast gives
  // null and the test crashes.
  dynamic_cast<CKvPopMenuItem*>(menu->getItemAt(0))->setMenuMacroID(u"NO_MACRO");
  dynamic_cast<CKvPopMenuRef*>(menu->getItemAt(2))->setPopMenuUID(u"NO_POP");
  CKvToolbar* toolbar = group()->getToolbarRoot()->getToolbarAt(0);
  dynamic_cast<CKvToolbarFlyout*>(toolbar->getItemAt(3))->setTargetAlias(u"NO_ALIAS");
  CKvRibbonRoot* ribbon = group()->getRibbonRoot();
  ribbon->getTabSourceCollection()->getTabSourceAt(0)->getPanelReferenceAt(0)->setPanelId(
      u"NO_PANEL");
  CKvRibbonTabSelector* selector =
      ribbon->getTabSelectorCollection()->findTabSelectorByRule(u"AcTableCellSelected");
  selector->insertTabAt(-1, u"NO_TAB");
  CKvRibbonPanelSource* panel = ribbon->getPanelSourceCollection()->getPanelSourceAt(0);
  panel->getDialogBoxLauncher()->setCommandType(1);
  panel->getDialogBoxLauncher()->setCommandID(u"NO_LAUNCHER_MACRO");
  // A reference of the workspaces to this menu group is checked; one to another group is not.
  CKvWorkspace* workspace = section->getWorkspaceRoot()->createWorkspaceAt(-1);
  CKvWSPop* pop = workspace->getWSPopRoot()->createWSPopAt(-1);
  // The group is spelt "company" here and "COMPANY" for the tab below. Both references are
  // expected among the findings, so the group name has to match whatever its case.
  pop->setMenuGroup(u"company");
  pop->setPopMenuUID(u"NO_WS_POP");
  CKvWSPop* foreign = workspace->getWSPopRoot()->createWSPopAt(-1);
  foreign->setMenuGroup(u"OTHER");
  // No pop menu has this name either, so only the foreign group keeps it out of the findings.
  // Reporting it would make nine messages and fail the count at the end.
  foreign->setPopMenuUID(u"ANYTHING");
  CKvWSRibbonTabSourceReference* tab = workspace->getWSRibbonRoot()->createTabReferenceAt(-1);
  tab->setMenuGroup(u"COMPANY");
  tab->setTabId(u"NO_WS_TAB");

  std::vector<CuikitFinding> findings = cuikitCheckSection(section.get());
  std::vector<std::string> messages;
  for (const CuikitFinding& f : findings) messages.push_back(f.place + " " + f.message);
  const std::vector<std::string> expected = {
      "/popMenus/0/items/0/menuMacroID no macro is named \"NO_MACRO\"",
      "/ribbon/panelSources/0/dialogBoxLauncher/commandID no macro is named \"NO_LAUNCHER_MACRO\"",
      "/popMenus/0/items/2/popMenuUID no pop menu is named \"NO_POP\"",
      "/toolbars/0/items/3/targetAlias no toolbar alias is named \"NO_ALIAS\"",
      "/ribbon/tabSources/0/panelReferences/0/panelId no ribbon panel is named \"NO_PANEL\"",
      "/workspaces/list/0/wsPops/0/popMenuUID no pop menu is named \"NO_WS_POP\"",
      "/workspaces/list/0/wsRibbon/tabReferences/0/tabId no ribbon tab is named \"NO_WS_TAB\"",
  };
  // Each expected line is searched for on its own, so the order in which the check reports its
  // findings is left open here.
  for (const std::string& line : expected)
    EXPECT_NE(std::find(messages.begin(), messages.end(), line), messages.end()) << line;
  // The selector's tab is found under its place in rule order.
  bool selectorFound = false;
  for (const std::string& m : messages)
    selectorFound |= m.find("no ribbon tab is named \"NO_TAB\"") != std::string::npos;
  EXPECT_TRUE(selectorFound);
  // Seven listed lines and the selector's one make eight. The exact count is what catches a
  // needless or repeated finding, which the searches above would let through.
  EXPECT_EQ(messages.size(), expected.size() + 1) << ::testing::PrintToString(messages);
}

TEST_F(CheckDiff, UidsUsedTwiceWithinAFamilyAreFound) {
  group()->getPopMenuRoot()->createPopMenuAt(-1,
                                             u"pm_company");  // the first menu's UID, other case
  // The new macro lands at index 1 of the second group and repeats the UID of the first group's
  // macro 0, so macro UIDs have to be unique across groups, not just within one.
  group()->getMacroGroupRoot()->getMacroGroupAt(1)->createMacro(u"MM_LINE");  // another group
  group()->getMacroGroupRoot()->getMacroGroupAt(1)->createMacro(u"mm_line");  // macros: exact text
  std::vector<std::string> messages;
  for (const CuikitFinding& f : cuikitCheckSection(section.get()))
    messages.push_back(f.place + " " + f.message);
  // The whole list is compared, so order counts: macros come before pop menus. The later element
  // is the one reported, with its own spelling of the UID, and the message points back to the
  // first. The "mm_line" macro must not appear.
  EXPECT_EQ(messages,
            (std::vector<std::string>{
                "/macroGroups/1/macros/1/uid the macro UID \"MM_LINE\" is used again (first at "
                "/macroGroups/0/macros/0/uid)",
                "/popMenus/3/uid the pop menu UID \"pm_company\" is used again (first at "
                "/popMenus/0/uid)",
            }));
}

TEST_F(CheckDiff, DiffReportsExactlyTheEdits) {
  ASSERT_TRUE(section->saveAs(pd(file("before.cuix")).constPtr()));
  group()
      ->getMacroGroupRoot()
      ->findMacroByUID(u"MM_CIRCLE", nullptr, nullptr)
      ->setCommand(u"^C^C_circle 2");
  group()->getPopMenuRoot()->getPopMenuAt(2)->addAlias(u"EXTRA");
  // The sample has two toolbars and this is the last, so no other toolbar shifts its index and the
  // diff has a single removal to report.
  group()->getToolbarRoot()->removeToolbarAt(1);
  ASSERT_TRUE(section->saveAs(pd(file("after.cuix")).constPtr()));
  SectionPtr before, after;
  ASSERT_TRUE(before->load(pd(file("before.cuix")).constPtr()));
  ASSERT_TRUE(after->load(pd(file("after.cuix")).constPtr()));
  std::string diff = cuikitDiffSections(before.get(), after.get());
  // A removed element is given its place in the old model, an added one its place in the new.
  const std::string kEdits =
      "macro MM_CIRCLE \"Circle\": command \"^C^C_circle\" -> \"^C^C_circle 2\"   "
      "(/macroGroups/0/macros/1/current/command)\n"
      "pop menu PM_DRAWING_CONTEXT \"Company shortcut menu\": aliases/2 added \"EXTRA\"   "
      "(/popMenus/2/aliases/2)\n"
      "toolbar TB_SHAPES \"Shapes\": removed   (/toolbars/1)\n";
  // Saving raises the stamps of the changed macro: each stamp is one value, one line.
  std::istringstream lines(diff);
  // This loop only proves that no line is unexpected; a missing edit would pass. The exact
  // comparison without stamps below proves that every edit is there.
  for (std::string line; std::getline(lines, line);) {
    bool known = kEdits.find(line) != std::string::npos ||
                 line.rfind("macro MM_CIRCLE \"Circle\": revision [", 0) == 0 ||
                 line.rfind("macro MM_CIRCLE \"Circle\": modifiedRev [", 0) == 0;
    EXPECT_TRUE(known) << line;
  }
  CuikitDiffOptions noStamps;
  noStamps.ignoreStamps = true;
  EXPECT_EQ(cuikitDiffSections(before.get(), after.get(), noStamps), kEdits);
  // ignoreStamps is still set from above. The summary counts elements by family and kind of change
  // instead of listing each value.
  noStamps.stat = true;
  EXPECT_EQ(cuikitDiffSections(before.get(), after.get(), noStamps),
            "macro: 1 changed\npop menu: 1 changed\ntoolbar: 1 removed\n");
  EXPECT_EQ(cuikitDiffSections(before.get(), before.get()), "");

  // Passing true as the third argument asks for JSON. The stamps are not ignored in this call, so
  // the entry wanted is searched for by its place and the flag makes sure it was met.
  nlohmann::json changes =
      nlohmann::json::parse(cuikitDiffSections(before.get(), after.get(), true));
  bool command = false;
  for (const auto& c : changes)
    if (c["place"] == "/macroGroups/0/macros/1/current/command") {
      command = true;
      EXPECT_EQ(c["change"], "changed");
      EXPECT_EQ(c["family"], "macro");
      EXPECT_EQ(c["uid"], "MM_CIRCLE");
      EXPECT_EQ(c["name"], "Circle");
      EXPECT_EQ(c["before"], "^C^C_circle");
      EXPECT_EQ(c["after"], "^C^C_circle 2");
    }
  EXPECT_TRUE(command);
  // Equal models give an empty string even in JSON form, not an empty array, so the result must be
  // tested for emptiness before it is parsed.
  EXPECT_EQ(cuikitDiffSections(before.get(), before.get(), true), "");
}

// Moving an element is an edit: a list whose elements only changed places is not reported
// equal, and only the element that moved is named.
TEST_F(CheckDiff, DiffReportsElementsThatChangedPlaces) {
  ASSERT_TRUE(section->saveAs(pd(file("before.cuix")).constPtr()));
  CKvPopMenuRoot* menus = group()->getPopMenuRoot();
  ASSERT_GE(menus->getPopMenuCount(), 3);
  // The UID is read before the move, because afterwards index 0 holds another menu.
  std::string moved = PdString(menus->getPopMenuAt(0)->getUID()).toUtf8();
  // The target index counts positions before the move: menus X, Y, Z become Y, X, Z, so the moved
  // one ends at index 1, not 2.
  menus->movePopMenu(0, 2);  // towards the end: it ends just before index 2
  ASSERT_TRUE(section->saveAs(pd(file("after.cuix")).constPtr()));
  SectionPtr before, after;
  ASSERT_TRUE(before->load(pd(file("before.cuix")).constPtr()));
  ASSERT_TRUE(after->load(pd(file("after.cuix")).constPtr()));

  std::string diff = cuikitDiffSections(before.get(), after.get());
  // The second menu also slid from index 1 to 0, but only as a result of the move, so it must not
  // get a line.
  EXPECT_EQ(diff, "pop menu " + moved + " \"&Company\": moved from /popMenus/0   (/popMenus/1)\n");
  nlohmann::json changes =
      nlohmann::json::parse(cuikitDiffSections(before.get(), after.get(), true));
  ASSERT_EQ(changes.size(), 1u) << changes.dump();
  EXPECT_EQ(changes[0]["change"], "moved");
  EXPECT_EQ(changes[0]["place"], "/popMenus/1");
  EXPECT_EQ(changes[0]["before"], "/popMenus/0");
  EXPECT_EQ(changes[0]["after"], "/popMenus/1");
}

// Entries of a list pair by UID (the k-th occurrence with the k-th, macro UIDs exactly, others
// ignoring case), by position where they have none: a reordered menu with a separator and one
// added item reads as moved and added, never as one item changed into another.
TEST_F(CheckDiff, DiffPairsListEntriesByUid) {
  auto diffOf = [&](const std::string& a, const std::string& b) {
    SectionPtr before, after;
    std::vector<CuikitFinding> errors;
    EXPECT_TRUE(cuikitBuildSection(before.get(), a, errors)) << a;
    EXPECT_TRUE(cuikitBuildSection(after.get(), b, errors)) << b;
    CuikitDiffOptions options;
    options.ignoreStamps = true;
    return cuikitDiffSections(before.get(), after.get(), options);
  };
  auto menu = [](const std::string& items) {
    return R"({"popMenus": [{"uid": "P", "name": {"text": "Draw"}, "items": [)" + items + "]}]}";
  };
  const std::string a = R"({"uid": "A", "name": {"text": "A"}})",
                    b = R"({"uid": "B", "name": {"text": "B"}})",
                    c = R"({"uid": "C", "name": {"text": "C"}})",
                    d = R"({"uid": "D", "name": {"text": "D"}})",
                    sep = R"({"itemType": 1, "uid": ""})";
  // Before: A, separator, B, C. After: C, A, separator, B, D. The first three keep their order
  // among themselves, so only C counts as moved, from 3 to 0, and D as added at 4.
  EXPECT_EQ(diffOf(menu(a + "," + sep + "," + b + "," + c),
                   menu(c + "," + a + "," + sep + "," + b + "," + d)),
            "pop menu item C \"C\": moved from /popMenus/0/items/3   (/popMenus/0/items/0)\n"
            "pop menu item D \"D\": added   (/popMenus/0/items/4)\n");
  // The second "A" pairs with the second "A", whatever the first did.
  EXPECT_EQ(
      diffOf(menu(a + "," + a), menu(a + R"(,{"uid": "A", "name": {"text": "A2"}})")),
      "pop menu item A \"A2\": name/text \"A\" -> \"A2\"   (/popMenus/0/items/1/name/text)\n");
  // Toolbars compare UIDs ignoring case, macros exactly.
  EXPECT_EQ(diffOf(R"({"toolbars": [{"uid": "tb_a"}]})", R"({"toolbars": [{"uid": "TB_A"}]})"),
            "toolbar TB_A: uid \"tb_a\" -> \"TB_A\"   (/toolbars/0/uid)\n");
  // UIDs that differ only in case are two different macros, so the same place shows up once as
  // removed and once as added.
  EXPECT_EQ(diffOf(R"({"macroGroups": [{"name": "G", "macros": [{"uid": "mm_a"}]}]})",
                   R"({"macroGroups": [{"name": "G", "macros": [{"uid": "MM_A"}]}]})"),
            "macro mm_a: removed   (/macroGroups/0/macros/0)\n"
            "macro MM_A: added   (/macroGroups/0/macros/0)\n");
}

}  // namespace
