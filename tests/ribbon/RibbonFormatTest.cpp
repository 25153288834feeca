// Reading and writing the ribbon elements: vocabularies, validated numbers, what each
// container takes, and what is left out when written.
#include <pugixml.hpp>

#include "ribbon/QuickAccessToolbar.h"
#include "ribbon/QuickAccessToolbarFormat.h"
#include "ribbon/RibbonTab.h"
#include "ribbon/RibbonTabFormat.h"
#include "ribbon/RibbonTabSelector.h"
#include "section/MenuGroup.h"
#include "support/TestHost.h"

using namespace cuikit::test;

namespace {

// Takes XML through the reader into the ribbon of s, and back out through the writer into m_doc,
// so a test can check the model and the written elements separately. The file names are fixed, so
// a second call within a test writes over the first one's file.
class RibbonXml : public HostTest {
 protected:
  CKvRibbonRoot* ribbon() { return s->getMenuGroup()->getRibbonRoot(); }
  // Reads a "RibbonRoot" made of the given panel XML (inside one panel "P") and more.
  void readRibbon(const std::string& panelBody, const std::string& more = "") {
    // The body goes inside panel "P", while the further XML follows the panel collection as a
    // sibling directly under RibbonRoot. Tab selectors, for example, must come in through the
    // second parameter.
    fs::path path =
        write("r.xml", "<RibbonRoot><RibbonPanelSourceCollection><RibbonPanelSource UID=\"P\">" +
                           panelBody + "</RibbonPanelSource></RibbonPanelSourceCollection>" + more +
                           "</RibbonRoot>");
    // The loaded document ends with this function, so the tests look at the model after the XML it
    // came from is gone.
    cuikit::LoadedDocument doc(pd(path).constPtr());
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_NE(doc.root(), nullptr);
    cuikit::readRibbonRoot(doc.root(), ribbon());
  }
  CKvRibbonPanelSource* panel() {
    return ribbon()->getPanelSourceCollection()->getPanelSourceAt(0);
  }
  // The first item of the panel's first row.
  template <class T>
  T* first() {
    // Neither cast is checked: the panel's first item must be a row, and T must match the kind of
    // the row's first item.
    return static_cast<T*>(static_cast<CKvRibbonRow*>(panel()->getItemAt(0))->getItemAt(0));
  }
  // Writes the ribbon part and returns the first row's first item element.
  pugi::xml_node written() {
    // The part is written to disk and parsed again, so the checks see what a later reader would
    // see.
    EXPECT_EQ(cuikit::writeRibbonPart(pd(file("out.cui")), s.get(), nullptr),
              cuikit::PartResult::Written);
    EXPECT_TRUE(m_doc.load_file(file("out.cui").c_str()));
    // The node handed back is the RibbonPanelSource element, so callers step down through
    // RibbonRow to reach an item.
    return m_doc.child("RibbonRoot")
        .child("RibbonPanelSourceCollection")
        .child("RibbonPanelSource");
  }
  SectionPtr s;
  // A member because pugixml nodes are only handles into their document. Nodes from written() stay
  // usable until the next written() call loads the document anew.
  pugi::xml_document m_doc;
};

std::string row(const std::string& items) {
  return "<RibbonRow UID=\"R\">" + items + "</RibbonRow>";
}

}  // namespace

