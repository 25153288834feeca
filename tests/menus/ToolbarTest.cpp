/*
 * Exercises the toolbar model through a menu group's toolbar root: default values, item creation
 * by type number, aliases, copying, and which edits raise the modified flag. Each test makes its
 * toolbar with freshToolbar, edits it, and reads the result back through getters. The flag checks
 * depend on order: the section is cleared just before the edit to be observed, and
 * root()->isModified() is read just after it.
 */
#include "menus/PopMenu.h"
#include "menus/Toolbar.h"
#include "menus/ToolbarImpl.h"
#include "section/MenuGroup.h"
#include "support/TestHost.h"

using namespace cuikit::test;

namespace {

class ToolbarTest : public HostTest {
 protected:
  CKvToolbarRoot* root() { return section->getMenuGroup()->getToolbarRoot(); }
  // Clears the section's flags after the creation, so that a later isModified() check reports the
  // test's own edits and not this set-up.
  CKvToolbar* freshToolbar(const char16_t* uid = u"ID_Tb") {
    CKvToolbar* toolbar = root()->createToolbarAt(-1, uid);
    section->setModified(false);
    return toolbar;
  }
  SectionPtr section;
};

// The flags for translation start at 1 and visibility at 0, so a new toolbar stays hidden until
// setVisible is called. The owner comes from the root that creates the toolbar.
TEST_F(ToolbarTest, NewToolbarHasItsDefaults) {
  CKvToolbar* toolbar = freshToolbar();
  EXPECT_EQ(u8(toolbar->getUID()), "ID_Tb");
  EXPECT_EQ(toolbar->getReserved(), 0);
  EXPECT_EQ(toolbar->getToolbarOrient(), 1);
  EXPECT_EQ(toolbar->isVisible(), 0);
  EXPECT_EQ(toolbar->getXVal(), 100);
  EXPECT_EQ(toolbar->getYVal(), 100);
  EXPECT_EQ(toolbar->getRows(), 1);
  EXPECT_EQ(toolbar->getNameXlate(), 1);
  EXPECT_EQ(toolbar->getDescriptionXlate(), 1);
  EXPECT_EQ(toolbar->getOwner(), section.get());
}

// Types 0 to 3 each have a class. Any other number tried here, 7 above the range and -4 below it,
// still yields an item, of type 1, so callers get a separator rather than null.
TEST_F(ToolbarTest, CreateItemMakesTheKindOfItsTypeAndSeparatorsOtherwise) {
  CKvToolbar* toolbar = freshToolbar();
  struct {
    int32_t type;
    int32_t itemType;
  } const cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {7, 1}, {-4, 1}};
  for (const auto& c : cases) {
    // Index -1 appends: the check on the last position below finds the new item there.
    CKvToolbarItemBase* item = toolbar->createItemAt(-1, c.type);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getItemType(), c.itemType) << c.type;
    EXPECT_EQ(toolbar->getItemAt(toolbar->getItemCount() - 1), item) << c.type;
    EXPECT_EQ(item->getOwner(), section.get());
  }
  // The first four cases were appended in order, so index 0 to 3 holds type 0 to 3. The dynamic
  // casts check the class itself, which the reported type number alone would not prove.
  EXPECT_NE(dynamic_cast<CKvToolbarButton*>(toolbar->getItemAt(0)), nullptr);
  EXPECT_NE(dynamic_cast<CKvToolbarSeperator*>(toolbar->getItemAt(1)), nullptr);
  EXPECT_NE(dynamic_cast<CKvToolbarControl*>(toolbar->getItemAt(2)), nullptr);
  EXPECT_NE(dynamic_cast<CKvToolbarFlyout*>(toolbar->getItemAt(3)), nullptr);
  // Reading is stricter than creating: -1 means "at the end" for createItemAt, but getItemAt
  // answers null for it, as it does for an index equal to the count.
  EXPECT_EQ(toolbar->getItemAt(toolbar->getItemCount()), nullptr);
  EXPECT_EQ(toolbar->getItemAt(-1), nullptr);
  EXPECT_TRUE(root()->isModified());
  auto* button = static_cast<CKvToolbarButton*>(toolbar->getItemAt(0));
  EXPECT_EQ(button->getNameXlate(), 1);
  auto* flyout = static_cast<CKvToolbarFlyout*>(toolbar->getItemAt(3));
  EXPECT_EQ(flyout->getUseOwnIcon(), 0);
  EXPECT_EQ(flyout->getFlyoutNameXlate(), 1);
  EXPECT_EQ(flyout->getDescriptionXlate(), 1);
}

