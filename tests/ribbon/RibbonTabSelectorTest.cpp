// The tab selector map: predefined rules, rule order, exact keys, and the key that never moves.
#include <functional>
#include <memory>

#include "ribbon/RibbonTab.h"
#include "ribbon/RibbonTabSelector.h"
#include "ribbon/RibbonTabSelectorImpl.h"
#include "section/MenuGroup.h"
#include "support/TestHost.h"

using namespace cuikit::test;

namespace {
class TabSelectors : public HostTest {
 protected:
  CKvRibbonTabSelectorCollection* selectors() {
    return s->getMenuGroup()->getRibbonRoot()->getTabSelectorCollection();
  }
  SectionPtr s;
};
}  // namespace

TEST_F(TabSelectors, NewCollectionHoldsThePredefinedRulesInRuleOrder) {
  CKvRibbonTabSelectorCollection* c = selectors();
  ASSERT_EQ(c->getTabSelectorCount(), 76);
  EXPECT_EQ(u8(c->getTabSelectorAt(0)->getRule()), "Ac3DPolylineSelected");
  EXPECT_EQ(u8(c->getTabSelectorAt(75)->getRule()), "AcXrefSelected");
  EXPECT_EQ(c->getTabSelectorAt(-4), c->getTabSelectorAt(0));
  EXPECT_EQ(c->getTabSelectorAt(76), nullptr);
  for (int i = 1; i < 76; ++i)
    EXPECT_LT(c->getTabSelectorAt(i - 1)->getRule().str(), c->getTabSelectorAt(i)->getRule().str());
  EXPECT_EQ(u8(c->findTabSelectorByRule(u"AcTableCellSelected")->getDisplayText()),
            "Table cell(s) selected");
  EXPECT_FALSE(c->isModified());
}

// The predefined selectors are made when the collection is first looked at, whatever that is.
TEST_F(TabSelectors, ThePredefinedRulesAreThereWhateverIsAskedFirst) {
  struct Case {
    const char* what;
    std::function<void(CKvRibbonTabSelectorCollection*)> first;
    int32_t count;
  };
  const Case cases[] = {
      {"removal by rule", [](auto* c) { c->removeTabSelectorByRule(u"AcLineSelected"); }, 75},
      {"removal by index", [](auto* c) { c->removeTabSelectorAt(0); }, 75},
      {"a held rule defined", [](auto* c) { c->defineTabSelector(u"AcLineSelected", u"L"); }, 76},
  };
  for (const Case& k : cases) {
    SectionPtr fresh;
    CKvRibbonTabSelectorCollection* c =
        fresh->getMenuGroup()->getRibbonRoot()->getTabSelectorCollection();
    k.first(c);
    EXPECT_EQ(c->getTabSelectorCount(), k.count) << k.what;
    EXPECT_TRUE(c->isModified()) << k.what;
  }
}

TEST_F(TabSelectors, LookupIsExact) {
  EXPECT_NE(selectors()->findTabSelectorByRule(u"AcLineSelected"), nullptr);
  EXPECT_EQ(selectors()->findTabSelectorByRule(u"aclineselected"), nullptr);
  EXPECT_EQ(selectors()->findTabSelectorByRule(u""), nullptr);
  EXPECT_EQ(selectors()->findTabSelectorByRule(nullptr), nullptr);
}

TEST_F(TabSelectors, DefineAddAndRemove) {
  CKvRibbonTabSelectorCollection* c = selectors();
  CKvRibbonTabSelector* custom = c->defineTabSelector(u"ZzCustom", u"Custom");
  EXPECT_EQ(c->getTabSelectorCount(), 77);
  EXPECT_EQ(c->getTabSelectorAt(76), custom);
  EXPECT_FALSE(c->isModified());  // a new rule is not a change of a held one
  EXPECT_EQ(c->defineTabSelector(u"ZzCustom", u"Renamed"), custom);
  EXPECT_EQ(u8(custom->getDisplayText()), "Renamed");
  EXPECT_TRUE(c->isModified());

  // A second selector for a held rule is not taken and stays the caller's; the collection
  // is marked all the same. One for a new rule goes to its rule's place, whatever the index.
  c->setModified(false);
  CKvRibbonTabSelector* held = c->findTabSelectorByRule(u"AcLineSelected");
  auto second = std::make_unique<CRibbonTabSelectorImpl>(s.get());
  second->setRule(u"AcLineSelected");
  c->addTabSelector(second.get());
  EXPECT_EQ(c->findTabSelectorByRule(u"AcLineSelected"), held);
  EXPECT_TRUE(c->isModified());
  auto* early = new CRibbonTabSelectorImpl(s.get());
  early->setRule(u"Aa");
  c->insertTabSelectorAt(early, 40);
  EXPECT_EQ(c->getTabSelectorAt(0), early);
  c->addTabSelector(early);  // already held: not taken twice
  EXPECT_EQ(c->getTabSelectorCount(), 78);
  c->removeTabSelector(early);
  EXPECT_EQ(c->getTabSelectorCount(), 77);

  // setRule does not re-key a held selector.
  held->setRule(u"X");
  EXPECT_EQ(c->findTabSelectorByRule(u"AcLineSelected"), held);
  EXPECT_EQ(c->findTabSelectorByRule(u"X"), nullptr);
  c->removeTabSelector(held);  // looks up "X": nothing held there
  EXPECT_EQ(c->getTabSelectorCount(), 77);
  c->removeTabSelectorByRule(u"AcLineSelected");
  EXPECT_EQ(c->getTabSelectorCount(), 76);
  c->removeTabSelectorAt(76);
  EXPECT_EQ(c->getTabSelectorCount(), 76);
  c->removeTabSelectorAt(0);
  EXPECT_EQ(u8(c->getTabSelectorAt(0)->getRule()), "Ac3PointAngularDimensionSelected");
}

TEST_F(TabSelectors, TabListRules) {
  CKvRibbonTabSelector* sel = selectors()->findTabSelectorByRule(u"AcHatchSelected");
  sel->insertTabAt(-1, u" T1 ");
  sel->insertTabAt(-1, u"t1");
  sel->insertTabAt(-1, u"");
  sel->insertTabAt(0, u"T0");
  sel->insertTabAt(9, u"T2");
  EXPECT_EQ(sel->getTabCount(), 3);
  EXPECT_EQ(u8(sel->getTabAt(0)), "T0");
  EXPECT_EQ(u8(sel->getTabAt(1)), "T1");
  EXPECT_EQ(u8(sel->getTabAt(5)), "");
  sel->moveTab(0, 2);
  EXPECT_EQ(u8(sel->getTabAt(1)), "T0");
  selectors()->setModified(false);
  sel->clearTabs();
  EXPECT_TRUE(selectors()->isModified());
  selectors()->setModified(false);
  sel->clearTabs();
  EXPECT_FALSE(selectors()->isModified());
  EXPECT_FALSE(sel->hasTabs());
}
