/*
 * Tests tablet menus: a menu owns a flat list of items, and rebuildRows deals them out in order to
 * rows of Columns items each. Rows only point at the menu's items, so a deleted item has to leave
 * its row as well. A test that builds a menu must call rebuildRows before it can ask for rows,
 * whereas a copied menu has its rows already. The tests check this grouping at its limits, then
 * aliases, flags, copies into another section and writing.
 */
#include "roots/TabletMenu.h"

#include "menus/LegacyRoot.h"
#include "roots/RootsTestSupport.h"
#include "roots/TabletMenuFormat.h"
#include "section/MenuGroup.h"

using namespace cuikit;
using namespace cuikit::test;

namespace {

class TabletMenuTest : public HostTest {
 protected:
  CKvTabletMenuRoot* root() { return section->getMenuGroup()->getTabletMenuRoot(); }
  // Sets the sizes, adds the items and leaves the rows unbuilt. Each call appends another menu
  // with the same UID, so a test that calls it twice has two menus in one root.
  CKvTabletMenu* menuWith(int rows, int columns, int items) {
    CKvTabletMenu* menu = root()->createTabletMenuAt(-1, u"TM");
    menu->setRows(rows);
    menu->setColumns(columns);
    for (int i = 0; i < items; ++i) menu->createItemAt(-1);
    return menu;
  }
  SectionPtr section;
};

TEST_F(TabletMenuTest, RowsAreBuiltOnlyByRebuildRows) {
  struct Case {
    int rows, columns, items;
    // Expected item count of each row; the length of the list is the number of rows that must
    // exist.
    std::vector<int> sizes;
  };
  // Seven items in 3 x 3 fill rows of 3, 3 and 1, and four items in 3 x 4 leave two rows empty.
  // Zero columns still give the rows, though without items, while zero or negative rows give no
  // row at all.
  const Case cases[] = {
      {3, 3, 7, {3, 3, 1}}, {3, 4, 4, {4, 0, 0}}, {2, 0, 5, {0, 0}}, {0, 3, 5, {}}, {-1, 3, 5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rows << "x" << c.columns << " with " << c.items);
    CKvTabletMenu* menu = menuWith(c.rows, c.columns, c.items);
    EXPECT_EQ(menu->getRowAt(0), nullptr);
    menu->rebuildRows();
    for (size_t r = 0; r < c.sizes.size(); ++r) {
      CKvTabletMenuRow* row = menu->getRowAt(int(r));
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->getItemCount(), c.sizes[r]);
      EXPECT_EQ(row->getTabletMenu(), menu);
      if (c.sizes[r] > 0) {
        // Row r starts at item r x Columns, so in the 3 x 3 case row 2 starts at item 6. Empty
        // rows are skipped because they have no first item to compare.
        EXPECT_EQ(row->getItemAt(0), menu->getItemAt(int(r) * c.columns));
      }
    }
    EXPECT_EQ(menu->getRowAt(int(c.sizes.size())), nullptr);
    EXPECT_EQ(menu->getRowAt(-1), nullptr);
    for (int32_t r = 0; r < int32_t(c.sizes.size()); ++r)
      for (int32_t index : {-1, c.sizes[size_t(r)], INT32_MAX})
        EXPECT_EQ(menu->getRowAt(r)->getItemAt(index), nullptr) << r << ": " << index;
  }
}

TEST_F(TabletMenuTest, RemovedItemLeavesTheRows) {
  CKvTabletMenu* menu = menuWith(2, 2, 4);
  menu->rebuildRows();
  CKvTabletMenuItem* second = menu->getItemAt(1);
  menu->removeItem(second);
  EXPECT_EQ(menu->getItemCount(), 3);
  // Row 0 held items 0 and 1 and now has only item 0; nothing moves up from row 1 to fill the gap.
  ASSERT_EQ(menu->getRowAt(0)->getItemCount(), 1);  // rows are not rebuilt
  EXPECT_EQ(menu->getRowAt(0)->getItemAt(0), menu->getItemAt(0));
  menu->removeItemAt(0);
  EXPECT_EQ(menu->getRowAt(0)->getItemCount(), 0);
  EXPECT_EQ(menu->getRowAt(1)->getItemCount(), 2);
}