// setTargetAlias stores its value without raising the flag, unlike setUseOwnIcon. Code that
// changes only the alias cannot rely on isModified() to notice it.
TEST_F(ToolbarTest, FlyoutTargetAliasMarksNothingOtherSettersMark) {
  CKvToolbar* toolbar = freshToolbar();
  auto* flyout = static_cast<CKvToolbarFlyout*>(toolbar->createItemAt(-1, ToolbarItemType::Flyout));
  // Creating the flyout raised the flag, so it is cleared again before the alias is set.
  section->setModified(false);
  flyout->setTargetAlias(u"TB_MODIFY");
  EXPECT_EQ(u8(flyout->getTargetAlias()), "TB_MODIFY");
  EXPECT_FALSE(root()->isModified());
  flyout->setUseOwnIcon(1);
  EXPECT_TRUE(root()->isModified());

  // The flags are kept per part of the menu group: a toolbar edit marks the toolbar root and
  // leaves the pop menu root clear.
  section->setModified(false);
  toolbar->setRows(2);
  EXPECT_TRUE(root()->isModified());
  EXPECT_FALSE(section->getMenuGroup()->getPopMenuRoot()->isModified());
}

// Name and description treat their UID differently. Emptying the name keeps the UID, emptying the
// description drops it, so the UID has to be set after the text if an empty description is to have
// one.
TEST_F(ToolbarTest, DescriptionsClearTheirUidWhenEmptied) {
  CKvToolbar* toolbar = freshToolbar();
  toolbar->setNameUID(u"XLS_N");
  toolbar->setDescriptionUID(u"XLS_D");
  toolbar->setName(nullptr);
  toolbar->setDescription(u"");
  EXPECT_EQ(u8(toolbar->getNameUID()), "XLS_N");
  EXPECT_EQ(u8(toolbar->getDescriptionUID()), "");

  // A flyout follows the same rule with its own pair of texts: the flyout name keeps its UID, the
  // description loses it.
  auto* flyout = static_cast<CKvToolbarFlyout*>(toolbar->createItemAt(-1, ToolbarItemType::Flyout));
  flyout->setFlyoutNameUID(u"XLS_F");
  flyout->setDescriptionUID(u"XLS_FD");
  flyout->setFlyoutName(u"");
  flyout->setDescription(u"");
  EXPECT_EQ(u8(flyout->getFlyoutNameUID()), "XLS_F");
  EXPECT_EQ(u8(flyout->getDescriptionUID()), "");
}

// Aliases are trimmed, compared without regard to case, and ignored when empty. Here " Draw " is
// stored as "Draw", "DRAW" is a duplicate, "" is dropped, and "TB_DRAW" goes in front, which
// leaves two.
TEST_F(ToolbarTest, AliasesFollowThePopMenuRules) {
  CKvToolbar* toolbar = freshToolbar();
  toolbar->addAlias(u" Draw ");
  toolbar->addAlias(u"DRAW");
  toolbar->addAlias(u"");
  toolbar->insertAliasAt(u"TB_DRAW", 0);
  ASSERT_EQ(toolbar->getAliasCount(), 2);
  EXPECT_EQ(u8(toolbar->getAliasAt(0)), "TB_DRAW");
  EXPECT_EQ(u8(toolbar->getAliasAt(1)), "Draw");
  EXPECT_EQ(u8(toolbar->getAliasAt(2)), "");
  // Lookups ignore case too, for aliases and UIDs alike. A null alias or an empty UID finds
  // nothing.
  EXPECT_EQ(root()->findToolbarByAlias(u"draw"), toolbar);
  EXPECT_EQ(root()->findToolbarByAlias(u"tb_draw"), toolbar);
  EXPECT_EQ(root()->findToolbarByAlias(u"Modify"), nullptr);
  EXPECT_EQ(root()->findToolbarByAlias(nullptr), nullptr);
  EXPECT_EQ(root()->findToolbarByUID(u"id_tb"), toolbar);
  EXPECT_EQ(root()->findToolbarByUID(u""), nullptr);

  // Removing an alias that is not held and adding one that is held leave the list as it was, so
  // neither may raise the flag.
  section->setModified(false);
  toolbar->removeAlias(u"Nothing");
  toolbar->addAlias(u"draw");
  EXPECT_FALSE(root()->isModified());
  toolbar->removeAliasAt(0);
  EXPECT_TRUE(root()->isModified());
  toolbar->clearAliases();
  EXPECT_EQ(toolbar->getAliasCount(), 0);
}