// Unknown and empty words do not fail; they give the attribute's default. That default is not the
// same number everywhere: 0 for ButtonStyle, but 1 for Behavior, DisplayMode and SeparatorStyle.
TEST_F(RibbonXml, VocabularyWordsReadIgnoringCaseWithTheFirstEntryAsDefault) {
  struct Case {
    const char* element;
    const char* attribute;
    const char* word;
    int32_t expected;
  };
  // For example, "smallwithtext" is found in spite of its case and gives 2, while "Huge" is no
  // ButtonStyle word and gives 0.
  const Case cases[] = {
      {"RibbonButton", "ButtonStyle", "smallwithtext", 2},
      {"RibbonButton", "ButtonStyle", "Huge", 0},
      {"RibbonButton", "ButtonStyle", "", 0},
      {"RibbonSplitButton", "Behavior", "", 1},
      {"RibbonSplitButton", "Behavior", "SPLITFOLLOW", 3},
      {"RibbonGalleryControl", "DisplayMode", "window", 0},
      {"RibbonGalleryControl", "DisplayMode", "nope", 1},
      {"RibbonSeparator", "SeparatorStyle", "x", 1},
      {"RibbonDataBoundDropDown", "ListStyle", "icontext", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.attribute) + "=" + c.word);
    // Drops the panel of the previous case, so that panel(), which looks at index 0, finds the one
    // read next. On the first pass there is nothing to remove yet.
    ribbon()->getPanelSourceCollection()->removePanelSourceAt(0);
    readRibbon(
        row(std::string("<") + c.element + " UID=\"I\" " + c.attribute + "=\"" + c.word + "\"/>"));
    CKvRibbonItem* item = first<CKvRibbonItem>();
    // No case expects -1, so an attribute added to the table without a branch below fails instead
    // of passing unnoticed.
    int32_t value = -1;
    // The attribute name decides the cast, which works because each attribute in the table goes
    // with one element only.
    std::string attr = c.attribute;
    if (attr == "ButtonStyle") value = static_cast<CKvRibbonButton*>(item)->getButtonStyle();
    if (attr == "Behavior") value = static_cast<CKvRibbonSplitButton*>(item)->getBehavior();
    if (attr == "DisplayMode")
      value = static_cast<CKvRibbonGalleryControl*>(item)->getDisplayMode();
    if (attr == "SeparatorStyle")
      value = static_cast<CKvRibbonSeparator*>(item)->getSeparatorStyle();
    if (attr == "ListStyle") value = static_cast<CKvRibbonDataBoundDropDown*>(item)->getListStyle();
    EXPECT_EQ(value, c.expected);
  }
}

// Widths that fail validation stay unset at -1 and are left out when written. For the control, 400
// is kept as the minimum and 300 is refused as a maximum because it lies below it. For the
// gallery, 0 is out of range and "abc" is no number.
TEST_F(RibbonXml, ControlWidthsAreValidatedAndWrittenOnlyWhenSet) {
  readRibbon(row(
      "<RibbonControl UID=\"C\" MinWidth=\"400\" MaxWidth=\"300\" SmallImage=\"\"/>"
      "<RibbonGalleryControl UID=\"G\" MaxWidth=\"0\" MinWidth=\"abc\" DisplayMode=\"WINDOW\"/>"));
  auto* control = first<CKvRibbonControl>();
  EXPECT_EQ(control->getMinWidth(), 400);
  EXPECT_EQ(control->getMaxWidth(), -1);
  pugi::xml_node node = written().child("RibbonRow").child("RibbonControl");
  EXPECT_STREQ(node.attribute("MinWidth").value(), "400");
  EXPECT_FALSE(node.attribute("MaxWidth"));
  // An attribute that is present but empty in the source is not written back.
  EXPECT_FALSE(node.attribute("SmallImage"));
  pugi::xml_node gallery = node.next_sibling("RibbonGalleryControl");
  EXPECT_FALSE(gallery.attribute("MinWidth"));
  EXPECT_FALSE(gallery.attribute("MaxWidth"));
  // The word is written in its own spelling, not as it was read: "WINDOW" comes back as "Window".
  EXPECT_STREQ(gallery.attribute("DisplayMode").value(), "Window");
}