// A file may give any Rows: the rows past the items are there, empty, without one object
// being made for each of them up front.
TEST_F(TabletMenuTest, HugeRowCountGivesEmptyRowsPastTheItems) {
  CKvTabletMenu* menu = menuWith(INT32_MAX, 2, 3);
  menu->rebuildRows();
  ASSERT_NE(menu->getRowAt(1), nullptr);
  // Three items at two per row give 2 and 1, so row 0 is full and row 1 holds the third item.
  EXPECT_EQ(menu->getRowAt(0)->getItemCount(), 2);
  EXPECT_EQ(menu->getRowAt(1)->getItemAt(0), menu->getItemAt(2));
  CKvTabletMenuRow* last = menu->getRowAt(INT32_MAX - 1);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->getItemCount(), 0);
  // Asking again must give the same object, since a caller may have put items into the empty row
  // in between, as the test does next.
  EXPECT_EQ(menu->getRowAt(INT32_MAX - 1), last);
  EXPECT_EQ(menu->getRowAt(INT32_MAX), nullptr);
  // An empty row holds what it is given until the menu deletes the item.
  last->addItem(menu->getItemAt(0));
  EXPECT_EQ(menu->getRowAt(INT32_MAX - 1)->getItemCount(), 1);
  menu->removeItemAt(0);
  EXPECT_EQ(last->getItemCount(), 0);

  SectionPtr other;
  CKvTabletMenuRoot* copyRoot = other->getMenuGroup()->getTabletMenuRoot();
  copyRoot->copyFrom(root());
  CKvTabletMenu* copy = copyRoot->getTabletMenuAt(0);
  ASSERT_NE(copy->getRowAt(INT32_MAX - 1), nullptr);
  EXPECT_EQ(copy->getRowAt(0)->getItemAt(1), copy->getItemAt(1));
  // Two items are left in the source after the removal. The copy groups them afresh, so both land
  // in row 0 and row 1 is empty, while the source's own row 1 still holds an item.
  EXPECT_EQ(copy->getRowAt(1)->getItemCount(), 0);
}

TEST_F(TabletMenuTest, RootGetterAnswersNullOutOfRange) {
  menuWith(1, 1, 1);
  for (int32_t index : {-1, 1, INT32_MAX})
    EXPECT_EQ(root()->getTabletMenuAt(index), nullptr) << index;
}

// A row groups its own menu's items only: an item it took from elsewhere would dangle once
// that menu deleted it.
TEST_F(TabletMenuTest, RowTakesOnlyItsMenusItems) {
  CKvTabletMenu* mine = menuWith(2, 2, 3);
  CKvTabletMenu* theirs = menuWith(1, 1, 1);
  mine->rebuildRows();
  CKvTabletMenuRow* row = mine->getRowAt(1);
  // Three items at two per row leave one in row 1, so any item wrongly taken below would show in
  // the count.
  ASSERT_EQ(row->getItemCount(), 1);
  row->addItem(theirs->getItemAt(0));
  row->addItem(nullptr);
  EXPECT_EQ(row->getItemCount(), 1);
  theirs->removeItemAt(0);
  row->addItem(mine->getItemAt(0));  // its own menu's item: taken
  ASSERT_EQ(row->getItemCount(), 2);
  EXPECT_EQ(row->getItemAt(1), mine->getItemAt(0));
  EXPECT_EQ(row->getItemAt(1)->getOwner(), section.get());
}

// Rows x Columns past the integer range gives the nearest value in range.
TEST_F(TabletMenuTest, TabletAreaStaysInRange) {
  struct Case {
    int32_t rows, columns, area;
  };
  // 70000 x 70000 is 4,900,000,000, past the 32-bit maximum of 2,147,483,647, and INT32_MIN x -1
  // is past it by just one. A plain 32-bit product would overflow in both cases.
  const Case cases[] = {{3, 4, 12},
                        {-2, 5, -10},
                        {70000, 70000, INT32_MAX},
                        {-70000, 70000, INT32_MIN},
                        {INT32_MIN, -1, INT32_MAX}};
  CKvTabletMenu* menu = menuWith(0, 0, 0);
  for (const Case& c : cases) {
    menu->setRows(c.rows);
    menu->setColumns(c.columns);
    EXPECT_EQ(menu->getTabletArea(), c.area) << c.rows << " x " << c.columns;
  }
  EXPECT_EQ(writeTabletMenuRoot(pd(file("t.cui")), root()), PartResult::Written);
  // The last case left the menu at INT32_MIN x -1, so the file must carry the limited area as
  // well.
  EXPECT_NE(readFile(file("t.cui")).find("TabletArea=\"2147483647\""), std::string::npos);
}

