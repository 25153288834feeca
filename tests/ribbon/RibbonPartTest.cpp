// The ribbon and quick access toolbar parts through real files: packages, CUI documents and
// the corpus.
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <set>

#include "cuix/Zip.h"
#include "inspect/Inspect.h"
#include "ribbon/QuickAccessToolbar.h"
#include "ribbon/QuickAccessToolbarFormat.h"
#include "ribbon/RibbonTab.h"
#include "ribbon/RibbonTabFormat.h"
#include "ribbon/RibbonTabSelector.h"
#include "section/MenuGroup.h"
#include "support/TestHost.h"

using namespace cuikit::test;

namespace {

// A default-built SectionPtr already holds a section with a menu group and a ribbon root, so tests
// may call this without loading anything first.
CKvRibbonRoot* ribbonOf(SectionPtr& s) { return s->getMenuGroup()->getRibbonRoot(); }

// A package that cannot be opened gives an empty set rather than an error. A test that an entry is
// absent therefore needs another check that the package was readable at all.
std::set<std::string> entriesOf(const fs::path& package) {
  std::set<std::string> names;
  auto zip = cuikit::ZipReader::open(pd(package));
  if (zip)
    for (const auto& entry : zip->entries()) names.insert(u8(entry.name()));
  return names;
}

// Adds the "type" number of each item to the caller's set and goes down into nested "items" at any
// depth, so a button inside a row counts like a top-level one. The set is not cleared here, which
// lets one set gather over several panels and toolbars.
void collectKinds(const nlohmann::ordered_json& items, std::set<int>& kinds) {
  for (const auto& item : items) {
    kinds.insert(item["type"].get<int>());
    if (item.contains("items")) collectKinds(item["items"], kinds);
  }
}

}  // namespace

// Loading the document makes the package; that package, saved elsewhere and loaded again,
// holds the same model as the document did.
TEST_F(HostTest, EveryKindSurvivesPackageRoundTrip) {
  fs::path cui = data("ribbon/every-kind.cui");
  SectionPtr fromDocument;
  ASSERT_TRUE(fromDocument->load(pd(cui).constPtr()));
  // This text is the measure for both packages below. Comparing whole strings also catches a
  // changed order of items, not just a lost value.
  std::string expected = cuikitDumpSection(fromDocument.get(), true);

  SectionPtr package;
  // No line of the test writes this file; the load above does. The extension is in capitals here,
  // which matters on file systems that tell case apart.
  ASSERT_TRUE(package->load(pd(file("every-kind.CUIX")).constPtr()));
  EXPECT_EQ(cuikitDumpSection(package.get(), true), expected);
  ASSERT_TRUE(package->saveAs(pd(file("again.cuix")).constPtr()));
  EXPECT_TRUE(entriesOf(file("again.cuix")).count("RibbonRoot.cui"));
  EXPECT_TRUE(entriesOf(file("again.cuix")).count("QuickAccessToolbarRoot.cui"));

  SectionPtr reloaded;
  ASSERT_TRUE(reloaded->load(pd(file("again.cuix")).constPtr()));
  EXPECT_EQ(cuikitDumpSection(reloaded.get(), true), expected);

  // The fixture really holds what the comparison is about.
  auto dump = nlohmann::ordered_json::parse(expected);
  // Panels and toolbars share one set, because a kind only has to occur in one of them to be
  // covered by the round trip.
  std::set<int> kinds;
  for (const auto& panel : dump["ribbon"]["panelSources"]) collectKinds(panel["items"], kinds);
  for (const auto& toolbar : dump["quickAccessToolbars"]) collectKinds(toolbar["items"], kinds);
  // The comparison is for equality, so it fails when a kind from 0 to 11 is missing from the
  // fixture and also when a kind outside that range turns up.
  EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(dump["ribbon"]["panelSources"].size(), 2u);
  EXPECT_EQ(dump["ribbon"]["tabSources"][0]["panelReferences"].size(), 2u);
  EXPECT_EQ(dump["quickAccessToolbars"][0]["items"].size(), 4u);

  auto summary = nlohmann::json::parse(cuikitSummarizeSection(reloaded.get()));
  EXPECT_EQ(summary["ribbonPanels"], 2);
  EXPECT_EQ(summary["ribbonTabs"], 2);
  EXPECT_EQ(summary["ribbonTabSelectorsWithTabs"], 2);
  EXPECT_EQ(summary["quickAccessToolbars"], 2);
  // Filling the model from a file must not count as an edit.
  EXPECT_FALSE(reloaded->isModified());
}