// copyFrom takes over the UID, name, macro and user version but leaves the target's extra texts
// alone: "dst1" stays, and the second text stays empty although the source has "src2".
TEST_F(ToolbarTest, ButtonCopyKeepsTheTargetsExtraTexts) {
  CKvToolbar* toolbar = freshToolbar();
  auto* src = static_cast<CKvToolbarButton*>(toolbar->createItemAt(-1, ToolbarItemType::Button));
  src->setUID(u"ID_Src");
  src->setName(u"Line");
  src->setNameXlate(0);
  src->setNameUID(u"XLS_LINE");
  src->setMenuMacroID(u"MM_LINE");
  src->setExtraText1(u"src1");
  src->setExtraText2(u"src2");
  src->setUserVersion(5);
  auto* dst = static_cast<CKvToolbarButton*>(toolbar->createItemAt(-1, ToolbarItemType::Button));
  dst->setExtraText1(u"dst1");
  section->setModified(false);
  dst->copyFrom(src);
  EXPECT_TRUE(root()->isModified());
  EXPECT_EQ(u8(dst->getUID()), "ID_Src");
  EXPECT_EQ(u8(dst->getName()), "Line");
  EXPECT_EQ(dst->getNameXlate(), 0);
  EXPECT_EQ(u8(dst->getNameUID()), "XLS_LINE");
  EXPECT_EQ(u8(dst->getMenuMacroID()), "MM_LINE");
  EXPECT_EQ(dst->getUserVersion(), 5);
  EXPECT_EQ(u8(dst->getExtraText1()), "dst1");
  EXPECT_EQ(u8(dst->getExtraText2()), "");
  // An item of another class copies nothing.
  auto* control =
      static_cast<CKvToolbarControl*>(toolbar->createItemAt(-1, ToolbarItemType::Control));
  control->copyFrom(src);
  EXPECT_EQ(u8(control->getUID()), "");
}

