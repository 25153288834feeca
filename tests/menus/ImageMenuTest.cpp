/*
 * Tests the image menus of a menu group, from reading XML and writing it back to editing, moving
 * and copying them in memory. Each test works on the root of the fixture's own section, so marks
 * and menus do not carry over to the next. Reader and writer tests pass through small files, while
 * the others call the interface directly. Several tests clear the modified flag first, so that a
 * mark seen later must come from the edit under test.
 */
#include "menus/ImageMenu.h"

#include "menus/ImageMenuFormat.h"
#include "menus/LegacyRoot.h"
#include "roots/ButtonMenu.h"
#include "roots/DoubleClick.h"
#include "roots/QuickProperties.h"
#include "roots/RootsTestSupport.h"
#include "roots/TabletMenu.h"
#include "section/MenuGroup.h"

using namespace cuikit;
using namespace cuikit::test;

namespace {

class ImageMenuTest : public HostTest {
 protected:
  // Goes through the section on each call, so tests need not keep a pointer to the root.
  CKvImageMenuRoot* root() { return section->getMenuGroup()->getImageMenuRoot(); }
  SectionPtr section;
};

TEST_F(ImageMenuTest, ReaderEdgeCases) {
  Fragment doc = parse(
      write("im.cui",
            "<ImageMenuRoot><ImageMenu><Alias> A </Alias><Alias>a</Alias>"
            "<ImageMenuItem UID=\"I1\"><DisplayName UID=\"X\">Door</DisplayName></ImageMenuItem>"
            "<ImageMenuItem SlideLibrary=\"lib\" BlankLine=\"True\"><MenuItem/></ImageMenuItem>"
            "</ImageMenu><Other/></ImageMenuRoot>"));
  ASSERT_TRUE(readImageMenuRoot(doc.root(), root()));
  ASSERT_EQ(root()->getImageMenuCount(), 1);
  CKvImageMenu* menu = root()->getImageMenuAt(0);
  EXPECT_EQ(u8(menu->getUID()), "");
  // " A " is trimmed, and "a" then counts as the same alias because case is ignored. One alias
  // stays, in the spelling that came first.
  EXPECT_EQ(menu->getAliasCount(), 1);
  EXPECT_EQ(u8(menu->getAliasAt(0)), "A");
  CKvImageMenuItem* door = menu->getItemAt(0);
  EXPECT_EQ(u8(door->getSlideLibrary()), "");
  EXPECT_EQ(u8(door->getSlideName()), "");
  EXPECT_EQ(door->getDisplayNameXlate(), 0);  // no "xlate" reads 0
  EXPECT_EQ(u8(door->getDisplayNameUID()), "X");
  EXPECT_FALSE(door->isBlankLine());
  // This item has an empty MenuItem and no name, yet it still counts. "True" with a capital is
  // accepted for BlankLine.
  CKvImageMenuItem* blank = menu->getItemAt(1);
  EXPECT_EQ(u8(blank->getSlideLibrary()), "lib");
  EXPECT_TRUE(blank->isBlankLine());
}

TEST_F(ImageMenuTest, WriterOmitsEmptyTriplesAndKeepsEmptyMacroRefs) {
  // An empty root gives Nothing, not an error.
  EXPECT_EQ(writeImageMenuRoot(pd(file("none.cui")), root()), PartResult::Nothing);
  CKvImageMenu* menu = root()->createImageMenuAt(-1);
  menu->setUID(u"IM");
  menu->setDescription(u"Blocks");
  CKvImageMenuItem* item = menu->createItemAt(-1);
  // An xlate flag alone, without text or UID, must not make the writer put out a DisplayName
  // element.
  item->setDisplayNameXlate(0);
  ASSERT_EQ(writeImageMenuRoot(pd(file("im.cui")), root()), PartResult::Written);
  std::string text = readFile(file("im.cui"));
  EXPECT_EQ(text.find("DialogTitle"), std::string::npos);
  EXPECT_EQ(text.find("DisplayName"), std::string::npos);
  // The description has text but no UID, so the element is written with an empty UID; xlate was
  // never set and comes out as true.
  EXPECT_NE(text.find("<Description xlate=\"true\" UID=\"\">Blocks</Description>"),
            std::string::npos);
  EXPECT_NE(
      text.find("<ImageMenuItem BlankLine=\"false\" SlideLibrary=\"\" SlideName=\"\" UID=\"\">"),
      std::string::npos);
  EXPECT_NE(text.find("<MacroRef MenuMacroID=\"\" />"), std::string::npos);
}

TEST_F(ImageMenuTest, EditsMarkTheImageMenuRootThroughTheLegacyRoot) {
  CKvLegacyRoot* legacy = section->getMenuGroup()->getLegacyRoot();
  EXPECT_EQ(legacy->getImageMenuRoot(), root());
  CKvImageMenu* menu = root()->createImageMenuAt(-1);
  menu->setDialogTitleUID(u"XLS");
  // Creating the menu and setting the UID have already left marks; they are cleared so that the
  // checks below see only the next edit.
  section->setModified(false);
  menu->setDialogTitle(u"");  // keeps its UID
  EXPECT_EQ(u8(menu->getDialogTitleUID()), "XLS");
  EXPECT_TRUE(root()->isModified());
  EXPECT_TRUE(legacy->isModified());
  // The mark climbs from the menu to its root, the legacy root and the section, but does not
  // spread sideways to a sibling root.
  EXPECT_FALSE(legacy->getTabletMenuRoot()->isModified());
  EXPECT_TRUE(section->isModified());
  legacy->setModified(false);
  EXPECT_FALSE(root()->isModified());
  // The menu has no items, so even index 0 is out of range. Calls that change nothing must not
  // leave a mark.
  menu->removeItemAt(0);  // out of range: nothing
  menu->moveItem(0, 1);
  EXPECT_FALSE(root()->isModified());
}

TEST_F(ImageMenuTest, MovesAndCopies) {
  for (const char16_t* uid : {u"P", u"Q", u"R"}) root()->createImageMenuAt(-1)->setUID(uid);
  // The target index is counted before the move: P goes in front of R, which stood at 2, so P Q R
  // becomes Q P R.
  root()->moveImageMenu(0, 2);
  EXPECT_EQ(u8(root()->getImageMenuAt(0)->getUID()), "Q");
  EXPECT_EQ(u8(root()->getImageMenuAt(1)->getUID()), "P");
  root()->moveImageMenu(2, 0);
  EXPECT_EQ(u8(root()->getImageMenuAt(0)->getUID()), "R");
  root()->getImageMenuAt(0)->createItemAt(-1)->setSlideName(u"door");
  // The order is now R Q P, so this removes P by its pointer and leaves R and Q for the copy.
  root()->removeImageMenu(root()->getImageMenuAt(2));
  EXPECT_EQ(root()->getImageMenuCount(), 2);

  SectionPtr other;
  other->getMenuGroup()->copyFrom(section->getMenuGroup());
  CKvImageMenuRoot* copy = other->getMenuGroup()->getImageMenuRoot();
  ASSERT_EQ(copy->getImageMenuCount(), 2);
  EXPECT_EQ(u8(copy->getImageMenuAt(0)->getItemAt(0)->getSlideName()), "door");
  // The copy is deep: its items are new objects and name the target section as owner.
  EXPECT_EQ(copy->getImageMenuAt(0)->getItemAt(0)->getOwner(), other.get());
  EXPECT_NE(copy->getImageMenuAt(0)->getItemAt(0), root()->getImageMenuAt(0)->getItemAt(0));
}

TEST_F(ImageMenuTest, IndexedGettersAnswerNullOutOfRange) {
  EXPECT_EQ(root()->getImageMenuAt(0), nullptr);
  CKvImageMenu* menu = root()->createImageMenuAt(-1);
  menu->createItemAt(-1);
  // Covers below the start, one past the single element, and far out.
  for (int32_t index : {-1, 1, 1000}) {
    EXPECT_EQ(root()->getImageMenuAt(index), nullptr) << index;
    EXPECT_EQ(menu->getItemAt(index), nullptr) << index;
  }
  EXPECT_EQ(root()->getImageMenuAt(0), menu);
  EXPECT_NE(menu->getItemAt(0), nullptr);
}

TEST_F(ImageMenuTest, MenuGroupClearsAndAsksEveryNewRoot) {
  CKvMenuGroup* group = section->getMenuGroup();
  EXPECT_FALSE(group->isModified());
  // The group's name concerns all of its roots, so a rename marks each one.
  group->setName(u"G");
  EXPECT_TRUE(group->getQuickPropertiesRoot()->isModified());
  EXPECT_TRUE(group->getDoubleClickRoot()->isModified());
  EXPECT_TRUE(group->getTabletMenuRoot()->isModified());
  EXPECT_TRUE(group->getDigitizerButtonRoot()->isModified());
  EXPECT_TRUE(group->getImageMenuRoot()->isModified());
  EXPECT_TRUE(group->getMouseButtonRoot()->isModified());
  group->setModified(false);
  // Here the mark goes the other way, from one root up to the group. The flag is cleared before
  // each edit, so each root is shown to report by itself.
  group->getDoubleClickRoot()->createActionAt(-1);
  EXPECT_TRUE(group->isModified());
  group->setModified(false);
  group->getDigitizerButtonRoot()->createGroupAt(-1, u"D");
  EXPECT_TRUE(group->isModified());
}

}  // namespace