// A partial file's tabs may show panels of the main file; a save must not drop them.
TEST_F(HostTest, RibbonWithTabsButNoPanelKeepsTabsAndSelectors) {
  // The section is filled by hand and gets no panel source at all, so the tab's reference names a
  // panel that cannot be found here.
  SectionPtr s;
  CKvRibbonTabSource* tab = ribbonOf(s)->getTabSourceCollection()->createTabSourceAt(-1, u"TAB_X");
  tab->setText(u"Extra");
  tab->createPanelReferenceAt(-1)->setPanelId(u"PNL_IN_MAIN_FILE");
  // "AcXrefSelected" is a predefined rule, so the lookup finds a selector in a new section without
  // one being defined first.
  ribbonOf(s)
      ->getTabSelectorCollection()
      ->findTabSelectorByRule(u"AcXrefSelected")
      ->insertTabAt(-1, u"TAB_X");
  ASSERT_TRUE(s->saveAs(pd(file("partial.cuix")).constPtr()));

  SectionPtr back;
  ASSERT_TRUE(back->load(pd(file("partial.cuix")).constPtr()));
  CKvRibbonTabSourceCollection* tabs = ribbonOf(back)->getTabSourceCollection();
  ASSERT_EQ(tabs->getTabSourceCount(), 1);
  EXPECT_EQ(u8(tabs->getTabSourceAt(0)->getText()), "Extra");
  EXPECT_EQ(u8(tabs->getTabSourceAt(0)->getPanelReferenceAt(0)->getPanelId()), "PNL_IN_MAIN_FILE");
  // The unresolved reference comes back as a bare id; loading makes no panel to go with it.
  EXPECT_EQ(ribbonOf(back)->getPanelSourceCollection()->getPanelSourceCount(), 0);
  CKvRibbonTabSelector* xref =
      ribbonOf(back)->getTabSelectorCollection()->findTabSelectorByRule(u"AcXrefSelected");
  ASSERT_EQ(xref->getTabCount(), 1);
  EXPECT_EQ(u8(xref->getTabAt(0)), "TAB_X");
}

// Header.cui is written even for an empty group, while both ribbon and toolbar parts are left out.
// Finding the header also shows that the package opened, since entriesOf gives an empty set on
// failure and the two absence checks would pass on that alone.
TEST_F(HostTest, EmptyRibbonAndToolbarsWriteNoParts) {
  SectionPtr s;
  s->getMenuGroup()->setName(u"EMPTY");
  ASSERT_TRUE(s->saveAs(pd(file("empty.cuix")).constPtr()));
  std::set<std::string> names = entriesOf(file("empty.cuix"));
  EXPECT_TRUE(names.count("Header.cui"));
  EXPECT_FALSE(names.count("RibbonRoot.cui"));
  EXPECT_FALSE(names.count("QuickAccessToolbarRoot.cui"));
  // Predefined selectors without tabs are not something to write.
  EXPECT_EQ(cuikit::writeRibbonPart(pd(file("r.cui")), s.get(), nullptr),
            cuikit::PartResult::Nothing);
  // The result Nothing goes with no file on disk, not with an empty one.
  EXPECT_FALSE(fs::exists(file("r.cui")));
}

// Collections in their order, an empty "RibbonTabSelectors" when no selector has tabs.
TEST_F(HostTest, RibbonPartLayout) {
  SectionPtr s;
  // Index -1 appends, so T1 and T2 below are written in the order they are created.
  CKvRibbonPanelSource* panel =
      ribbonOf(s)->getPanelSourceCollection()->createPanelSourceAt(-1, u"P1");
  panel->getDialogBoxLauncher()->setUID(u"L1");  // no CommandID: no launcher element
  panel->getDialogBoxLauncher()->setKeyTip(u"K");
  CKvRibbonTabSource* tab = ribbonOf(s)->getTabSourceCollection()->createTabSourceAt(-1, u"T1");
  // The number 2 is written as the word "MergeOrAddTab". T1 sets nothing else, so its other two
  // attributes stand for the default case.
  tab->setWorkspaceBehavior(2);
  CKvRibbonTabSource* plain = ribbonOf(s)->getTabSourceCollection()->createTabSourceAt(-1, u"T2");
  plain->setDefaultDisplay(0);
  plain->setDisplayType(7);  // no word: written empty, read back as Full
  ASSERT_EQ(cuikit::writeRibbonPart(pd(file("r.cui")), s.get(), nullptr),
            cuikit::PartResult::Written);

  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file(file("r.cui").c_str()));
  pugi::xml_node root = doc.child("RibbonRoot");
  // pugixml does not process namespaces, so the declaration is found as a plain attribute under
  // its full name.
  EXPECT_TRUE(root.attribute("xmlns:xsi"));
  std::vector<std::string> children;
  for (pugi::xml_node child : root.children()) children.push_back(child.name());
  EXPECT_EQ(children,
            (std::vector<std::string>{"RibbonPanelSourceCollection", "RibbonTabSourceCollection",
                                      "RibbonTabSelectors"}));
  // empty() in pugixml tells a null handle, not an element without children. This line proves that
  // the element was written, and the next one that nothing is inside it.
  EXPECT_TRUE(root.child("RibbonTabSelectors").empty() == false);
  EXPECT_FALSE(root.child("RibbonTabSelectors").first_child());
  EXPECT_FALSE(root.child("RibbonPanelSourceCollection")
                   .child("RibbonPanelSource")
                   .child("DialogBoxLauncher"));

  pugi::xml_node t1 = root.child("RibbonTabSourceCollection").first_child();
  EXPECT_STREQ(t1.attribute("WorkspaceBehavior").value(), "MergeOrAddTab");
  // Values left at their default are not written: T1 has neither attribute, while T2, with
  // DefaultDisplay set to 0, gets "DoNotAddToWorkspace" and in turn no WorkspaceBehavior.
  EXPECT_FALSE(t1.attribute("DefaultDisplay"));
  EXPECT_FALSE(t1.attribute("DisplayType"));
  pugi::xml_node t2 = t1.next_sibling();
  EXPECT_STREQ(t2.attribute("DefaultDisplay").value(), "DoNotAddToWorkspace");
  EXPECT_FALSE(t2.attribute("WorkspaceBehavior"));
  // Presence has to be asserted first, because value() of a missing attribute is "" as well and
  // the next check would pass without the attribute.
  ASSERT_TRUE(t2.attribute("DisplayType"));
  EXPECT_STREQ(t2.attribute("DisplayType").value(), "");
}