TEST_F(TabletMenuTest, MenuMacroIDDecidesBlankLine) {
  CKvTabletMenuItem* item = menuWith(1, 1, 1)->getItemAt(0);
  EXPECT_TRUE(item->isBlankLine());
  // The macro ID outweighs the flag in both directions: 1 with an ID is not blank, and 0 without
  // an ID is blank.
  item->setBlankLine(1);
  item->setMenuMacroID(u"MM_LINE");
  EXPECT_FALSE(item->isBlankLine());
  item->setBlankLine(0);
  item->setMenuMacroID(u"");
  EXPECT_TRUE(item->isBlankLine());
  item->setMenuMacroID(nullptr);
  EXPECT_TRUE(item->isBlankLine());
}

TEST_F(TabletMenuTest, AliasesAndMarking) {
  CKvTabletMenu* menu = menuWith(1, 1, 0);
  menu->addAlias(u"tablet1");
  root()->setModified(false);
  // Once trimmed and compared without case this is the alias already present, and the next text is
  // empty once trimmed. Neither is added, so the root stays unmarked, and rebuildRows raises no
  // mark either.
  menu->addAlias(u"  TABLET1 ");
  menu->addAlias(u"   ");
  menu->rebuildRows();
  EXPECT_EQ(menu->getAliasCount(), 1);
  EXPECT_EQ(u8(menu->getAliasAt(3)), "");
  EXPECT_EQ(menu->getItemAt(0), nullptr);
  EXPECT_FALSE(root()->isModified());
  EXPECT_FALSE(section->getMenuGroup()->getLegacyRoot()->isModified());
  menu->insertAliasAt(u" Tablet2 ", 0);
  EXPECT_EQ(u8(menu->getAliasAt(0)), "Tablet2");
  EXPECT_TRUE(root()->isModified());
  // A change to a tablet menu marks the legacy root too, which was clear before the insert.
  EXPECT_TRUE(section->getMenuGroup()->getLegacyRoot()->isModified());
  EXPECT_EQ(root()->findTabletMenuByAlias(u"tablet2"), menu);
  EXPECT_EQ(root()->findTabletMenuByUID(u"tm"), menu);
  EXPECT_EQ(root()->findTabletMenuByUID(nullptr), nullptr);
}

TEST_F(TabletMenuTest, CopyRebuildsRowsWithItsOwnItems) {
  CKvTabletMenu* menu = menuWith(2, 2, 3);
  menu->addAlias(u"T1");
  menu->getItemAt(2)->setMenuMacroID(u"MM");
  SectionPtr other;
  CKvTabletMenuRoot* copyRoot = other->getMenuGroup()->getTabletMenuRoot();
  copyRoot->copyFrom(root());
  CKvTabletMenu* copy = copyRoot->getTabletMenuAt(0);
  EXPECT_EQ(copy->getTabletArea(), 4);
  EXPECT_EQ(u8(copy->getAliasAt(0)), "T1");
  // The source never called rebuildRows, so the copy builds these rows itself. They must point at
  // the copy's items, because the source's items belong to the other section.
  ASSERT_NE(copy->getRowAt(1), nullptr);
  EXPECT_EQ(copy->getRowAt(1)->getItemAt(0), copy->getItemAt(2));
  EXPECT_EQ(u8(copy->getItemAt(2)->getMenuMacroID()), "MM");
  EXPECT_EQ(copy->getItemAt(2)->getOwner(), other.get());
  EXPECT_EQ(copy->getRowAt(1)->getOwner(), other.get());
}

TEST_F(TabletMenuTest, WriterFailsOnEmptyRootOrUnsavablePath) {
  EXPECT_EQ(writeTabletMenuRoot(pd(file("t.cui")), root()), PartResult::Nothing);
  // A menu is added first, so that the failure comes from the missing folder and not from an empty
  // root.
  menuWith(1, 1, 1);
  EXPECT_EQ(writeTabletMenuRoot(pd(file("no/such/t.cui")), root()), PartResult::Failed);
  EXPECT_EQ(writeTabletMenuRoot(pd(file("t.cui")), root()), PartResult::Written);
}

}  // namespace
