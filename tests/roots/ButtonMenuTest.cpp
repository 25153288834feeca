/*
 * Checks the button groups of the digitizer and mouse roots, two families that share one reader
 * and whose written files differ only in the name of the root element. Tests fill both roots of
 * one section and compare them, or edit one and see that the other stays unmarked. Modified flags
 * are cleared just before the edit under test, so that earlier building steps cannot account for a
 * mark. The list rules for moving, finding and copying are tried on the digitizer side.
 */
#include "roots/ButtonMenu.h"

#include "menus/LegacyRoot.h"
#include "roots/ButtonMenuFormat.h"
#include "roots/RootsTestSupport.h"
#include "section/MenuGroup.h"

using namespace cuikit;
using namespace cuikit::test;

namespace {

// GoogleTest makes a new fixture object for each test, so each one starts with its own new
// section.
class ButtonMenuTest : public HostTest {
 protected:
  CKvDigitizerButtonRoot* digitizer() { return section->getMenuGroup()->getDigitizerButtonRoot(); }
  CKvMouseButtonRoot* mouse() { return section->getMenuGroup()->getMouseButtonRoot(); }
  SectionPtr section;
};

// The root element is called R, after neither family, so the reader has to work from the children
// alone. The four items cover BlankLine as false, in capitals, true beside a macro, and missing;
// the second group has no UID.
const char* const kGroups =
    "<R><ButtonGroup UID=\"G1\"><ModifiedRev MajorVersion=\"2\"/><Alias>AUX1</Alias>"
    "<ButtonItem BlankLine=\"false\" UID=\"plain\"/>"
    "<ButtonItem BlankLine=\"TRUE\" UID=\"capital\"/>"
    "<ButtonItem BlankLine=\"true\" UID=\"macro\"><MenuItem><MacroRef MenuMacroID=\"MM\"/>"
    "</MenuItem></ButtonItem>"
    "<ButtonItem UID=\"noattr\"/>"
    "</ButtonGroup><ButtonGroup><ButtonItem/></ButtonGroup></R>";

TEST_F(ButtonMenuTest, OneReaderServesBothFamilies) {
  Fragment doc = parse(write("b.cui", kGroups));
  readButtonRoot(doc.root(), digitizer());
  readButtonRoot(doc.root(), mouse());
  EXPECT_EQ(dumpOf(section.get())["digitizerButtonGroups"],
            dumpOf(section.get())["mouseButtonGroups"]);
  ASSERT_EQ(mouse()->getGroupCount(), 1);  // the group without a UID is dropped
  CKvMouseButtonGroup* group = mouse()->getGroupAt(0);
  EXPECT_EQ(group->getMajorVersion(), 2);
  struct Case {
    const char* uid;
    bool blank;
  };
  // "TRUE" counts like "true", a missing attribute means false, and a macro wins over the
  // attribute: the third item says BlankLine="true" and still reads as not blank.
  const Case cases[] = {{"plain", false}, {"capital", true}, {"macro", false}, {"noattr", false}};
  ASSERT_EQ(group->getItemCount(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(u8(group->getItemAt(i)->getUID()), cases[i].uid);
    EXPECT_EQ(group->getItemAt(i)->isBlankLine(), cases[i].blank) << cases[i].uid;
  }
  EXPECT_EQ(group->getItemAt(4), nullptr);
  EXPECT_EQ(group->getItemAt(-1), nullptr);
  // The group has the single alias AUX1 at index 0. Past the end, texts come back empty where
  // items come back null.
  EXPECT_EQ(u8(group->getAliasAt(1)), "");

  // The writers differ only in the root element.
  ASSERT_EQ(writeDigitizerButtonRoot(pd(file("d.cui")), digitizer()), PartResult::Written);
  ASSERT_EQ(writeMouseButtonRoot(pd(file("m.cui")), mouse()), PartResult::Written);
  std::string d = readFile(file("d.cui")), m = readFile(file("m.cui"));
  // The search goes on behind the inserted text, so it ends even when the new text contains the
  // old one. The text to replace must not be empty, as an empty one is found at every position.
  auto replaceAll = [](std::string s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
      s.replace(at, from.size(), to);
    return s;
  };
  // Guards the next check: were both files written with the same root name, the replacement would
  // have nothing to prove.
  EXPECT_NE(d, m);
  EXPECT_EQ(replaceAll(d, "DigitizerButtonRoot", "MouseButtonRoot"), m);
  // Blank or empty macro: no "MenuItem"; only the "macro" item has one.
  EXPECT_EQ(m.find("<MenuItem>"), m.rfind("<MenuItem>"));
  EXPECT_NE(m.find("<MacroRef MenuMacroID=\"MM\" />"), std::string::npos);
}

TEST_F(ButtonMenuTest, MouseEditsMarkOnlyTheMouseRoot) {
  CKvMouseButtonItem* item = mouse()->createGroupAt(-1, u"G")->createItemAt(-1);
  digitizer()->createGroupAt(-1, u"D")->createItemAt(-1);
  // Clearing on the section reaches the roots below it, so the marks checked next come from
  // setMenuMacroID alone.
  section->setModified(false);
  item->setMenuMacroID(u"MM");
  EXPECT_TRUE(mouse()->isModified());
  EXPECT_FALSE(digitizer()->isModified());
  // A digitizer edit also marks the legacy root, as shown below; a mouse edit does not pass
  // through it.
  EXPECT_FALSE(section->getMenuGroup()->getLegacyRoot()->isModified());
  section->setModified(false);
  digitizer()->getGroupAt(0)->getItemAt(0)->setUID(u"X");
  EXPECT_TRUE(digitizer()->isModified());
  EXPECT_TRUE(section->getMenuGroup()->getLegacyRoot()->isModified());
  EXPECT_FALSE(mouse()->isModified());
}

TEST_F(ButtonMenuTest, GroupAndRootListRules) {
  CKvDigitizerButtonGroup* a = digitizer()->createGroupAt(-1, u"A");
  CKvDigitizerButtonGroup* b = digitizer()->createGroupAt(0, u"B");
  EXPECT_EQ(digitizer()->getGroupAt(0), b);
  // Aliases are trimmed and compared without regard to case, so " Puck " is held and "PUCK" is
  // refused as a duplicate.
  a->addAlias(u" Puck ");
  a->addAlias(u"PUCK");
  EXPECT_EQ(a->getAliasCount(), 1);
  EXPECT_EQ(digitizer()->findGroupByAlias(u"puck"), a);
  EXPECT_EQ(digitizer()->findGroupByUID(u"b"), b);
  EXPECT_EQ(digitizer()->findGroupByUID(u""), nullptr);

  CKvDigitizerButtonItem* first = a->createItemAt(-1);
  CKvDigitizerButtonItem* second = a->createItemAt(0);
  a->createItemAt(-1);
  // The order before is second, first, third. Taking out index 0 leaves first, third, and putting
  // it back at 2 - 1 = 1 gives first, second, third.
  a->moveItem(0, 2);  // towards the end: lands at to - 1
  EXPECT_EQ(a->getItemAt(0), first);
  EXPECT_EQ(a->getItemAt(1), second);
  a->moveItem(0, 3);  // out of range: nothing
  EXPECT_EQ(a->getItemAt(0), first);
  a->insertItemAt(first, 0);  // already held: nothing
  EXPECT_EQ(a->getItemCount(), 3);
  a->removeItem(first);
  EXPECT_EQ(a->getItemAt(0), second);

  digitizer()->setModified(false);
  a->clearAliases();
  EXPECT_TRUE(digitizer()->isModified());
  digitizer()->setModified(false);
  a->clearAliases();  // nothing held: nothing marked
  EXPECT_FALSE(digitizer()->isModified());

  SectionPtr other;
  CKvDigitizerButtonRoot* copy = other->getMenuGroup()->getDigitizerButtonRoot();
  // The copy is deep: new items, owned by the target's section.
  copy->copyFrom(digitizer());
  ASSERT_EQ(copy->getGroupCount(), 2);
  EXPECT_EQ(copy->getGroupAt(1)->getItemCount(), 2);
  EXPECT_NE(copy->getGroupAt(1)->getItemAt(0), second);
  EXPECT_EQ(copy->getGroupAt(1)->getItemAt(0)->getOwner(), other.get());
  // Two groups are held, so 2 is the first index past the end.
  for (int32_t index : {-1, 2, INT32_MAX}) {
    EXPECT_EQ(digitizer()->getGroupAt(index), nullptr) << index;
    EXPECT_EQ(mouse()->getGroupAt(index), nullptr) << index;
  }
  EXPECT_EQ(writeMouseButtonRoot(pd(file("m.cui")), mouse()), PartResult::Nothing);
}

}  // namespace
