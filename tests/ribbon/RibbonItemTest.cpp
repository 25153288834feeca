// The item model: factory, new values, validating setters, containers, copies and marking.
#include <functional>
#include <memory>

#include "ribbon/QuickAccessToolbar.h"
#include "ribbon/RibbonTab.h"
#include "ribbon/RibbonTabSelector.h"
#include "section/MenuGroup.h"
#include "support/TestHost.h"

using namespace cuikit::test;

namespace {

// A section whose ribbon and toolbar flags start clear, and items owned by it.
class RibbonModel : public HostTest {
 protected:
  CKvRibbonRoot* ribbon() { return s->getMenuGroup()->getRibbonRoot(); }
  CKvQuickAccessToolbarRoot* qats() { return s->getMenuGroup()->getQuickAccessToolbarRoot(); }
  CKvRibbonPanelSourceCollection* panels() { return ribbon()->getPanelSourceCollection(); }
  // Clears the whole section, and with it the flags of the ribbon and the toolbars, so it has to
  // come after the set-up and directly before the change under test.
  void clear() { s->setModified(false); }
  // The cast is not checked, so the kind must fit T. The caller's unique_ptr deletes the item,
  // which stands in no container; the section is only the owner that its changes are reported to.
  template <class T>
  std::unique_ptr<T> item(int32_t kind) {
    return std::unique_ptr<T>(static_cast<T*>(createRibbonItem(kind, s.get())));
  }
  // As a fixture member it outlives the items a test body holds, whose owner it is.
  SectionPtr s;
};

// Gives the UIDs in row order, so one comparison checks both content and order.
std::vector<std::string> uidsOf(CKvRibbonRow* row) {
  std::vector<std::string> uids;
  for (int i = 0; i < row->getItemCount(); ++i) uids.push_back(u8(row->getItemAt(i)->getUID()));
  return uids;
}

}  // namespace

// Kinds 0 to 11 exist and all others tried give null. This differs from the toolbar's
// createItemAt, which turns an unknown type into a separator.
TEST_F(RibbonModel, FactoryMakesEveryKindAndNothingElse) {
  for (int32_t kind = 0; kind <= 11; ++kind) {
    std::unique_ptr<CKvRibbonItem> made(createRibbonItem(kind, s.get()));
    ASSERT_NE(made, nullptr) << kind;
    EXPECT_EQ(made->getType(), kind);
    EXPECT_EQ(made->getOwner(), s.get());
  }
  for (int32_t kind : {-1, 12, 13, 1000})
    EXPECT_EQ(createRibbonItem(kind, s.get()), nullptr) << kind;
  // With no owner there is no flag to raise and no group to name: setters must still work, and the
  // group name reads as empty.
  std::unique_ptr<CKvRibbonItem> orphan(createRibbonItem(RibbonItemType::Button, nullptr));
  orphan->setText(u"no owner marks nothing");
  EXPECT_EQ(u8(orphan->getMenuGroupName()), "");
}

// The values an item has before any reader or setter touches it. A width of -1 means that no limit
// is set, and a split button and a panel's launcher have a command type from the start.
TEST_F(RibbonModel, NewValues) {
  auto split = item<CKvRibbonSplitButton>(RibbonItemType::SplitButton);
  EXPECT_EQ(split->getBehavior(), RibbonSplitBehavior::DropDownFollow);
  EXPECT_EQ(split->getListStyle(), RibbonListStyle::Icon);
  EXPECT_EQ(split->getButtonStyle(), RibbonButtonStyle::LargeWithText);
  EXPECT_EQ(split->getGrouping(), 0);
  EXPECT_EQ(split->getDescriptionXlate(), 1);
  EXPECT_EQ(split->getCommand()->getCommandType(), RibbonCommandType::Macro);
  EXPECT_EQ(item<CKvRibbonGalleryControl>(RibbonItemType::GalleryControl)->getDisplayMode(),
            RibbonGalleryDisplayMode::ComboBox);
  EXPECT_EQ(item<CKvRibbonSeparator>(RibbonItemType::Separator)->getSeparatorStyle(),
            RibbonSeparatorStyle::Line);
  EXPECT_EQ(item<CKvRibbonDataBoundDropDown>(RibbonItemType::DataBoundDropDown)->getListStyle(),
            RibbonListStyle::Icon);
  auto control = item<CKvRibbonControl>(RibbonItemType::Control);
  EXPECT_EQ(control->getMinWidth(), -1);
  EXPECT_EQ(control->getMaxWidth(), -1);
  EXPECT_EQ(panels()->createPanelSourceAt(-1, u"P")->getDialogBoxLauncher()->getCommandType(),
            RibbonCommandType::Macro);
}

