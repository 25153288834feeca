/*
 * Checks how the XML of a ToolbarRoot part becomes toolbars and how toolbars are written back. The
 * reading tests load a fragment into the fixture's section and check defaults and the class chosen
 * for each item. The writing tests build toolbars through the interface, write the part and parse
 * it again; the writer also fills a list with the image names of flyouts, for its caller to use. A
 * last round trip compares the library's root with a host's.
 */
#include "HostMenus.h"
#include "MenuFormatFixture.h"
#include "menus/Toolbar.h"
#include "menus/ToolbarFormat.h"
#include "section/MenuGroup.h"

using namespace cuikit;
using namespace cuikit::test;

namespace {

class ToolbarFormatTest : public MenuFormatTest {
 protected:
  CKvToolbarRoot* root() { return section->getMenuGroup()->getToolbarRoot(); }
};

TEST_F(ToolbarFormatTest, ToolbarAttributesKeepDefaultsWhenAbsentOrUnknown) {
  loadMenuRoot(R"(<ToolbarRoot>
    <Toolbar ToolbarOrient="floating" />
    <Toolbar UID="A" ToolbarOrient="TOP" ToolbarVisible="Show" xval="250" />
    <Toolbar UID="B" ToolbarOrient="ignore" ToolbarVisible="yes" yval="x" rows="4" />
    <Toolbar UID="C" ToolbarOrient="Right" ToolbarVisible="hide" />
  </ToolbarRoot>)");
  // Each row mixes values from the file with defaults. A gives only xval, so y stays 100 and rows
  // 1; B gives rows and a bad yval, so x stays 100.
  struct {
    const char* uid;
    int32_t orient, visible, x, y, rows;
  } const expected[] = {
      {"A", 2, 1, 250, 100, 1},
      {"B", 1, 0, 100, 0, 4},
      {"C", 5, 0, 100, 100, 1},
  };
  // Four elements give three toolbars, because the first has no UID and is skipped.
  ASSERT_EQ(root()->getToolbarCount(), 3);
  for (int32_t i = 0; i < 3; ++i) {
    CKvToolbar* t = root()->getToolbarAt(i);
    const auto& e = expected[i];
    EXPECT_EQ(u8(t->getUID()), e.uid);
    EXPECT_EQ(t->getToolbarOrient(), e.orient) << e.uid;
    // Only "show", in any case, makes a toolbar visible; "yes" reads as 0 just like "hide".
    EXPECT_EQ(t->isVisible(), e.visible) << e.uid;
    EXPECT_EQ(t->getXVal(), e.x) << e.uid;
    // An attribute without digits is not the same as an absent one: yval="x" in B reads as 0,
    // while A and C keep the default 100.
    EXPECT_EQ(t->getYVal(), e.y) << e.uid;
    EXPECT_EQ(t->getRows(), e.rows) << e.uid;
  }
}

TEST_F(ToolbarFormatTest, ItemsAreReadByKind) {
  loadMenuRoot(R"(<ToolbarRoot><Toolbar UID="T">
    <ToolbarButton IsSeparator="True" UID="S"><Name UID="N">dropped</Name>
      <ModifiedRev UserVersion="2" /></ToolbarButton>
    <ToolbarButton UID="B"><Name xlate="true">Line</Name>
      <MenuItem><MacroRef MenuMacroID="MM_LINE" /></MenuItem></ToolbarButton>
    <ToolbarControl Control="LayerControl"><ModifiedRev MajorVersion="3" /></ToolbarControl>
    <ToolbarFlyout UseOwnIcon="TRUE" pTargetAlias="TB_X" UID="F">
      <FlyoutName UID="XLS_F">More</FlyoutName>
      <Description xlate="false" UID="D">Opens</Description>
      <SmallImage />
      <LargeImage Name="big.png" />
    </ToolbarFlyout>
    <Unknown />
  </Toolbar></ToolbarRoot>)");
  ASSERT_EQ(root()->getToolbarCount(), 1);
  CKvToolbar* toolbar = root()->getToolbarAt(0);
  ASSERT_EQ(toolbar->getItemCount(), 4);

  // Buttons and separators share the ToolbarButton element, and IsSeparator picks the class, in
  // any case. The separator keeps its UID and revision, but the Name inside it is dropped.
  auto* separator = dynamic_cast<CKvToolbarSeperator*>(toolbar->getItemAt(0));
  ASSERT_NE(separator, nullptr);
  EXPECT_EQ(u8(separator->getUID()), "S");
  EXPECT_EQ(separator->getUserVersion(), 2);

  auto* button = dynamic_cast<CKvToolbarButton*>(toolbar->getItemAt(1));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(u8(button->getName()), "Line");
  EXPECT_EQ(button->getNameXlate(), 1);
  EXPECT_EQ(u8(button->getMenuMacroID()), "MM_LINE");

  auto* control = dynamic_cast<CKvToolbarControl*>(toolbar->getItemAt(2));
  ASSERT_NE(control, nullptr);
  // Unlike a toolbar, a control without a UID is still read, with its UID left empty.
  EXPECT_EQ(u8(control->getUID()), "");
  EXPECT_EQ(u8(control->getControl()), "LayerControl");
  EXPECT_EQ(control->getMajorVersion(), 3);

  auto* flyout = dynamic_cast<CKvToolbarFlyout*>(toolbar->getItemAt(3));
  ASSERT_NE(flyout, nullptr);
  EXPECT_EQ(flyout->getUseOwnIcon(), 1);
  EXPECT_EQ(u8(flyout->getTargetAlias()), "TB_X");
  EXPECT_EQ(u8(flyout->getFlyoutName()), "More");
  // An absent xlate reads as 0, as the explicit "false" of the description does.
  EXPECT_EQ(flyout->getFlyoutNameXlate(), 0);
  EXPECT_EQ(u8(flyout->getFlyoutNameUID()), "XLS_F");
  EXPECT_EQ(u8(flyout->getDescription()), "Opens");
  EXPECT_EQ(flyout->getDescriptionXlate(), 0);
  EXPECT_EQ(u8(flyout->getDescriptionUID()), "D");
  EXPECT_EQ(u8(flyout->getSmallImage()), "");
  EXPECT_EQ(u8(flyout->getLargeImage()), "big.png");
}

TEST_F(ToolbarFormatTest, WriterShapesToolbarsAndHandsOverFlyoutImages) {
  CKvToolbar* toolbar = root()->createToolbarAt(-1, u"T");
  // Neither 0 here nor 9 on the second toolbar has a word, so both are written as an empty
  // attribute.
  toolbar->setToolbarOrient(0);
  toolbar->setVisible(1);
  toolbar->setRows(3);
  toolbar->setName(u"Draw");
  toolbar->setDescription(u"Tools");
  auto* button = static_cast<CKvToolbarButton*>(toolbar->createItemAt(-1, ToolbarItemType::Button));
  button->setExtraText1(u"never written");
  toolbar->createItemAt(-1, ToolbarItemType::Separator);
  auto* flyout = static_cast<CKvToolbarFlyout*>(toolbar->createItemAt(-1, ToolbarItemType::Flyout));
  flyout->setSmallImage(u"s16.png");
  flyout->setLargeImage(u"l32.png");
  flyout->setDescription(u"Opens");
  root()->createToolbarAt(-1, u"U")->setToolbarOrient(9);

  fs::path path = file("ToolbarRoot.cui");
  ImageList images;
  ASSERT_EQ(writeToolbarRoot(pd(path), root(), &images), PartResult::Written);
  // The names arrive in the order small, then large. The button and the separator add none.
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(u8(images[0]), "s16.png");
  EXPECT_EQ(u8(images[1]), "l32.png");

  pugi::xml_node part = parsePart(path);
  pugi::xml_node t = part.child("Toolbar");
  // pugixml also answers "" for a missing attribute, so the value check below proves something
  // only once the attribute is known to exist.
  ASSERT_TRUE(t.attribute("ToolbarOrient"));
  EXPECT_STREQ(t.attribute("ToolbarOrient").value(), "");
  EXPECT_STREQ(t.attribute("ToolbarVisible").value(), "show");
  EXPECT_STREQ(t.attribute("rows").value(), "3");
  EXPECT_STREQ(t.child("Description").next_sibling().name(), "Name");
  pugi::xml_node b = t.child("ToolbarButton");
  EXPECT_STREQ(b.attribute("IsSeparator").value(), "false");
  EXPECT_FALSE(b.child("Name"));
  EXPECT_TRUE(b.child("MenuItem").child("MacroRef").attribute("MenuMacroID"));
  // Searches the raw text of the file, so the extra text would be found in whichever element or
  // attribute it was written.
  EXPECT_EQ(std::string(readFile(path)).find("never written"), std::string::npos);
  EXPECT_STREQ(b.next_sibling("ToolbarButton").attribute("IsSeparator").value(), "true");
  pugi::xml_node f = t.child("ToolbarFlyout");
  EXPECT_STREQ(f.child("Description").text().get(), "Opens");
  EXPECT_FALSE(f.child("FlyoutName"));
  EXPECT_STREQ(f.child("SmallImage").attribute("Name").value(), "s16.png");
  EXPECT_STREQ(t.next_sibling("Toolbar").attribute("ToolbarOrient").value(), "");
}

// A host's own toolbars, buttons and separators are read and written through the interface,
// and end as ours.
TEST_F(ToolbarFormatTest, HostToolbarsAreReadAndWrittenAsOurs) {
  const std::string xml = R"(<ToolbarRoot><Toolbar UID="TB_Draw" ToolbarVisible="show">
    <Alias>TB_DRAW</Alias><Name UID="XLS_T">Draw</Name>
    <ToolbarButton UID="B1" MenuMacroID="MM_A"><Name UID="XLS_B1" xlate="true">Line</Name>
      <MenuItem><MacroRef MenuMacroID="MM_LINE" /></MenuItem><ModifiedRev MinorVersion="2" />
    </ToolbarButton>
    <ToolbarButton IsSeparator="true" UID="S1"><ModifiedRev UserVersion="4" /></ToolbarButton>
    <ToolbarButton UID="B2"><Name>Arc</Name></ToolbarButton>
    <ToolbarControl Control="LayerControl" UID="C1" />
  </Toolbar></ToolbarRoot>)";
  HostToolbarRoot host;
  // On failure readAndWriteEach answers an empty list, hence the size check before the parts are
  // compared. The writer accepts null for the image list when the caller wants no names.
  const std::vector<std::string> parts = readAndWriteEach<CKvToolbarRoot>(
      xml, {root(), &host}, readToolbarRoot,
      [](const PdString& path, CKvToolbarRoot* r) { return writeToolbarRoot(path, r, nullptr); });
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[1], parts[0]);
  ASSERT_EQ(host.getToolbarCount(), 1);
  CKvToolbar* toolbar = host.getToolbarAt(0);
  ASSERT_EQ(toolbar->getItemCount(), 4);
  auto* line = dynamic_cast<CKvToolbarButton*>(toolbar->getItemAt(0));
  ASSERT_NE(line, nullptr);
  // Shows that the button is the host's own class, so its fields were set and read through the
  // interface alone.
  ASSERT_EQ(dynamic_cast<CToolbarButtonImpl*>(line), nullptr);
  EXPECT_EQ(u8(line->getUID()), "B1");
  EXPECT_EQ(u8(line->getNameUID()), "XLS_B1");
  EXPECT_EQ(u8(line->getMenuMacroID()), "MM_LINE");
  EXPECT_EQ(u8(toolbar->getItemAt(1)->getUID()), "S1");
}

TEST_F(ToolbarFormatTest, EmptyRootWritesNothing) {
  fs::path path = file("ToolbarRoot.cui");
  EXPECT_EQ(writeToolbarRoot(pd(path), root(), nullptr), PartResult::Nothing);
  EXPECT_FALSE(fs::exists(path));
  // With a toolbar in the root the writer has something to write, so the missing folder now gives
  // Failed instead of Nothing.
  root()->createToolbarAt(-1, u"T");
  EXPECT_EQ(writeToolbarRoot(pd(file("no/such/ToolbarRoot.cui")), root(), nullptr),
            PartResult::Failed);
}

}  // namespace