TEST_F(ToolbarTest, ToolbarCopyFromIsDeep) {
  CKvToolbar* src = freshToolbar(u"ID_Src");
  src->setToolbarOrient(3);
  src->setVisible(1);
  src->setXVal(5);
  src->setYVal(6);
  src->setRows(2);
  src->setMinorVersion(4);
  src->setName(u"Draw");
  src->setDescription(u"Drawing");
  src->setDescriptionXlate(0);
  src->addAlias(u"Draw");
  src->createItemAt(-1, ToolbarItemType::Separator)->setUID(u"ID_Sep");
  auto* control = static_cast<CKvToolbarControl*>(src->createItemAt(-1, ToolbarItemType::Control));
  control->setControl(u"LayerControl");
  control->setUID(u"ID_Ctl");
  auto* flyout = static_cast<CKvToolbarFlyout*>(src->createItemAt(-1, ToolbarItemType::Flyout));
  flyout->setUseOwnIcon(1);
  flyout->setTargetAlias(u"TB_MODIFY");
  flyout->setFlyoutName(u"Modify");
  flyout->setDescription(u"Opens");
  flyout->setSmallImage(u"m16.png");
  flyout->setLargeImage(u"m32.png");
  flyout->setMajorVersion(8);

  // The target starts with a button and an alias of its own to show that copying replaces: the
  // counts below are one alias and three items, not two and four.
  CKvToolbar* copy = root()->createToolbarAt(-1, u"ID_Copy");
  copy->createItemAt(-1, ToolbarItemType::Button);
  copy->addAlias(u"Old");
  copy->copyFrom(src);
  // The UID is copied along with the rest, so the toolbar no longer answers to "ID_Copy".
  EXPECT_EQ(u8(copy->getUID()), "ID_Src");
  EXPECT_EQ(copy->getToolbarOrient(), 3);
  EXPECT_EQ(copy->isVisible(), 1);
  EXPECT_EQ(copy->getXVal(), 5);
  EXPECT_EQ(copy->getYVal(), 6);
  EXPECT_EQ(copy->getRows(), 2);
  EXPECT_EQ(copy->getMinorVersion(), 4);
  EXPECT_EQ(u8(copy->getName()), "Draw");
  EXPECT_EQ(copy->getDescriptionXlate(), 0);
  ASSERT_EQ(copy->getAliasCount(), 1);
  EXPECT_EQ(u8(copy->getAliasAt(0)), "Draw");
  ASSERT_EQ(copy->getItemCount(), 3);
  EXPECT_EQ(copy->getItemAt(0)->getItemType(), 1);
  EXPECT_EQ(u8(copy->getItemAt(0)->getUID()), "ID_Sep");
  auto* copiedControl = dynamic_cast<CKvToolbarControl*>(copy->getItemAt(1));
  ASSERT_NE(copiedControl, nullptr);
  EXPECT_EQ(u8(copiedControl->getControl()), "LayerControl");
  EXPECT_EQ(u8(copiedControl->getUID()), "ID_Ctl");
  auto* copiedFlyout = dynamic_cast<CKvToolbarFlyout*>(copy->getItemAt(2));
  ASSERT_NE(copiedFlyout, nullptr);
  // A different pointer shows that the copy made its own flyout and does not share the source's.
  EXPECT_NE(copiedFlyout, flyout);
  EXPECT_EQ(copiedFlyout->getUseOwnIcon(), 1);
  EXPECT_EQ(u8(copiedFlyout->getTargetAlias()), "TB_MODIFY");
  EXPECT_EQ(u8(copiedFlyout->getFlyoutName()), "Modify");
  EXPECT_EQ(u8(copiedFlyout->getDescription()), "Opens");
  EXPECT_EQ(u8(copiedFlyout->getSmallImage()), "m16.png");
  EXPECT_EQ(u8(copiedFlyout->getLargeImage()), "m32.png");
  EXPECT_EQ(copiedFlyout->getMajorVersion(), 8);
  EXPECT_EQ(copiedFlyout->getOwner(), section.get());
}

TEST_F(ToolbarTest, RootAndItemEditsMarkOnlyWhenSomethingChanges) {
  CKvToolbar* toolbar = freshToolbar();
  toolbar->createItemAt(-1, ToolbarItemType::Button);
  section->setModified(false);
  // The toolbar holds one item, so index 1 is just past the end. Together with a null item and a
  // toolbar the root already holds, these calls must change nothing and leave the flag clear.
  toolbar->removeItemAt(1);
  toolbar->insertItemAt(nullptr, 0);
  toolbar->insertItemAt(toolbar->getItemAt(0), 0);  // already held: nothing
  root()->removeToolbarAt(1);
  root()->insertToolbarAt(toolbar, 0);
  EXPECT_EQ(toolbar->getItemCount(), 1);
  EXPECT_EQ(root()->getToolbarCount(), 1);
  EXPECT_FALSE(root()->isModified());

  // Built without an owner, this toolbar can be filled without marking any section. The test never
  // deletes it: it hands it to the root and stops using the pointer after removeToolbar.
  auto* loose = new CToolbarImpl(nullptr);
  loose->setName(u"Loose");
  loose->createItemAt(-1, ToolbarItemType::Flyout)->setUID(u"ID_Fly");
  EXPECT_FALSE(root()->isModified());
  root()->insertToolbarAt(loose, 0);
  EXPECT_EQ(root()->getToolbarAt(0), loose);
  EXPECT_TRUE(root()->isModified());
  root()->removeToolbar(loose);
  EXPECT_EQ(root()->getToolbarCount(), 1);
  EXPECT_EQ(root()->getToolbarAt(1), nullptr);
  EXPECT_EQ(root()->getToolbarAt(-2), nullptr);
}

}  // namespace