// Flags are true only for the word, in any case: "TRUE" gives 1, but "1" gives 0. A ModifiedRev
// without a MinorVersion reads as 0 for it.
TEST_F(RibbonXml, FlagsAndRevision) {
  readRibbon(
      row("<RibbonRowPanel UID=\"RP\" TopJustify=\"TRUE\"/>"
          "<RibbonSplitButton UID=\"S\" Grouping=\"1\"><ModifiedRev "
          "MajorVersion=\"3\"/></RibbonSplitButton>"));
  EXPECT_EQ(first<CKvRibbonRowPanel>()->getTopJustify(), 1);
  auto* split = static_cast<CKvRibbonSplitButton*>(
      static_cast<CKvRibbonRow*>(panel()->getItemAt(0))->getItemAt(1));
  EXPECT_EQ(split->getGrouping(), 0);
  EXPECT_EQ(split->getMajorVersion(), 3);
  EXPECT_EQ(split->getMinorVersion(), 0);
  pugi::xml_node rowNode = written().child("RibbonRow");
  // The two flags are spelled differently when written: TopJustify with a capital letter, Grouping
  // in lower case. The comparison is exact, so a common spelling for both would fail here.
  EXPECT_STREQ(rowNode.child("RibbonRowPanel").attribute("TopJustify").value(), "True");
  EXPECT_FALSE(rowNode.child("RibbonRowPanel").attribute("Id"));
  EXPECT_STREQ(rowNode.child("RibbonSplitButton").attribute("Grouping").value(), "false");
  EXPECT_FALSE(rowNode.attribute("Id"));
  EXPECT_FALSE(rowNode.attribute("Text"));
}

// The ID decides whether the command is written at all. S1 has a type but no ID and loses both
// attributes; S2 has an ID and keeps both.
TEST_F(RibbonXml, SplitButtonCommandIsWrittenOnlyWithAnId) {
  readRibbon(row(
      "<RibbonSplitButton UID=\"S1\" CommandType=\"RibbonCommand\"/><RibbonSplitButton UID=\"S2\" "
      "CommandID=\"ARC\"/>"));
  auto* second = static_cast<CKvRibbonSplitButton*>(
      static_cast<CKvRibbonRow*>(panel()->getItemAt(0))->getItemAt(1));
  // The number 7 has no word in the vocabulary. The writer still puts the attribute there, with an
  // empty value.
  second->getCommand()->setCommandType(7);
  pugi::xml_node s1 = written().child("RibbonRow").child("RibbonSplitButton");
  EXPECT_FALSE(s1.attribute("CommandID"));
  EXPECT_FALSE(s1.attribute("CommandType"));
  pugi::xml_node s2 = s1.next_sibling();
  EXPECT_STREQ(s2.attribute("CommandID").value(), "ARC");
  // pugixml gives an empty value for a missing attribute as well, so its presence has to be
  // checked before the value is compared.
  ASSERT_TRUE(s2.attribute("CommandType"));
  EXPECT_STREQ(s2.attribute("CommandType").value(), "");
}

// Which children each container takes.
TEST_F(RibbonXml, ContainersTakeTheirOwnChildren) {
  readRibbon("<RibbonButton UID=\"direct\"/>" +
             row("<RibbonToggleButton UID=\"T\"/><Error UID=\"E\"/><Unknown/><RibbonRow "
                 "UID=\"inner\"><RibbonButton/></RibbonRow>"
                 "<RibbonSplitButton UID=\"S\"><RibbonToggleButton/><RibbonCommandButton "
                 "UID=\"C\"/><RibbonSeparator/>"
                 "</RibbonSplitButton><RibbonRowPanel UID=\"RP\"><RibbonButton/><RibbonRow "
                 "UID=\"RR\"/></RibbonRowPanel>") +
             "<RibbonPanelBreak UID=\"B\" Id=\"Br\"/>");
  ASSERT_EQ(panel()->getItemCount(), 2);  // the direct button is ignored
  auto* r = static_cast<CKvRibbonRow*>(panel()->getItemAt(0));
  // Six elements stand in the row and four become items: the toggle button, the inner row, the
  // split button and the row panel. Error and Unknown are passed over.
  ASSERT_EQ(r->getItemCount(), 4);
  EXPECT_EQ(r->getItemAt(0)->getType(), RibbonItemType::ToggleButton);
  EXPECT_EQ(r->getItemAt(1)->getType(), RibbonItemType::Row);
  EXPECT_EQ(u8(r->getItemAt(1)->getUID()), "");  // a row inside a row is not read
  // The inner row keeps its place in the list, but its UID and its button are lost.
  EXPECT_EQ(static_cast<CKvRibbonRow*>(r->getItemAt(1))->getItemCount(), 0);
  auto* split = static_cast<CKvRibbonSplitButton*>(r->getItemAt(2));
  // A split button takes the command button and the separator, but not the toggle button.
  ASSERT_EQ(split->getItemCount(), 2);
  EXPECT_EQ(split->getItemAt(0)->getType(), RibbonItemType::CommandButton);
  auto* rowPanel = static_cast<CKvRibbonRowPanel*>(r->getItemAt(3));
  // A row panel takes rows only, so the button standing before "RR" is skipped.
  ASSERT_EQ(rowPanel->getItemCount(), 1);
  EXPECT_EQ(u8(rowPanel->getItemAt(0)->getUID()), "RR");
  EXPECT_EQ(u8(panel()->getItemAt(1)->getId()), "Br");
}