// A width must lie from 50 to 1000, both included, and the minimum may not exceed the maximum. A
// setter that refuses returns false, keeps the old value and raises no flag.
TEST_F(RibbonModel, WidthSettersRefuseOutOfRangeAndCrossedValues) {
  struct Case {
    int32_t maxFirst;  // -1: leave MaxWidth unset
    int32_t minFirst;  // -1: leave MinWidth unset
    // Chooses the setter that receives the value; the other limit may have been set before it.
    bool setMin;
    int32_t value;
    bool accepted;
  };
  // The crossing cases: with a maximum of 200, a minimum of 300 is refused and 200 is taken; with
  // a minimum of 300, a maximum of 250 is refused and 300 is taken. Equal limits are therefore
  // allowed.
  const Case cases[] = {
      {-1, -1, true, 49, false},    {-1, -1, true, 1001, false}, {-1, -1, true, 50, true},
      {-1, -1, true, 1000, true},   {200, -1, true, 300, false}, {200, -1, true, 200, true},
      {-1, 300, false, 250, false}, {-1, 300, false, 300, true}, {-1, -1, false, 0, false},
      {-1, -1, false, -5, false},   {-1, -1, false, 1000, true},
  };
  for (const Case& c : cases) {
    // Made as a gallery but used through CKvRibbonControl, so the limits are checked on the
    // derived kind.
    auto control = item<CKvRibbonControl>(RibbonItemType::GalleryControl);
    if (c.maxFirst >= 0) {
      ASSERT_TRUE(control->setMaxWidth(c.maxFirst));
    }
    if (c.minFirst >= 0) {
      ASSERT_TRUE(control->setMinWidth(c.minFirst));
    }
    // Read after the preparing calls, because a refused value must leave exactly this one in
    // place. The flag is cleared after them too, since an accepted set-up value raises it.
    int32_t before = c.setMin ? control->getMinWidth() : control->getMaxWidth();
    clear();
    bool accepted = c.setMin ? control->setMinWidth(c.value) : control->setMaxWidth(c.value);
    int32_t after = c.setMin ? control->getMinWidth() : control->getMaxWidth();
    SCOPED_TRACE(testing::Message() << (c.setMin ? "min " : "max ") << c.value);
    EXPECT_EQ(accepted, c.accepted);
    EXPECT_EQ(after, c.accepted ? c.value : before);
    EXPECT_EQ(panels()->isModified(), c.accepted);  // a refusal marks nothing
  }
}

// Accepts 0 to 1000, both included.
TEST_F(RibbonModel, ResizePriorityRange) {
  auto panel = item<CKvRibbonRowPanel>(RibbonItemType::RowPanel);
  for (auto [value, accepted] : std::vector<std::pair<int32_t, bool>>{
           {0, true}, {1000, true}, {1001, false}, {-1, false}, {INT32_MIN, false}}) {
    // Puts a known value back before each case, so a refusal shows as 7 and not as a leftover of
    // the case before.
    ASSERT_TRUE(panel->setResizePriority(7));
    EXPECT_EQ(panel->setResizePriority(value), accepted) << value;
    EXPECT_EQ(panel->getResizePriority(), accepted ? value : 7) << value;
  }
}

// For these kinds setText is ignored without an error: the text stays empty and not even the
// section's flag is raised.
TEST_F(RibbonModel, CaptionlessKindsIgnoreText) {
  for (int32_t kind : {RibbonItemType::Separator, RibbonItemType::PanelBreak,
                       RibbonItemType::QuickAccessToolbarStandardItem}) {
    auto made = item<CKvRibbonItem>(kind);
    clear();
    made->setText(u"caption");
    EXPECT_EQ(u8(made->getText()), "") << kind;
    EXPECT_FALSE(s->isModified()) << kind;
  }
}

// Which texts drop their UID when emptied: tooltip title and description do, group name and
// toolbar name keep it. Null counts as empty, as the split button's description shows.
TEST_F(RibbonModel, TripleTextsClearOrKeepTheirUid) {
  auto button = item<CKvRibbonCommandButton>(RibbonItemType::CommandButton);
  button->setTooltipTitleUID(u"XLS_T");
  button->setGroupNameUID(u"XLS_G");
  button->setGroupName(u"");
  button->setTooltipTitle(u"");
  EXPECT_EQ(u8(button->getTooltipTitleUID()), "");
  EXPECT_EQ(u8(button->getGroupNameUID()), "XLS_G");
  auto split = item<CKvRibbonSplitButton>(RibbonItemType::SplitButton);
  split->setDescriptionUID(u"XLS_D");
  split->setDescription(nullptr);
  EXPECT_EQ(u8(split->getDescriptionUID()), "");
  auto qat = qats()->createQuickAccessToolbarAt(-1, u"Q");
  qat->setDescriptionUID(u"XLS_QD");
  qat->setNameUID(u"XLS_QN");
  qat->setDescription(u"");
  qat->setName(u"");
  EXPECT_EQ(u8(qat->getDescriptionUID()), "");
  EXPECT_EQ(u8(qat->getNameUID()), "XLS_QN");
}

