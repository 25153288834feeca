/*
 * Checks pop menus, their entries and their root as objects in memory, without reading or writing
 * files. Each test works on the root of a fresh section, and many clear the modified flag, make
 * some calls and then ask whether the root was marked. That flag is the shared state to watch: an
 * edit in a menu or entry travels up to the root, while calls that change nothing must leave it
 * alone. The other tests cover alias roles, index rules, ownership, lookup and deep copies.
 */
#include <vector>

#include "menus/PopMenu.h"
#include "menus/PopMenuImpl.h"
#include "menus/Toolbar.h"
#include "section/MenuGroup.h"
#include "support/TestHost.h"

using namespace cuikit::test;

namespace {

class PopMenuTest : public HostTest {
 protected:
  CKvPopMenuRoot* root() { return section->getMenuGroup()->getPopMenuRoot(); }
  // A menu in the root, with the root's modified flag cleared.
  CKvPopMenu* freshMenu(const char16_t* uid = u"ID_Menu") {
    CKvPopMenu* menu = root()->createPopMenuAt(-1, uid);
    // Clearing the flag on the section clears it on the root as well, so later checks see only
    // what the test itself did.
    section->setModified(false);
    return menu;
  }
  SectionPtr section;
};

TEST_F(PopMenuTest, NewElementsHaveTheirDefaults) {
  CKvPopMenu* menu = freshMenu();
  EXPECT_EQ(menu->hasDiesel(), 0);
  EXPECT_EQ(menu->getNameXlate(), 1);
  EXPECT_EQ(menu->getDescriptionXlate(), 1);
  EXPECT_EQ(menu->getWorkspaceBehavior(), kAddMenuOnly);
  EXPECT_EQ(menu->getAliasCount(), 0);
  EXPECT_EQ(menu->getOwner(), section.get());

  auto* item = static_cast<CKvPopMenuItem*>(menu->createItemAt(-1, PopMenuItemType::Command));
  EXPECT_EQ(item->getItemType(), 0);
  EXPECT_EQ(item->getEntryKind(), 0);
  EXPECT_EQ(item->isSeparator(), 0);
  EXPECT_EQ(item->getMergeIndex(), -1);
  EXPECT_EQ(item->getNameXlate(), 1);
  auto* separator =
      static_cast<CKvPopMenuItem*>(menu->createItemAt(-1, PopMenuItemType::Separator));
  EXPECT_EQ(separator->getItemType(), 1);
  // The entry kind separates items from references, not commands from separators: commands and
  // separators share kind 0 with types 0 and 1, while a reference has kind 1 and type 2.
  EXPECT_EQ(separator->getEntryKind(), 0);
  EXPECT_EQ(separator->isSeparator(), 1);
  CKvPopMenuItemBase* ref = menu->createItemAt(-1, PopMenuItemType::Submenu);
  EXPECT_EQ(ref->getItemType(), 2);
  EXPECT_EQ(ref->getEntryKind(), 1);
  ASSERT_NE(dynamic_cast<CKvPopMenuRef*>(ref), nullptr);
  EXPECT_EQ(ref->getOwner(), section.get());
}

struct AliasCase {
  std::vector<const char16_t*> aliases;
  const char16_t* pullDown;
  const char16_t* context;
  PopMenuKind kind;
};

TEST_F(PopMenuTest, AliasesNameThePullDownAndShortcutRoles) {
  // An alias has a role when it is "POP" in any case followed by digits alone. Numbers 1 to 499
  // name the pull-down, 0 and 500 to 999 the shortcut menu, and 1000 neither. The number decides,
  // not its length: "POP007" counts as 7. Aliases come back as they were spelled. With both roles
  // present, or with aliases that have no role, the kind is still pull-down; only an empty list
  // gives kMenuWithoutAliases.
  const AliasCase cases[] = {
      {{u"ID_Menu", u"pop12"}, u"pop12", u"", kPullDownMenu},
      {{u"POP0"}, u"", u"POP0", kShortcutMenu},
      {{u"POP500"}, u"", u"POP500", kShortcutMenu},
      {{u"POP999"}, u"", u"POP999", kShortcutMenu},
      {{u"POP1000"}, u"", u"", kPullDownMenu},
      {{u"POP499"}, u"POP499", u"", kPullDownMenu},
      {{u"POP007"}, u"POP007", u"", kPullDownMenu},
      {{u"pOp1"}, u"pOp1", u"", kPullDownMenu},
      {{u"POP505", u"POP3"}, u"POP3", u"POP505", kPullDownMenu},
      {{u"POP"}, u"", u"", kPullDownMenu},
      {{u"POP-1"}, u"", u"", kPullDownMenu},
      {{u"POP 2"}, u"", u"", kPullDownMenu},
      {{u"POP1x"}, u"", u"", kPullDownMenu},
      {{u"POP4294967297"}, u"", u"", kPullDownMenu},  // does not fit 32 bits
      {{u"POP00000000000000000009"}, u"POP00000000000000000009", u"", kPullDownMenu},
      {{u"XPOP1"}, u"", u"", kPullDownMenu},
      {{}, u"", u"", kMenuWithoutAliases},
  };
  for (const AliasCase& c : cases) {
    CKvPopMenu* menu = freshMenu();
    for (const char16_t* alias : c.aliases) menu->addAlias(alias);
    std::string label = c.aliases.empty() ? "(none)" : u8(c.aliases.back());
    EXPECT_EQ(u8(menu->getPullDownAlias()), u8(c.pullDown)) << label;
    EXPECT_EQ(u8(menu->getContextAlias()), u8(c.context)) << label;
    EXPECT_EQ(menu->getMenuKind(), c.kind) << label;
  }
}

TEST_F(PopMenuTest, AliasesAreTrimmedUniqueAndMarkOnlyWhenTheyChange) {
  CKvPopMenu* menu = freshMenu();
  menu->addAlias(u"  POP1\t");
  EXPECT_EQ(u8(menu->getAliasAt(0)), "POP1");
  EXPECT_TRUE(root()->isModified());

  section->setModified(false);
  // None of the next five calls changes the list: a duplicate in another case, a blank, a null, an
  // alias the menu lacks and an index past the end.
  menu->addAlias(u"pop1");
  menu->addAlias(u"   ");
  menu->addAlias(nullptr);
  menu->removeAlias(u"Other");
  menu->removeAliasAt(5);
  EXPECT_EQ(menu->getAliasCount(), 1);
  EXPECT_FALSE(root()->isModified());

  menu->insertAliasAt(u"First", 0);
  // Inserting past the end appends, so the list is now First, POP1, Last. Reading past the end is
  // not clamped and gives an empty string.
  menu->insertAliasAt(u"Last", 9);
  ASSERT_EQ(menu->getAliasCount(), 3);
  EXPECT_EQ(u8(menu->getAliasAt(0)), "First");
  EXPECT_EQ(u8(menu->getAliasAt(2)), "Last");
  EXPECT_EQ(u8(menu->getAliasAt(3)), "");
  EXPECT_EQ(u8(menu->getAliasAt(-1)), "");

  menu->removeAlias(u"FIRST");
  EXPECT_EQ(u8(menu->getAliasAt(0)), "POP1");
  menu->clearAliases();
  EXPECT_EQ(menu->getAliasCount(), 0);
  section->setModified(false);
  menu->clearAliases();
  EXPECT_FALSE(root()->isModified());
}

TEST_F(PopMenuTest, SettersMarkTheRootExceptWorkspaceBehavior) {
  CKvPopMenu* menu = freshMenu();
  menu->setWorkspaceBehavior(kMergeMenuOnly);
  EXPECT_EQ(menu->getWorkspaceBehavior(), kMergeMenuOnly);
  // The workspace behavior is stored without marking anything, so a caller that changes only this
  // value must call setModified itself if the section is to count as modified.
  EXPECT_FALSE(root()->isModified());
  EXPECT_FALSE(section->isModified());
  menu->setHasDiesel(1);
  EXPECT_TRUE(root()->isModified());

  auto* item = static_cast<CKvPopMenuItem*>(menu->createItemAt(-1, PopMenuItemType::Command));
  section->setModified(false);
  item->setMergeIndex(3);
  EXPECT_TRUE(root()->isModified());
  EXPECT_FALSE(section->getMenuGroup()->getToolbarRoot()->isModified());
}

TEST_F(PopMenuTest, ElementsWithoutOwnerMarkNothing) {
  // Without an owner there is no root to mark, and the setters must cope with that. The test never
  // deletes the menu, because addPopMenu below hands it to the root.
  auto* menu = new CPopMenuImpl(nullptr);
  menu->setName(u"Loose");
  menu->addAlias(u"POP3");
  menu->createItemAt(-1, PopMenuItemType::Command)->setUID(u"ID_Item");
  EXPECT_EQ(menu->getMenuGroupName().isEmpty(), true);
  EXPECT_FALSE(root()->isModified());
  root()->addPopMenu(menu);  // the root takes it over and marks itself
  EXPECT_TRUE(root()->isModified());
  EXPECT_EQ(root()->findPopMenuByAlias(u"pop3"), menu);
}

TEST_F(PopMenuTest, DescriptionClearsItsUidWhenEmptiedNameDoesNot) {
  CKvPopMenu* menu = freshMenu();
  menu->setNameUID(u"XLS_N");
  menu->setDescriptionUID(u"XLS_D");
  menu->setName(u"");
  menu->setDescription(nullptr);
  // Both texts were emptied, yet only the description drops its UID. To give an empty description
  // a UID, set the text first and the UID afterwards; the other order loses it.
  EXPECT_EQ(u8(menu->getNameUID()), "XLS_N");
  EXPECT_EQ(u8(menu->getDescriptionUID()), "");
  menu->setDescriptionUID(u"XLS_D");
  menu->setDescription(u"Kept");
  EXPECT_EQ(u8(menu->getDescriptionUID()), "XLS_D");
}

TEST_F(PopMenuTest, CreateItemWithAnUnknownTypeChangesNothing) {
  CKvPopMenu* menu = freshMenu();
  menu->createItemAt(-1, PopMenuItemType::Command);
  section->setModified(false);
  // The types run from 0 to 2. Any other number is refused before an entry is inserted, so neither
  // the count nor the flag moves.
  EXPECT_EQ(menu->createItemAt(-1, 5), nullptr);
  EXPECT_EQ(menu->createItemAt(0, -1), nullptr);
  EXPECT_EQ(menu->getItemCount(), 1);
  EXPECT_FALSE(root()->isModified());
}

TEST_F(PopMenuTest, ItemsAreInsertedByTheIndexRuleAndRemovedOnlyInRange) {
  CKvPopMenu* menu = freshMenu();
  menu->createItemAt(-1, PopMenuItemType::Command)->setUID(u"B");
  menu->createItemAt(0, PopMenuItemType::Command)->setUID(u"A");
  // Index -1 appends, 0 inserts in front and 7, past the end, appends again: B, then A B, then A B
  // C.
  menu->createItemAt(7, PopMenuItemType::Separator)->setUID(u"C");
  ASSERT_EQ(menu->getItemCount(), 3);
  EXPECT_EQ(u8(menu->getItemAt(0)->getUID()), "A");
  EXPECT_EQ(u8(menu->getItemAt(2)->getUID()), "C");

  section->setModified(false);
  // Removal does not clamp as insertion does: with three entries, index 3 is one past the end and
  // removes nothing.
  menu->removeItemAt(3);
  menu->removeItemAt(-1);
  auto* stranger = new CPopMenuRefImpl(nullptr);
  // Removing an entry the menu does not hold must leave that entry alive, as it is inserted just
  // below.
  menu->removeItem(stranger);
  EXPECT_EQ(menu->getItemCount(), 3);
  EXPECT_FALSE(root()->isModified());
  menu->insertItemAt(stranger, 1);
  EXPECT_EQ(menu->getItemAt(1), stranger);
  EXPECT_TRUE(root()->isModified());
  // Inserting an entry the menu already holds would give it two owners: nothing happens.
  menu->addItem(stranger);
  EXPECT_EQ(menu->getItemCount(), 4);
  menu->removeItem(stranger);
  EXPECT_EQ(menu->getItemCount(), 3);
}

TEST_F(PopMenuTest, CopyFromIsDeepAndKeepsEveryField) {
  CKvPopMenu* src = freshMenu(u"ID_Src");
  src->setHasDiesel(1);
  src->setMajorVersion(21);
  src->setUserVersion(4);
  src->setName(u"&Edit");
  src->setNameXlate(0);
  src->setNameUID(u"XLS_EDIT");
  src->setDescription(u"Edits");
  src->setDescriptionUID(u"XLS_EDIT_D");
  src->setWorkspaceBehavior(12);
  src->addAlias(u"POP2");
  src->addAlias(u"Edit");
  auto* item = static_cast<CKvPopMenuItem*>(src->createItemAt(-1, PopMenuItemType::Command));
  item->setUID(u"ID_Undo");
  item->setName(u"Undo");
  item->setNameXlate(0);
  item->setMenuMacroID(u"MM_UNDO");
  item->setMergeIndex(7);
  item->setHasDiesel(1);
  item->setMinorVersion(2);
  src->createItemAt(-1, PopMenuItemType::Separator)->setUID(u"ID_Sep");
  auto* ref = static_cast<CKvPopMenuRef*>(src->createItemAt(-1, PopMenuItemType::Submenu));
  ref->setPopMenuUID(u"ID_Sub");
  ref->setUserVersion(9);

  CKvPopMenu* copy = root()->createPopMenuAt(-1, u"ID_Copy");
  // The target gets an alias and an entry of its own first. The later counts of 2 and 3 hold only
  // if copyFrom replaces the old lists instead of adding to them.
  copy->addAlias(u"Old");
  copy->createItemAt(-1, PopMenuItemType::Submenu);
  section->setModified(false);
  copy->copyFrom(src);
  EXPECT_TRUE(root()->isModified());

  // The UID is copied too, so the root now holds two menus called ID_Src.
  EXPECT_EQ(u8(copy->getUID()), "ID_Src");
  EXPECT_EQ(copy->hasDiesel(), 1);
  EXPECT_EQ(copy->getMajorVersion(), 21);
  EXPECT_EQ(copy->getUserVersion(), 4);
  EXPECT_EQ(u8(copy->getName()), "&Edit");
  EXPECT_EQ(copy->getNameXlate(), 0);
  EXPECT_EQ(u8(copy->getNameUID()), "XLS_EDIT");
  EXPECT_EQ(u8(copy->getDescriptionUID()), "XLS_EDIT_D");
  EXPECT_EQ(copy->getWorkspaceBehavior(), 12);
  ASSERT_EQ(copy->getAliasCount(), 2);
  EXPECT_EQ(u8(copy->getAliasAt(1)), "Edit");
  ASSERT_EQ(copy->getItemCount(), 3);
  auto* copiedItem = dynamic_cast<CKvPopMenuItem*>(copy->getItemAt(0));
  ASSERT_NE(copiedItem, nullptr);
  EXPECT_NE(copiedItem, item);
  EXPECT_EQ(u8(copiedItem->getUID()), "ID_Undo");
  EXPECT_EQ(u8(copiedItem->getName()), "Undo");
  EXPECT_EQ(copiedItem->getNameXlate(), 0);
  EXPECT_EQ(u8(copiedItem->getMenuMacroID()), "MM_UNDO");
  EXPECT_EQ(copiedItem->getMergeIndex(), 7);
  EXPECT_EQ(copiedItem->hasDiesel(), 1);
  EXPECT_EQ(copiedItem->getMinorVersion(), 2);
  EXPECT_EQ(copy->getItemAt(1)->getItemType(), 1);
  auto* copiedRef = dynamic_cast<CKvPopMenuRef*>(copy->getItemAt(2));
  ASSERT_NE(copiedRef, nullptr);
  EXPECT_EQ(u8(copiedRef->getPopMenuUID()), "ID_Sub");
  EXPECT_EQ(copiedRef->getUserVersion(), 9);

  // An entry of the other class copies nothing.
  copiedRef->copyFrom(copiedItem);
  // The reference never had a UID. "ID_Undo" here would mean that the shared fields were copied
  // before the class was checked.
  EXPECT_EQ(u8(copiedRef->getUID()), "");
  // Copying a menu onto itself keeps its entries.
  copy->copyFrom(copy);
  // A copy that cleared the target before reading the source would end with no entries here, since
  // both are the same menu.
  EXPECT_EQ(copy->getItemCount(), 3);
}

TEST_F(PopMenuTest, RootFindsByUidAndAliasIgnoringCase) {
  CKvPopMenu* file = root()->createPopMenuAt(-1, u"ID_File");
  file->addAlias(u"POP1");
  file->addAlias(u"FileMenu");
  CKvPopMenu* edit = root()->createPopMenuAt(-1, u"ID_Edit");
  // This alias starts with the other menu's "FileMenu", so a lookup that compared only the
  // beginning would find the wrong menu.
  edit->addAlias(u"filemenu2");
  EXPECT_EQ(root()->findPopMenuByUID(u"id_file"), file);
  EXPECT_EQ(root()->findPopMenuByUID(u"ID_EDIT"), edit);
  EXPECT_EQ(root()->findPopMenuByUID(u"ID_View"), nullptr);
  EXPECT_EQ(root()->findPopMenuByUID(u""), nullptr);
  EXPECT_EQ(root()->findPopMenuByUID(nullptr), nullptr);
  EXPECT_EQ(root()->findPopMenuByAlias(u"FILEMENU"), file);
  EXPECT_EQ(root()->findPopMenuByAlias(u"FileMenu2"), edit);
  EXPECT_EQ(root()->findPopMenuByAlias(u""), nullptr);
  EXPECT_EQ(root()->findPopMenuByAlias(nullptr), nullptr);
}

TEST_F(PopMenuTest, RootEditsMarkOnlyWhenSomethingChanges) {
  CKvPopMenu* first = root()->createPopMenuAt(-1, u"A");
  root()->createPopMenuAt(0, u"B");
  EXPECT_EQ(u8(root()->getPopMenuAt(0)->getUID()), "B");
  section->setModified(false);
  // The root holds two menus, so index 2 is the first one out of range.
  root()->removePopMenuAt(2);
  root()->removePopMenu(nullptr);
  root()->addPopMenu(nullptr);
  EXPECT_FALSE(root()->isModified());
  root()->removePopMenu(first);
  EXPECT_EQ(root()->getPopMenuCount(), 1);
  EXPECT_TRUE(root()->isModified());
  // Indexes out of range answer null instead of reading past the lists.
  EXPECT_EQ(root()->getPopMenuAt(1), nullptr);
  EXPECT_EQ(root()->getPopMenuAt(-1), nullptr);
  EXPECT_EQ(root()->getPopMenuAt(0)->getItemAt(0), nullptr);
}

}  // namespace