// Setting a tooltip title to empty text clears its UID, so a reader that uses the setters must set
// the UID after the text. The missing xlate attribute reads as 0 and is written out as "false".
TEST_F(RibbonXml, TooltipUidSurvivesAnEmptyText) {
  readRibbon(
      row("<RibbonCommandButton UID=\"C\"><TooltipTitle UID=\"XLS_1\"/></RibbonCommandButton>"));
  auto* button = first<CKvRibbonCommandButton>();
  EXPECT_EQ(u8(button->getTooltipTitle()), "");
  EXPECT_EQ(button->getTooltipTitleXlate(), 0);
  EXPECT_EQ(u8(button->getTooltipTitleUID()), "XLS_1");
  pugi::xml_node tip =
      written().child("RibbonRow").child("RibbonCommandButton").child("TooltipTitle");
  EXPECT_STREQ(tip.attribute("xlate").value(), "false");
  EXPECT_STREQ(tip.attribute("UID").value(), "XLS_1");
}

TEST_F(RibbonXml, PanelSourcesAliasesAndLauncher) {
  fs::path path = write("r.xml", R"(<RibbonRoot>
    <RibbonPanelSourceCollection>
      <RibbonPanelSource Text="no uid"/>
      <RibbonPanelSource UID="Twin"><Alias> A </Alias><Alias>a</Alias><Alias></Alias>
        <DialogBoxLauncher UID="L" KeyTip="K" CommandType="bogus"/></RibbonPanelSource>
      <RibbonPanelSource UID="twin" HiddenInEditor="TRUE"/>
    </RibbonPanelSourceCollection>
    <RibbonTabSourceCollection><RibbonTabSource UID="T1" DefaultDisplay="donotaddtoworkspace"/></RibbonTabSourceCollection>
    <RibbonTabSourceCollection><RibbonTabSource UID="T2" DefaultDisplay="Sometimes"/><RibbonTabSource Text="no uid"/></RibbonTabSourceCollection>
  </RibbonRoot>)");
  cuikit::LoadedDocument doc(pd(path).constPtr());
  cuikit::readRibbonRoot(doc.root(), ribbon());
  CKvRibbonPanelSourceCollection* panels = ribbon()->getPanelSourceCollection();
  // The source without a UID is skipped. "Twin" and "twin" are both kept although they differ only
  // in case, and the search returns the first of them.
  ASSERT_EQ(panels->getPanelSourceCount(), 2);
  EXPECT_EQ(panels->findPanelSourceByUID(u"TWIN"), panels->getPanelSourceAt(0));
  CKvRibbonPanelSource* twin = panels->getPanelSourceAt(0);
  // " A " is trimmed to "A", "a" then counts as a duplicate, and the empty alias is dropped.
  ASSERT_EQ(twin->getAliasCount(), 1);
  EXPECT_EQ(u8(twin->getAliasAt(0)), "A");
  EXPECT_EQ(twin->getDialogBoxLauncher()->getCommandType(), RibbonCommandType::Macro);
  EXPECT_EQ(panels->getPanelSourceAt(1)->getHiddenInEditor(), 1);
  CKvRibbonTabSourceCollection* tabs = ribbon()->getTabSourceCollection();
  ASSERT_EQ(tabs->getTabSourceCount(), 2);  // both collections count
  // "donotaddtoworkspace" is matched ignoring case and gives 0; "Sometimes" is unknown and falls
  // back to 1.
  EXPECT_EQ(tabs->getTabSourceAt(0)->getDefaultDisplay(), 0);
  EXPECT_EQ(tabs->getTabSourceAt(1)->getDefaultDisplay(), 1);
  // A launcher without a command is not written, whatever else it holds.
  EXPECT_FALSE(written().child("DialogBoxLauncher"));
}