// The target index of a move counts positions before the item is taken out. Moving 0 to 2 in A, B,
// C puts A in front of C and gives B, A, C. An index of 3, equal to the count, is refused.
TEST_F(RibbonModel, ContainerIndexAndMoveRules) {
  auto row = item<CKvRibbonRow>(RibbonItemType::Row);
  // Empties the row and builds A, B, C again, so that no case starts from the order an earlier
  // move left behind.
  auto fill = [&] {
    while (row->getItemCount()) row->removeItemAt(0);
    for (const char16_t* uid : {u"A", u"B", u"C"})
      row->createItemAt(-1, RibbonItemType::Button)->setUID(uid);
  };
  struct Move {
    int32_t from, to;
    std::vector<std::string> result;
    // A move to the same place or with a bad index leaves the order alone and must not raise the
    // flag.
    bool marks;
  };
  const Move moves[] = {
      {2, 0, {"C", "A", "B"}, true},  {0, 2, {"B", "A", "C"}, true},
      {1, 1, {"A", "B", "C"}, false}, {-1, 0, {"A", "B", "C"}, false},
      {0, 3, {"A", "B", "C"}, false},
  };
  for (const Move& m : moves) {
    fill();
    clear();
    row->moveItem(m.from, m.to);
    EXPECT_EQ(uidsOf(row.get()), m.result) << m.from << "->" << m.to;
    EXPECT_EQ(panels()->isModified(), m.marks) << m.from << "->" << m.to;
  }

  fill();
  // An index beyond the end appends: 5 is accepted for a row of three. Index 0 inserts at the
  // front.
  row->createItemAt(5, RibbonItemType::Separator)->setUID(u"end");
  row->createItemAt(0, RibbonItemType::Separator)->setUID(u"first");
  EXPECT_EQ(uidsOf(row.get()), (std::vector<std::string>{"first", "A", "B", "C", "end"}));
  clear();
  // An unknown kind gives null and leaves the row untouched, so the result has to be checked
  // before it is used.
  EXPECT_EQ(row->createItemAt(-1, 13), nullptr);
  EXPECT_EQ(row->getItemCount(), 5);
  EXPECT_FALSE(s->isModified());

  // The row does not hold this item yet, so removing it must neither change the row nor delete the
  // item, which is still needed below.
  CKvRibbonItem* stranger = createRibbonItem(RibbonItemType::Button, s.get());
  row->removeItem(stranger);
  row->removeItemAt(9);
  EXPECT_EQ(row->getItemCount(), 5);
  EXPECT_FALSE(s->isModified());
  // From here on the row owns the item. The test does not use the pointer again after the
  // removeItem call further down.
  row->insertItemAt(stranger, 1);
  row->insertItemAt(stranger, 3);  // already held: not taken twice
  EXPECT_EQ(row->getItemCount(), 6);
  EXPECT_EQ(row->getItemAt(1), stranger);
  // Six items are held, so index 6 is just past the end.
  EXPECT_EQ(row->getItemAt(6), nullptr);
  row->removeItem(stranger);
  EXPECT_EQ(row->getItemCount(), 5);
  row->addItem(row.get());  // a container never holds itself
  EXPECT_EQ(row->getItemCount(), 5);
}