// Every corpus package loads with the ribbon parts it holds, and survives a save unchanged.
TEST_F(HostTest, CorpusRibbonPartsLoad) {
  CUIKIT_NEEDS_CORPUS();
  struct Case {
    const char* package;
    int panels, tabs, references, toolbars;
  };
  // The references column counts the panel references of the first tab only. In rows with no tabs
  // it is not looked at.
  const Case cases[] = {
      {"cuix/TCLLC-Tools_7828479.cuix", 1, 1, 1, 0},
      {"cuix/TCLLC-Tools_b9bed36.cuix", 2, 1, 2, 0},
      {"cuix/blockmenus.cuix", 0, 0, 0, 0},
      {"cuix/eleceng_symbols.cuix", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.package);
    SectionPtr s;
    ASSERT_TRUE(s->load(pd(corpus(c.package)).constPtr()));
    CKvRibbonRoot* ribbon = ribbonOf(s);
    EXPECT_EQ(ribbon->getPanelSourceCollection()->getPanelSourceCount(), c.panels);
    // Fatal, because the block below takes tab 0 without a null check. A failure here ends the
    // whole test, so later packages are not tried.
    ASSERT_EQ(ribbon->getTabSourceCollection()->getTabSourceCount(), c.tabs);
    if (c.tabs) {
      CKvRibbonTabSource* tab = ribbon->getTabSourceCollection()->getTabSourceAt(0);
      ASSERT_EQ(tab->getPanelReferenceCount(), c.references);
      // Every reference resolves to a panel of the same package.
      for (int i = 0; i < c.references; ++i)
        EXPECT_NE(tab->getPanelReferenceAt(i)->getPanelSource(s.get()), nullptr);
    }
    EXPECT_EQ(s->getMenuGroup()->getQuickAccessToolbarRoot()->getQuickAccessToolbarCount(),
              c.toolbars);
    EXPECT_FALSE(s->isModified());

    // Dumped before the save, so a change that saving made to the section itself would show up in
    // the comparison too.
    std::string before = cuikitDumpSection(s.get(), true);
    // Each turn uses the same file name, so from the second package on saveAs has to replace an
    // existing file.
    ASSERT_TRUE(s->saveAs(pd(file("copy.cuix")).constPtr()));
    SectionPtr back;
    ASSERT_TRUE(back->load(pd(file("copy.cuix")).constPtr()));
    EXPECT_EQ(cuikitDumpSection(back.get(), true), before);
  }
}

TEST_F(HostTest, CorpusPanelContent) {
  CUIKIT_NEEDS_CORPUS();
  SectionPtr s;
  ASSERT_TRUE(s->load(pd(corpus("cuix/TCLLC-Tools_7828479.cuix")).constPtr()));
  CKvRibbonPanelSource* panel =
      ribbonOf(s)->getPanelSourceCollection()->findPanelSourceByUID(u"rbnu_251_15871");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(u8(panel->getName()), "TCLLC Tools");
  ASSERT_EQ(panel->getItemCount(), 2);
  // The cast is unchecked. The type is asserted straight after it, before anything particular to a
  // row is called; the button below follows the same order.
  auto* row = static_cast<CKvRibbonRow*>(panel->getItemAt(0));
  ASSERT_EQ(row->getType(), RibbonItemType::Row);
  ASSERT_EQ(row->getItemCount(), 1);
  auto* button = static_cast<CKvRibbonCommandButton*>(row->getItemAt(0));
  ASSERT_EQ(button->getType(), RibbonItemType::CommandButton);
  EXPECT_EQ(u8(button->getMenuMacroID()), "MMU_251_12C06");
  EXPECT_EQ(u8(button->getTooltipTitle()), "Number Heads");
  EXPECT_EQ(u8(button->getTooltipTitleUID()), "XLS_251_734AF");
  // The break stands beside the row as a second item of the panel, not inside the row.
  EXPECT_EQ(panel->getItemAt(1)->getType(), RibbonItemType::PanelBreak);
  EXPECT_EQ(u8(panel->getItemAt(1)->getId()), "AcRibbonPanelBreak");
}