// Semicolon, comma, space and tab character all separate tab names, and repeats are dropped
// ignoring case: "T1, T2" followed by a tab and "t1" leaves T1 and T2. An entry without a rule is
// ignored.
TEST_F(RibbonXml, SelectorTabsSplitAtEverySeparator) {
  readRibbon("", R"(<RibbonTabSelectors>
      <RibbonTabSelector Rule="AcTableCellSelected" UID="S" Tabs="T1;T2"/>
      <RibbonTabSelector Rule="AcLineSelected" Tabs="T1, T2	t1"/>
      <RibbonTabSelector UID="no rule" Tabs="T9"/>
      <RibbonTabSelector Rule="Company" />
    </RibbonTabSelectors>)");
  CKvRibbonTabSelectorCollection* c = ribbon()->getTabSelectorCollection();
  CKvRibbonTabSelector* cell = c->findTabSelectorByRule(u"AcTableCellSelected");
  EXPECT_EQ(u8(cell->getDisplayText()), "");
  EXPECT_EQ(cell->getTabCount(), 2);
  CKvRibbonTabSelector* line = c->findTabSelectorByRule(u"AcLineSelected");
  ASSERT_EQ(line->getTabCount(), 2);
  EXPECT_EQ(u8(line->getTabAt(1)), "T2");
  // The file names only three rules, so the collection holds selectors that no file has to
  // mention.
  EXPECT_EQ(c->getTabSelectorCount(), 77);
  // written() returns a panel source; its parent is the collection and the next one up is
  // RibbonRoot, where the selectors stand.
  pugi::xml_node list = written().parent().parent().child("RibbonTabSelectors");
  std::vector<std::string> rules;
  for (pugi::xml_node sel : list.children()) rules.push_back(sel.attribute("Rule").value());
  // Only selectors that have tabs are written, so "Company" is missing. Their order is the
  // collection's and not the file's, where AcTableCellSelected came first.
  EXPECT_EQ(rules, (std::vector<std::string>{"AcLineSelected", "AcTableCellSelected"}));
  // The first element is now AcLineSelected, whose mixed separators have become a single
  // semicolon.
  EXPECT_STREQ(list.first_child().attribute("Tabs").value(), "T1;T2");
  EXPECT_FALSE(list.first_child().attribute("DisplayText"));
}