// An item that holds the container, at any depth, is not taken into it: the two would own
// each other and be deleted twice.
TEST_F(RibbonModel, ContainersRefuseTheItemsThatHoldThem) {
  struct Case {
    const char* what;
    int32_t top, middle;  // top holds middle, middle holds a row; the row is offered top
  };
  const Case cases[] = {
      {"row in row", RibbonItemType::Row, RibbonItemType::Row},
      {"row panel in row panel", RibbonItemType::RowPanel, RibbonItemType::Row},
      {"split button in row", RibbonItemType::SplitButton, RibbonItemType::Row},
      {"row in split button", RibbonItemType::Row, RibbonItemType::SplitButton},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto top = item<CKvRibbonItem>(c.top);
    // The three container classes each have a createItemAt of their own, so the class must be
    // found first. The final cast relies on the table, where whatever is neither a row nor a row
    // panel is a split button.
    auto add = [](CKvRibbonItem* container, int32_t kind) -> CKvRibbonItem* {
      if (auto* row = dynamic_cast<CKvRibbonRow*>(container)) return row->createItemAt(-1, kind);
      if (auto* rp = dynamic_cast<CKvRibbonRowPanel*>(container)) return rp->createItemAt(-1, kind);
      return static_cast<CKvRibbonSplitButton*>(container)->createItemAt(-1, kind);
    };
    // The chain is built from the top down, which leaves the innermost row two levels below the
    // item it will be offered.
    CKvRibbonItem* middle = add(top.get(), c.middle);
    auto* innermost = static_cast<CKvRibbonRow*>(add(middle, RibbonItemType::Row));
    clear();
    // Both ways of adding are tried, since each has to look up the chain of holders and not just
    // at the direct one. The unique_ptr still owns the top item, so taking it would give it two
    // owners.
    innermost->addItem(top.get());
    innermost->insertItemAt(top.get(), 0);
    EXPECT_EQ(innermost->getItemCount(), 0);
    EXPECT_FALSE(s->isModified());
    // An item that does not hold the container is still taken.
    innermost->addItem(createRibbonItem(c.middle, s.get()));
    // The item just added has the same kind as the middle one, so the refusal above rests on who
    // holds whom and not on the kind.
    EXPECT_EQ(innermost->getItemCount(), 1);
  }
}

// The copy brings the children and the command along as new objects and leaves the source as it
// was.
TEST_F(RibbonModel, SplitButtonCopyIsDeep) {
  auto source = item<CKvRibbonSplitButton>(RibbonItemType::SplitButton);
  source->setText(u"Arcs");
  source->setGrouping(1);
  source->getCommand()->setCommandType(RibbonCommandType::RibbonCommand);
  source->getCommand()->setCommandID(u"ARC");
  source->createItemAt(-1, RibbonItemType::CommandButton)->setUID(u"S1");
  source->createItemAt(-1, RibbonItemType::Separator)->setUID(u"S2");
  auto target = item<CKvRibbonSplitButton>(RibbonItemType::SplitButton);
  // This child must disappear: the target ends with the source's two children and not with three.
  target->createItemAt(-1, RibbonItemType::Button)->setUID(u"OLD");

  target->copyFrom(source.get());
  ASSERT_EQ(target->getItemCount(), 2);
  EXPECT_EQ(u8(target->getItemAt(0)->getUID()), "S1");
  EXPECT_EQ(target->getItemAt(1)->getType(), RibbonItemType::Separator);
  EXPECT_NE(target->getItemAt(0), source->getItemAt(0));
  EXPECT_EQ(u8(target->getText()), "Arcs");
  EXPECT_EQ(target->getGrouping(), 1);
  EXPECT_EQ(target->getCommand()->getCommandType(), RibbonCommandType::RibbonCommand);
  EXPECT_EQ(u8(target->getCommand()->getCommandID()), "ARC");
  // Each split button keeps a command object of its own, so a later change to one does not reach
  // the other.
  EXPECT_NE(target->getCommand(), source->getCommand());
  EXPECT_EQ(source->getItemCount(), 2);

  // Another kind is not copied; a row copying its own child survives.
  auto button = item<CKvRibbonButton>(RibbonItemType::Button);
  // A plain button cannot take over a split button, so its text stays empty.
  button->copyFrom(source.get());
  EXPECT_EQ(u8(button->getText()), "");
  auto row = item<CKvRibbonRow>(RibbonItemType::Row);
  auto* inner = static_cast<CKvRibbonRow*>(row->createItemAt(-1, RibbonItemType::Row));
  inner->createItemAt(-1, RibbonItemType::Button)->setUID(u"deep");
  // The source is a child of the target, and replacing the target's children removes it. Its
  // content must therefore be copied before the old children go. The row ends up holding the
  // "deep" button directly, and inner may not be used afterwards.
  row->copyFrom(inner);
  ASSERT_EQ(row->getItemCount(), 1);
  EXPECT_EQ(u8(row->getItemAt(0)->getUID()), "deep");
}

