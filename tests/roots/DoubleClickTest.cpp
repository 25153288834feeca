/*
 * Checks the double-click actions held by a section's menu group, both edited by hand and filled
 * by the reader. The tests reach the root through the fixture's section, watch its modified flag,
 * find, move and copy actions, and read a fragment in which attributes are left out.
 */
#include "roots/DoubleClick.h"

#include "roots/DoubleClickFormat.h"
#include "roots/RootsTestSupport.h"
#include "section/MenuGroup.h"

using namespace cuikit;
using namespace cuikit::test;

namespace {

class DoubleClickTest : public HostTest {
 protected:
  CKvDoubleClickRoot* root() { return section->getMenuGroup()->getDoubleClickRoot(); }
  SectionPtr section;
};

TEST_F(DoubleClickTest, EmptyTextsKeepTheirUIDsAndEditsMark) {
  section->getMenuGroup()->setName(u"GROUP");
  CKvDoubleClickAction* action = root()->createActionAt(-1);
  EXPECT_EQ(action->getNameXlate(), 1);
  action->setNameUID(u"XLS_N");
  action->setDescriptionUID(u"XLS_D");
  // Cleared after the UIDs are set, so the mark below comes from the two text setters. Setting a
  // text to empty leaves its UID alone.
  root()->setModified(false);
  action->setName(u"");
  action->setDescription(u"");
  EXPECT_EQ(u8(action->getNameUID()), "XLS_N");
  EXPECT_EQ(u8(action->getDescriptionUID()), "XLS_D");
  EXPECT_TRUE(root()->isModified());
  EXPECT_EQ(u8(action->getMenuGroupName()), "GROUP");
}

TEST_F(DoubleClickTest, RootFindsMovesCopies) {
  for (const char16_t* dxf : {u"INSERT", u"LINE", u"CIRCLE"})
    root()->createActionAt(-1)->setDxfName(dxf);
  // DXF names are found without regard to case.
  EXPECT_EQ(root()->findActionByDxfName(u"insert"), root()->getActionAt(0));
  EXPECT_EQ(root()->findActionByDxfName(nullptr), nullptr);
  EXPECT_EQ(root()->findActionByDxfName(u""), nullptr);
  // A move towards the end lands one before the target: INSERT, LINE, CIRCLE becomes LINE, INSERT,
  // CIRCLE.
  root()->moveAction(0, 2);
  EXPECT_EQ(u8(root()->getActionAt(1)->getDxfName()), "INSERT");
  root()->removeActionAt(5);
  EXPECT_EQ(root()->getActionCount(), 3);
  for (int32_t index : {-1, 3, INT32_MAX}) EXPECT_EQ(root()->getActionAt(index), nullptr) << index;

  SectionPtr other;
  CKvDoubleClickRoot* copy = other->getMenuGroup()->getDoubleClickRoot();
  // This action must give way to the copied ones: the count afterwards is 3, not 4.
  copy->createActionAt(-1);
  copy->copyFrom(root());
  ASSERT_EQ(copy->getActionCount(), 3);
  EXPECT_EQ(copy->getActionAt(1)->getOwner(), other.get());
  EXPECT_EQ(u8(copy->getActionAt(1)->getDxfName()), "INSERT");
}

TEST_F(DoubleClickTest, ReaderEdgeCases) {
  fs::path path =
      write("dc.cui",
            "<DoubleClickRoot><DoubleClickAction UID=\"A\"><MenuItem/></DoubleClickAction>"
            "<DoubleClickAction DxfName=\"LINE\"><MenuItem><MacroRef/></MenuItem>"
            "<Other/></DoubleClickAction><Stray/></DoubleClickRoot>");
  Fragment doc = parse(path);
  ASSERT_TRUE(readDoubleClickRoot(doc.root(), root()));
  // Both actions are kept although the second has no UID, unlike button groups, which are dropped
  // without one. Missing attributes read as empty texts, and the unknown elements are passed over.
  ASSERT_EQ(root()->getActionCount(), 2);
  EXPECT_EQ(u8(root()->getActionAt(0)->getDxfName()), "");
  EXPECT_EQ(u8(root()->getActionAt(0)->getMenuMacroID()), "");
  EXPECT_EQ(u8(root()->getActionAt(1)->getUID()), "");
  EXPECT_EQ(u8(root()->getActionAt(1)->getDxfName()), "LINE");
}

}  // namespace
