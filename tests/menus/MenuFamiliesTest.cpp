// What pop menus and toolbars share: the move rule of their four collections and their
// place in the menu group.
#include <functional>

#include "menus/PopMenu.h"
#include "menus/Toolbar.h"
#include "section/MenuGroup.h"
#include "support/TestHost.h"

using namespace cuikit::test;

namespace {

// One collection of the two families, filled with the elements P, Q, R.
struct Collection {
  // Goes into the failure message, which is the only way to tell which collection a failed case
  // belongs to.
  const char* name;
  std::function<void(CKvMenuGroup*)> fill;
  std::function<void(CKvMenuGroup*, int32_t, int32_t)> move;
  std::function<std::string(CKvMenuGroup*)> order;
  // For entries and items this asks the root, not the menu or toolbar that was edited, so it also
  // proves that the mark travels up.
  std::function<bool(CKvMenuGroup*)> isModified;
};

const char16_t* const kPQR[] = {u"P", u"Q", u"R"};

// Describes each collection by functions that take the group as an argument, so one loop can run
// the same cases on all of them, each time with a new section.
std::vector<Collection> collections() {
  // These two helpers are local, so the functions below capture them by value; a reference would
  // dangle once the list is returned.
  auto popRoot = [](CKvMenuGroup* g) { return g->getPopMenuRoot(); };
  auto tbRoot = [](CKvMenuGroup* g) { return g->getToolbarRoot(); };
  return {
      {"pop menu root",
       [=](CKvMenuGroup* g) {
         for (auto* uid : kPQR) popRoot(g)->createPopMenuAt(-1, uid);
       },
       [=](CKvMenuGroup* g, int32_t f, int32_t t) { popRoot(g)->movePopMenu(f, t); },
       [=](CKvMenuGroup* g) {
         std::string s;
         for (int32_t i = 0; i < popRoot(g)->getPopMenuCount(); ++i)
           s += u8(popRoot(g)->getPopMenuAt(i)->getUID());
         return s;
       },
       [=](CKvMenuGroup* g) { return popRoot(g)->isModified(); }},
      {"pop menu entries",
       [=](CKvMenuGroup* g) {
         CKvPopMenu* menu = popRoot(g)->createPopMenuAt(-1, u"M");
         // The loop counter doubles as the item type, so P, Q and R are entries of three different
         // types and the move is shown not to depend on the type.
         for (int32_t i = 0; i < 3; ++i) menu->createItemAt(-1, i)->setUID(kPQR[i]);
       },
       [=](CKvMenuGroup* g, int32_t f, int32_t t) { popRoot(g)->getPopMenuAt(0)->moveItem(f, t); },
       [=](CKvMenuGroup* g) {
         std::string s;
         CKvPopMenu* menu = popRoot(g)->getPopMenuAt(0);
         for (int32_t i = 0; i < menu->getItemCount(); ++i) s += u8(menu->getItemAt(i)->getUID());
         return s;
       },
       [=](CKvMenuGroup* g) { return popRoot(g)->isModified(); }},
      {"toolbar root",
       [=](CKvMenuGroup* g) {
         for (auto* uid : kPQR) tbRoot(g)->createToolbarAt(-1, uid);
       },
       [=](CKvMenuGroup* g, int32_t f, int32_t t) { tbRoot(g)->moveToolbar(f, t); },
       [=](CKvMenuGroup* g) {
         std::string s;
         for (int32_t i = 0; i < tbRoot(g)->getToolbarCount(); ++i)
           s += u8(tbRoot(g)->getToolbarAt(i)->getUID());
         return s;
       },
       [=](CKvMenuGroup* g) { return tbRoot(g)->isModified(); }},
      {"toolbar items",
       [=](CKvMenuGroup* g) {
         CKvToolbar* toolbar = tbRoot(g)->createToolbarAt(-1, u"T");
         // Toolbar item types are passed as 1 to 3 here, whereas the pop menu entries above use 0
         // to 2.
         for (int32_t i = 0; i < 3; ++i) toolbar->createItemAt(-1, i + 1)->setUID(kPQR[i]);
       },
       [=](CKvMenuGroup* g, int32_t f, int32_t t) { tbRoot(g)->getToolbarAt(0)->moveItem(f, t); },
       [=](CKvMenuGroup* g) {
         std::string s;
         CKvToolbar* toolbar = tbRoot(g)->getToolbarAt(0);
         for (int32_t i = 0; i < toolbar->getItemCount(); ++i)
           s += u8(toolbar->getItemAt(i)->getUID());
         return s;
       },
       [=](CKvMenuGroup* g) { return tbRoot(g)->isModified(); }},
  };
}

TEST_F(HostTest, EveryMenuCollectionMovesByTheOneRule) {
  struct {
    int32_t from, to;
    const char* order;
    // `to` counts positions before the move, and the element lands in front of the one there. For
    // 0 to 2, P goes before R: QPR. For 0 to 1, P goes before Q, where it already stood, so the
    // order stays and yet the root is marked. Equal indices, or one outside 0 to 2, change nothing
    // and mark nothing; 3 is refused as a target, so it cannot be used to move to the end.
    bool marks;
  } const cases[] = {
      {0, 2, "QPR", true},   {2, 0, "RPQ", true},  {0, 1, "PQR", true},
      {1, 0, "QPR", true},   {2, 1, "PRQ", true},  {1, 1, "PQR", false},
      {-1, 0, "PQR", false}, {0, 3, "PQR", false}, {3, 1, "PQR", false},
  };
  for (const Collection& c : collections()) {
    for (const auto& m : cases) {
      // A new section for each case, so every move starts from P, Q, R and not from the result of
      // the last one.
      SectionPtr section;
      CKvMenuGroup* group = section->getMenuGroup();
      c.fill(group);
      // Filling has marked the roots; without this the cases that expect no mark would fail.
      section->setModified(false);
      c.move(group, m.from, m.to);
      EXPECT_EQ(c.order(group), m.order) << c.name << " move " << m.from << "->" << m.to;
      EXPECT_EQ(c.isModified(group), m.marks) << c.name << " move " << m.from << "->" << m.to;
    }
  }
}

TEST_F(HostTest, MenuGroupHoldsBothRootsAndCopiesThem) {
  SectionPtr source;
  CKvMenuGroup* from = source->getMenuGroup();
  EXPECT_EQ(from->getPopMenuRoot()->getPopMenuCount(), 0);
  EXPECT_EQ(from->getToolbarRoot()->getToolbarCount(), 0);
  EXPECT_FALSE(from->isModified());
  EXPECT_EQ(from->getPopMenuRoot()->getOwner(), source.get());

  // Renaming the group marks both roots, although neither holds any menus yet.
  from->setName(u"GROUP");
  EXPECT_TRUE(from->getPopMenuRoot()->isModified());
  EXPECT_TRUE(from->getToolbarRoot()->isModified());
  from->setModified(false);
  EXPECT_FALSE(from->getPopMenuRoot()->isModified());
  EXPECT_FALSE(from->getToolbarRoot()->isModified());

  CKvPopMenu* menu = from->getPopMenuRoot()->createPopMenuAt(-1, u"ID_File");
  menu->createItemAt(-1, PopMenuItemType::Submenu);
  from->getToolbarRoot()
      ->createToolbarAt(-1, u"ID_Draw")
      ->createItemAt(-1, ToolbarItemType::Flyout);
  EXPECT_TRUE(from->isModified());
  // The menu was created after the rename and reports the group's name.
  EXPECT_EQ(u8(menu->getMenuGroupName()), "GROUP");

  SectionPtr target;
  CKvMenuGroup* to = target->getMenuGroup();
  // Something for the copy to replace: the counts of 1 below show that copyFrom drops the old
  // content and does not add to it.
  to->getToolbarRoot()->createToolbarAt(-1, u"ID_Old");
  // Cleared so that the marks checked at the end can only come from copyFrom.
  to->setModified(false);
  to->copyFrom(from);
  ASSERT_EQ(to->getPopMenuRoot()->getPopMenuCount(), 1);
  ASSERT_EQ(to->getToolbarRoot()->getToolbarCount(), 1);
  CKvPopMenu* copied = to->getPopMenuRoot()->getPopMenuAt(0);
  EXPECT_NE(copied, menu);
  EXPECT_EQ(copied->getOwner(), target.get());
  // The owner has to be right at both levels, since an entry still naming the source section would
  // point at the wrong one.
  EXPECT_EQ(copied->getItemAt(0)->getOwner(), target.get());
  CKvToolbar* toolbar = to->getToolbarRoot()->getToolbarAt(0);
  EXPECT_EQ(u8(toolbar->getUID()), "ID_Draw");
  EXPECT_EQ(toolbar->getItemAt(0)->getOwner(), target.get());
  EXPECT_TRUE(to->getPopMenuRoot()->isModified());
  EXPECT_TRUE(to->getToolbarRoot()->isModified());
}

}  // namespace