// Which flag each change raises.
TEST_F(RibbonModel, MarkingGoesToTheFamilyFlag) {
  // One object for each family is made before the loop. The cases catch these pointers by
  // reference, so the objects must stay in place while the table runs.
  CKvRibbonPanelSource* panel = panels()->createPanelSourceAt(-1, u"P");
  auto* row = static_cast<CKvRibbonRow*>(panel->createItemAt(-1, RibbonItemType::Row));
  auto* button =
      static_cast<CKvRibbonCommandButton*>(row->createItemAt(-1, RibbonItemType::CommandButton));
  CKvRibbonTabSource* tab = ribbon()->getTabSourceCollection()->createTabSourceAt(-1, u"T");
  CKvRibbonPanelSourceReference* reference = tab->createPanelReferenceAt(-1);
  CKvRibbonTabSelector* selector =
      ribbon()->getTabSelectorCollection()->findTabSelectorByRule(u"AcLineSelected");
  CKvQuickAccessToolbar* qat = qats()->createQuickAccessToolbarAt(-1, u"Q");
  CKvRibbonItem* standard = qat->createItemAt(-1, RibbonItemType::QuickAccessToolbarStandardItem);
  auto* qatButton =
      static_cast<CKvRibbonCommandButton*>(qat->createItemAt(-1, RibbonItemType::CommandButton));

  // Names the one family flag a case should raise; None means that no flag may go up.
  enum Flag { Panels, Tabs, Selectors, Qat, None };
  struct Case {
    const char* what;
    std::function<void()> change;
    Flag flag;
  };
  // Some results are not what the place in the tree suggests. Changing a tab or its list of
  // references raises the panels' flag, and only a setter on the reference itself raises the tabs'
  // flag. A button inside a quick access toolbar also marks the panels, while a standard item
  // there marks the toolbars. Setting a selector's UID marks nothing. The cases run in order:
  // "same value still marks" needs the key tip set by the case before it.
  const Case cases[] = {
      {"item setter", [&] { button->setKeyTip(u"K"); }, Panels},
      {"same value still marks", [&] { button->setKeyTip(u"K"); }, Panels},
      {"panel setter", [&] { panel->setText(u"x"); }, Panels},
      {"launcher", [&] { panel->getDialogBoxLauncher()->setCommandID(u"C"); }, Panels},
      {"tab setter", [&] { tab->setText(u"x"); }, Panels},
      {"tab reference list", [&] { tab->createPanelReferenceAt(0); }, Panels},
      {"reference setter", [&] { reference->setPanelId(u"P"); }, Tabs},
      {"tab collection", [&] { ribbon()->getTabSourceCollection()->moveTabSource(0, 0); }, None},
      {"selector setter", [&] { selector->setUID(u"U"); }, None},
      {"selector tabs", [&] { selector->insertTabAt(-1, u"T"); }, Selectors},
      {"selector blank tab", [&] { selector->insertTabAt(-1, u"  "); }, None},
      {"toolbar setter", [&] { qat->setName(u"x"); }, Qat},
      {"standard item", [&] { standard->setId(u"Save"); }, Qat},
      {"button in a toolbar", [&] { qatButton->setMenuMacroID(u"M"); }, Panels},
      {"alias already held",
       [&] {
         // The first alias is new and raises the flag. The second is trimmed and equals it
         // ignoring case, so it adds nothing.
         panel->addAlias(u"A");
         panel->addAlias(u" a ");
       },
       Panels},
      {"no alias to clear", [&] { tab->clearAliases(); }, None},
  };
  for (const Case& c : cases) {
    // Without this, a flag raised by an earlier case would count for the next one.
    clear();
    c.change();
    SCOPED_TRACE(c.what);
    // All four family flags are compared in every case, so a change that also marks a second
    // family fails, not only one that misses its own.
    EXPECT_EQ(panels()->isModified(), c.flag == Panels);
    EXPECT_EQ(ribbon()->getTabSourceCollection()->isModified(), c.flag == Tabs);
    EXPECT_EQ(ribbon()->getTabSelectorCollection()->isModified(), c.flag == Selectors);
    EXPECT_EQ(qats()->isModified(), c.flag == Qat);
    // The ribbon's flag is the sum of its three collections. The quick access toolbars lie outside
    // it and show up only in the menu group's flag, checked next.
    EXPECT_EQ(ribbon()->isModified(), c.flag == Panels || c.flag == Tabs || c.flag == Selectors);
    EXPECT_EQ(s->getMenuGroup()->isModified(), c.flag != None);
  }
  // The root's setModified reaches all three collections.
  ribbon()->getTabSourceCollection()->setModified(true);
  ribbon()->getTabSelectorCollection()->setModified(true);
  panels()->setModified(true);
  // All three were raised first, so a collection that this call missed would keep the ribbon
  // modified.
  ribbon()->setModified(false);
  EXPECT_FALSE(ribbon()->isModified());
}