TEST_F(RibbonXml, QuickAccessToolbarChildrenAndLayout) {
  fs::path path = write("q.xml", R"(<QuickAccessToolbarRoot>
      <QuickAccessToolbar Text="no uid"/>
      <QuickAccessToolbar UID="Q"><Description UID="D">Desc</Description>
        <QuickAccessToolbarStandardItem UID="S" Id="Save"/><RibbonSeparator/><Error/><Bogus/>
        <RibbonSplitButton UID="SB"/><Alias>Quick</Alias></QuickAccessToolbar>
    </QuickAccessToolbarRoot>)");
  cuikit::LoadedDocument doc(pd(path).constPtr());
  CKvQuickAccessToolbarRoot* root = s->getMenuGroup()->getQuickAccessToolbarRoot();
  // Called directly because readRibbon wraps its input in a RibbonRoot, while this part has a root
  // element of its own.
  cuikit::readQuickAccessToolbarRoot(doc.root(), root);
  ASSERT_EQ(root->getQuickAccessToolbarCount(), 1);
  CKvQuickAccessToolbar* q = root->findQuickAccessToolbarByUID(u"q");
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(root->findQuickAccessToolbarByUID(u""), nullptr);
  // Only the standard item, the separator and the split button count as items. Description and
  // Alias go to the toolbar itself.
  ASSERT_EQ(q->getItemCount(), 3);
  EXPECT_EQ(q->getItemAt(0)->getType(), 11);
  EXPECT_EQ(u8(q->getItemAt(0)->getId()), "Save");
  EXPECT_EQ(q->getItemAt(1)->getType(), 3);
  EXPECT_EQ(q->getItemAt(2)->getType(), 5);

  ASSERT_EQ(cuikit::writeQuickAccessToolbarPart(pd(file("q.cui")), s.get(), nullptr),
            cuikit::PartResult::Written);
  pugi::xml_document out;
  ASSERT_TRUE(out.load_file(file("q.cui").c_str()));
  // Names are gathered in document order, so the comparison checks the layout as well as the
  // presence of each child. ModifiedRev is written although the source has none.
  std::vector<std::string> children;
  for (pugi::xml_node child :
       out.child("QuickAccessToolbarRoot").child("QuickAccessToolbar").children())
    children.push_back(child.name());
  // Elements that are no item are not read as items; the toolbar keeps them, written last.
  EXPECT_EQ(children, (std::vector<std::string>{"ModifiedRev", "Alias", "Description",
                                                "QuickAccessToolbarStandardItem", "RibbonSeparator",
                                                "RibbonSplitButton", "Error", "Bogus"}));
}

// Row panels nested without end in a small file are read to a fixed depth, not until the
// stack runs out; the levels within it are read in full.
TEST_F(RibbonXml, DeeplyNestedRowPanelsAreCut) {
  // Each level is a pair, a row panel with a row inside it, so the file nests twice this many
  // elements.
  const int levels = 100000;
  std::string body;
  for (int i = 0; i < levels; ++i) body += "<RibbonRowPanel UID=\"RP\"><RibbonRow UID=\"R\">";
  for (int i = 0; i < levels; ++i) body += "</RibbonRow></RibbonRowPanel>";
  readRibbon(row(body));
  int depth = 0;
  auto* r = static_cast<CKvRibbonRow*>(panel()->getItemAt(0));
  // Walks down one pair at a time and stops at the first row that does not hold exactly one item,
  // which is where reading was cut.
  while (r->getItemCount() == 1) {
    auto* rowPanel = static_cast<CKvRibbonRowPanel*>(r->getItemAt(0));
    ASSERT_EQ(rowPanel->getType(), RibbonItemType::RowPanel);
    EXPECT_EQ(u8(rowPanel->getUID()), "RP");
    // ASSERT ends the test here, because the next line would otherwise work on a null item.
    ASSERT_EQ(rowPanel->getItemCount(), 1);
    r = static_cast<CKvRibbonRow*>(rowPanel->getItemAt(0));
    EXPECT_EQ(u8(r->getUID()), "R");
    ++depth;
  }
  // The row at the cut exists but is empty; any other count would also have ended the loop.
  EXPECT_EQ(r->getItemCount(), 0);
  // The depth counts pairs below the outer row, so 64 row panels were read out of 100000.
  EXPECT_EQ(depth, 64);
  // The cut tree must still be writable; the check looks at the outermost row panel only.
  EXPECT_EQ(written().child("RibbonRow").child("RibbonRowPanel").attribute("UID").as_string(),
            std::string("RP"));
}
