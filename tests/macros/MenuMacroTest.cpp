/*
 * Checks macros, their groups and the group root in memory, without XML. The first tests cover one
 * macro: what its setters store, when they mark the section as modified, and how its current and
 * base records are compared, copied and kept apart. The fixture tests then use a group of four
 * macros for look-ups, removal, insertion, ownership and deep copies. The last tests hold the
 * look-ups against a plain scan through a long run of random edits. Removal hands an element back
 * to the caller, so the tests put it into a unique_ptr or back into a list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "macros/Accelerator.h"
#include "macros/MenuMacroImpl.h"
#include "section/MenuGroup.h"
#include "support/TestHost.h"

using namespace cuikit::test;

namespace {

// The root belongs to the section, so the pointer is good for as long as the SectionPtr lives.
CKvMacroGroupRoot* macrosOf(const SectionPtr& s) { return s->getMenuGroup()->getMacroGroupRoot(); }

TEST(MenuMacroTest, NewMacroDefaultsAndIsUnchanged) {
  // A null owner is allowed, which lets these tests keep a macro on the stack without a section.
  CMenuMacroImpl macro(nullptr);
  EXPECT_TRUE(macro.getUID().isEmpty());
  EXPECT_EQ(macro.getType(), 0);
  EXPECT_EQ(macro.getNameXlate(), 1);
  EXPECT_EQ(macro.getHelpStringXlate(), 1);
  EXPECT_EQ(macro.getCLICommandXlate(), 1);
  EXPECT_EQ(macro.getBaseNameXlate(), 1);
  EXPECT_EQ(macro.getRevisionUser(), 0);
  EXPECT_EQ(macro.getBaseUserVersion(), 0);
  EXPECT_TRUE(macro.isUnchanged());
  // Without an owner everything can be edited and nothing is marked.
  macro.setName(u"Line");
  EXPECT_EQ(macro.getName().view(), u"Line");
  EXPECT_TRUE(macro.getMenuGroupName().isEmpty());
}

TEST(MenuMacroTest, SettersStoreTheirRulesAndMarkTheRoot) {
  SectionPtr s;
  CKvMenuMacro* m = macrosOf(s)->createMacroGroup(u"G")->createMacro(u"ID_Line");
  // Making the group and macro has already marked the section; without clearing that, the checks
  // below would pass whatever setCommand did.
  s->setModified(false);
  m->setCommand(u"^C^C_line \t ");
  EXPECT_EQ(m->getCommand().view(), u"^C^C_line");
  EXPECT_TRUE(macrosOf(s)->isModified());
  EXPECT_TRUE(s->isModified());
  // The base command is stored as given, blanks included, unlike the current one, where the blank,
  // tab and blank at the end were cut.
  m->setBaseCommand(u"line  ");
  EXPECT_EQ(m->getBaseCommand().view(), u"line  ");

  m->setNameUID(u"XLS_1");
  m->setName(u"");
  EXPECT_EQ(m->getNameUID().view(), u"XLS_1");  // the name keeps its UID
  // Help string and CLI command treat their UID differently from the name: a non-empty text leaves
  // it alone, but an empty or null text clears it. The UID is set first each time so that there is
  // something to lose.
  m->setHelpStringUID(u"XLS_2");
  m->setHelpString(u"Draws");
  EXPECT_EQ(m->getHelpStringUID().view(), u"XLS_2");
  m->setHelpString(u"");
  EXPECT_TRUE(m->getHelpStringUID().isEmpty());
  m->setCLICommandUID(u"XLS_3");
  m->setCLICommand(nullptr);
  EXPECT_TRUE(m->getCLICommandUID().isEmpty());
  m->setBaseHelpStringUID(u"XLS_4");
  m->setBaseHelpString(u"");
  EXPECT_TRUE(m->getBaseHelpStringUID().isEmpty());
  m->setBaseCLICommandUID(u"XLS_5");
  m->setBaseCLICommand(u"");
  EXPECT_TRUE(m->getBaseCLICommandUID().isEmpty());

  // Every setter of both records marks.
  using Edit = std::function<void(CKvMenuMacro*)>;
  const Edit edits[] = {
      [](CKvMenuMacro* x) { x->setType(3); },
      [](CKvMenuMacro* x) { x->setRevisionUser(2); },
      [](CKvMenuMacro* x) { x->setMajorVersion(2); },
      [](CKvMenuMacro* x) { x->setNameXlate(0); },
      [](CKvMenuMacro* x) { x->setSmallImage(u"a.png"); },
      [](CKvMenuMacro* x) { x->setToolTip(u"topic"); },
      [](CKvMenuMacro* x) { x->setUID(u"ID_2"); },
      [](CKvMenuMacro* x) { x->setBaseType(4); },
      [](CKvMenuMacro* x) { x->setBaseMinorVersion(1); },
      [](CKvMenuMacro* x) { x->setBaseLargeImage(u"b.png"); },
      [](CKvMenuMacro* x) { x->addTag(u"t"); },
      [](CKvMenuMacro* x) { x->addBaseTag(u"t"); },
      [](CKvMenuMacro* x) { x->revertToBase(); },
  };
  for (size_t i = 0; i < std::size(edits); ++i) {
    // The flag is cleared before each edit; otherwise the mark left by the first one would hide a
    // setter that does not mark.
    s->setModified(false);
    edits[i](m);
    EXPECT_TRUE(macrosOf(s)->isModified()) << "edit " << i;
  }
}

// Five tags are offered and two kept, "Ändern" and "draw": the second spelling differs in case
// alone, and empty and null are refused. Positions out of range read as an empty text and remove
// nothing.
TEST(MenuMacroTest, TagsAreUniqueIgnoringCaseAndClearMarksOnlyWhenHeld) {
  SectionPtr s;
  CKvMenuMacro* m = macrosOf(s)->createMacroGroup(u"G")->createMacro(u"ID");
  m->addTag(u"Ändern");
  m->addTag(u"ändern");
  m->addTag(u"");
  m->addTag(nullptr);
  m->addTag(u"draw");
  ASSERT_EQ(m->getTagsCount(), 2);
  EXPECT_EQ(m->getTagAt(1).view(), u"draw");
  EXPECT_TRUE(m->getTagAt(2).isEmpty());
  EXPECT_TRUE(m->getTagAt(-1).isEmpty());
  m->removeTag(u"DRAW");
  m->removeTagAt(7);
  m->removeTag(nullptr);
  EXPECT_EQ(m->getTagsCount(), 1);
  m->clearTags();
  EXPECT_EQ(m->getTagsCount(), 0);
  // With both lists empty, clearing or removing changes nothing, and so the section must stay
  // unmarked.
  s->setModified(false);
  m->clearTags();
  m->removeTagAt(0);
  m->clearBaseTags();
  EXPECT_FALSE(s->isModified());
  m->addBaseTag(u"x");
  EXPECT_EQ(m->getBaseTagsCount(), 1);
  EXPECT_EQ(m->getTagsCount(), 0);
}

TEST(MenuMacroTest, IsUnchangedComparesTheListedFieldsOnly) {
  using Edit = std::function<void(CKvMenuMacro*)>;
  // Each case starts from equal records and makes one kind of edit to the current one; the flag
  // says whether the macro still counts as unchanged. Type, command, name, help string, CLI
  // command, tool tip, images and tags count. UIDs, xlate flags and stamps do not. Texts are
  // compared ignoring case, except the command.
  const std::pair<Edit, bool> cases[] = {
      {[](CKvMenuMacro*) {}, true},
      {[](CKvMenuMacro* m) { m->setCommand(u"_line"); }, false},
      {[](CKvMenuMacro* m) { m->setCommand(u"^C^C_LINE"); }, false},  // command is exact
      {[](CKvMenuMacro* m) { m->setName(u"LINE"); }, true},
      {[](CKvMenuMacro* m) { m->setName(u"Arc"); }, false},
      {[](CKvMenuMacro* m) { m->setNameUID(u"other"); }, true},
      {[](CKvMenuMacro* m) { m->setNameXlate(0); }, true},
      {[](CKvMenuMacro* m) { m->setRevisionUser(9); }, true},
      {[](CKvMenuMacro* m) { m->setUserVersion(9); }, true},
      {[](CKvMenuMacro* m) { m->setType(7); }, false},
      {[](CKvMenuMacro* m) { m->setHelpString(u"DRAWS ÄNDERN"); }, true},
      {[](CKvMenuMacro* m) { m->setHelpString(u"other"); }, false},
      {[](CKvMenuMacro* m) { m->setCLICommand(u"x"); }, false},
      {[](CKvMenuMacro* m) { m->setToolTip(u"TOPIC"); }, true},
      {[](CKvMenuMacro* m) { m->setToolTip(u"other"); }, false},
      {[](CKvMenuMacro* m) { m->setSmallImage(u"A.PNG"); }, true},
      {[](CKvMenuMacro* m) { m->setLargeImage(u"c.png"); }, false},
      {[](CKvMenuMacro* m) { m->addTag(u"extra"); }, false},
      {[](CKvMenuMacro* m) {
         m->clearTags();
         m->addTag(u"TWO");
         m->addTag(u"one");
       },
       false},  // same tags, other positions
      {[](CKvMenuMacro* m) {
         m->clearTags();
         m->addTag(u"ONE");
         m->addTag(u"two");
       },
       true},
  };
  int i = 0;
  for (const auto& [edit, unchanged] : cases) {
    CMenuMacroImpl m(nullptr);
    // Fills the current record on the first pass and the base on the second, with the same values,
    // so that the edit is the one difference between them.
    for (bool base : {false, true}) {
      if (!base) {
        m.setName(u"Line"), m.setCommand(u"^C^C_line"), m.setHelpString(u"Draws ändern");
        m.setToolTip(u"topic"), m.setSmallImage(u"a.png"), m.setLargeImage(u"b.png");
        m.addTag(u"one"), m.addTag(u"two");
      } else {
        m.setBaseName(u"Line"), m.setBaseCommand(u"^C^C_line"),
            m.setBaseHelpString(u"Draws ändern");
        m.setBaseToolTip(u"topic"), m.setBaseSmallImage(u"a.png"), m.setBaseLargeImage(u"b.png");
        m.addBaseTag(u"one"), m.addBaseTag(u"two");
      }
    }
    // If the two records did not start equal, the cases expecting false would prove nothing.
    ASSERT_TRUE(m.isUnchanged());
    edit(&m);
    EXPECT_EQ(m.isUnchanged(), unchanged) << "case " << i++;
  }
}

TEST(MenuMacroTest, RevertCopyAndSameAs) {
  SectionPtr s;
  CKvMacroGroup* g = macrosOf(s)->createMacroGroup(u"G");
  CKvMenuMacro* m = g->createMacro(u"ID");
  m->setBaseName(u"Base");
  m->setBaseNameUID(u"U1");
  m->setBaseRevisionMajor(3);
  m->setBaseUserVersion(4);
  m->setBaseCommand(u"base ");
  m->addBaseTag(u"bt");
  m->setName(u"Current");
  m->addTag(u"ct");
  // Copies the base record whole, with UIDs, stamps and tags. The tags are replaced, not merged,
  // so "ct" is gone. The command keeps its trailing blank, which setCommand would have cut. The
  // macro's own UID belongs to neither record and stays "ID".
  m->revertToBase();
  EXPECT_EQ(m->getName().view(), u"Base");
  EXPECT_EQ(m->getNameUID().view(), u"U1");
  EXPECT_EQ(m->getRevisionMajor(), 3);
  EXPECT_EQ(m->getUserVersion(), 4);
  EXPECT_EQ(m->getCommand().view(), u"base ");
  ASSERT_EQ(m->getTagsCount(), 1);
  EXPECT_EQ(m->getTagAt(0).view(), u"bt");
  EXPECT_EQ(m->getUID().view(), u"ID");

  // The copy takes over the UID and both records, but keeps the owner it was created with.
  CKvMenuMacro* copy = g->createMacro(u"other");
  copy->copyFrom(m);
  EXPECT_TRUE(copy->isSameAs(m));
  EXPECT_EQ(copy->getBaseNameUID().view(), u"U1");
  EXPECT_EQ(copy->getOwner(), s.get());
  // From here UID, name and command differ between the two in case alone: "ID" and "id", "Base"
  // and "BASE", "base" and "BASE". isSameAs accepts that for the command as well, where
  // isUnchanged insists on exact case.
  m->setCommand(u"base");
  copy->setUID(u"id");
  copy->setName(u"BASE");
  copy->setCommand(u"BASE");
  EXPECT_TRUE(copy->isSameAs(m));  // ignoring case
  copy->setCommand(u"x");
  EXPECT_FALSE(copy->isSameAs(m));
  EXPECT_FALSE(m->isSameAs(nullptr));
  copy->copyFrom(nullptr);  // nothing
  EXPECT_EQ(copy->getCommand().view(), u"x");
  // The name is set long after the macro was made, so the macro has to ask its owner each time and
  // cannot keep a copy.
  s->getMenuGroup()->setName(u"ACME");
  EXPECT_EQ(m->getMenuGroupName().view(), u"ACME");
}

// A macro read with one record holds it once for both; a change of either record, by any
// setter, leaves the other as it was read.
TEST(MenuMacroTest, TheTwoRecordsStaySeparateWhenOneChanges) {
  // Builds a macro the way reading does: passing no second record makes the one given serve as
  // current and base.
  auto read = [] {
    auto macro = std::make_unique<CMenuMacroImpl>(nullptr);
    cuikit::MacroRecord record;
    record.texts.set(cuikit::kName, u"Line");
    record.texts.set(cuikit::kCommand, u"_line");
    record.tags.insertUntrimmedAt(u"draw", -1);
    macro->setRecords(std::move(record), std::nullopt);
    return macro;
  };
  // `change` edits one record and `otherAsRead` looks at the other, which must still show "Line",
  // "_line", one tag or type 0.
  struct Case {
    const char* what;
    std::function<void(CKvMenuMacro*)> change;
    std::function<bool(CKvMenuMacro*)> otherAsRead;
  };
  const Case cases[] = {
      {"name", [](CKvMenuMacro* m) { m->setName(u"Arc"); },
       [](CKvMenuMacro* m) { return m->getBaseName().view() == u"Line"; }},
      {"command", [](CKvMenuMacro* m) { m->setCommand(u"_arc"); },
       [](CKvMenuMacro* m) { return m->getBaseCommand().view() == u"_line"; }},
      {"tag", [](CKvMenuMacro* m) { m->removeTagAt(0); },
       [](CKvMenuMacro* m) { return m->getBaseTagsCount() == 1; }},
      {"type", [](CKvMenuMacro* m) { m->setType(3); },
       [](CKvMenuMacro* m) { return m->getBaseType() == 0; }},
      {"base name", [](CKvMenuMacro* m) { m->setBaseName(u"Arc"); },
       [](CKvMenuMacro* m) { return m->getName().view() == u"Line"; }},
      {"base tag", [](CKvMenuMacro* m) { m->addBaseTag(u"more"); },
       [](CKvMenuMacro* m) { return m->getTagsCount() == 1; }},
  };
  for (const Case& c : cases) {
    auto macro = read();
    EXPECT_TRUE(macro->isUnchanged()) << c.what;
    EXPECT_EQ(macro->getBaseName().view(), u"Line") << c.what;
    c.change(macro.get());
    EXPECT_TRUE(c.otherAsRead(macro.get())) << c.what;
    EXPECT_FALSE(macro->isUnchanged()) << c.what;
    // Copying must carry over both records as they now stand, not go back to one for both.
    CMenuMacroImpl copy(nullptr);
    copy.copyFrom(macro.get());
    EXPECT_TRUE(c.otherAsRead(&copy)) << c.what;
    // After a change to either side, reverting makes the current record equal to the base again,
    // so the macro counts as unchanged.
    macro->revertToBase();
    EXPECT_TRUE(macro->isUnchanged()) << c.what;
    EXPECT_EQ(macro->getName().view(), macro->getBaseName().view()) << c.what;
  }
}

// Sets up one group with four macros: 0 is A/line, 1 is B/Arc, 2 is C/line and 3 is b/arc. "B" and
// "b" tell exact UID matching from matching that ignores case, and the two "line" commands tell
// the first match from a later one. Each test gets a fresh fixture, so edits do not carry over.
struct GroupFixture : ::testing::Test {
  GroupFixture() {
    group = macrosOf(s)->createMacroGroup(u"G");
    const char16_t* commands[][2] = {
        {u"A", u"line"}, {u"B", u"Arc"}, {u"C", u"line"}, {u"b", u"arc"}};
    // createMacro reuses a macro with the same UID in exact case, so "b" becomes a fourth macro
    // next to "B".
    for (auto& [uid, command] : commands) group->createMacro(uid)->setCommand(command);
  }
  SectionPtr s;
  CKvMacroGroup* group;
};

TEST_F(GroupFixture, LookupsInAGroup) {
  struct Case {
    const char* what;
    std::function<CKvMenuMacro*(int32_t*)> find;
    int32_t index;  // -1: found nothing
  };
  // UID look-up is exact, and so is look-up by command: "arc" passes over "Arc" at 1 and finds 3.
  // Looking up both takes the UID exactly but the command ignoring case, so "B" with "ARC" finds
  // 1. An empty or null key finds nothing, and neither does a start index below 0 or at the count.
  const Case cases[] = {
      {"uid exact", [&](int32_t* i) { return group->findMacroByUID(u"b", i); }, 3},
      {"uid B", [&](int32_t* i) { return group->findMacroByUID(u"B", i); }, 1},
      {"uid other case", [&](int32_t* i) { return group->findMacroByUID(u"c", i); }, -1},
      {"uid empty", [&](int32_t* i) { return group->findMacroByUID(u"", i); }, -1},
      {"uid null", [&](int32_t* i) { return group->findMacroByUID(nullptr, i); }, -1},
      {"command", [&](int32_t* i) { return group->findMacroByCommand(u"line", i, 0); }, 0},
      {"command from 1", [&](int32_t* i) { return group->findMacroByCommand(u"line", i, 1); }, 2},
      {"command exact", [&](int32_t* i) { return group->findMacroByCommand(u"arc", i, 0); }, 3},
      {"command LINE", [&](int32_t* i) { return group->findMacroByCommand(u"LINE", i, 0); }, -1},
      {"start -1", [&](int32_t* i) { return group->findMacroByCommand(u"line", i, -1); }, -1},
      {"start = count", [&](int32_t* i) { return group->findMacroByCommand(u"arc", i, 4); }, -1},
      {"command null", [&](int32_t* i) { return group->findMacroByCommand(nullptr, i, 0); }, -1},
      {"both", [&](int32_t* i) { return group->findMacroByUIDAndCommand(u"B", u"ARC", i); }, 1},
      {"both uid exact",
       [&](int32_t* i) { return group->findMacroByUIDAndCommand(u"a", u"line", i); }, -1},
      {"both no command", [&](int32_t* i) { return group->findMacroByUIDAndCommand(u"A", u"", i); },
       -1},
      {"both null",
       [&](int32_t* i) { return group->findMacroByUIDAndCommand(nullptr, nullptr, i); }, -1},
  };
  for (const Case& c : cases) {
    // A value no look-up here could give, so that a miss can be seen to leave the caller's index
    // untouched.
    int32_t index = 42;
    CKvMenuMacro* found = c.find(&index);
    if (c.index < 0) {
      EXPECT_EQ(found, nullptr) << c.what;
      EXPECT_EQ(index, 42) << c.what;
    } else {
      EXPECT_EQ(found, group->getMacroAt(c.index)) << c.what;
      EXPECT_EQ(index, c.index) << c.what;
    }
    c.find(nullptr);  // the index is optional
  }
}

TEST_F(GroupFixture, LookupsInTheRootNameTheGroup) {
  CKvMacroGroupRoot* root = macrosOf(s);
  CKvMacroGroup* second = root->createMacroGroup(u"Second");
  second->createMacro(u"Z")->setCommand(u"zoom");
  // Neither value is a valid index, so the 1 and 0 checked below must have been written by the
  // look-up.
  int32_t g = -5, m = -5;
  EXPECT_EQ(root->findMacroByUID(u"Z", &g, &m), second->getMacroAt(0));
  EXPECT_EQ(g, 1);
  EXPECT_EQ(m, 0);
  EXPECT_EQ(root->findMacroByCommand(u"line", &g, &m), group->getMacroAt(0));
  EXPECT_EQ(g, 0);
  EXPECT_EQ(root->findMacroByUIDAndCommand(u"Z", u"ZOOM", &g, &m), second->getMacroAt(0));
  EXPECT_EQ(g, 1);
  EXPECT_EQ(root->findMacroByUID(u"none", nullptr, nullptr), nullptr);
  EXPECT_EQ(root->findMacroByCommand(nullptr, &g, &m), nullptr);
  // The UID alone would match; a missing command still makes the look-up fail.
  EXPECT_EQ(root->findMacroByUIDAndCommand(u"Z", nullptr, &g, &m), nullptr);
  // Group names are matched ignoring case, unlike macro UIDs.
  EXPECT_EQ(root->findMacroGroupByName(u"SECOND"), second);
  EXPECT_EQ(root->findMacroGroupByName(u""), nullptr);
  EXPECT_EQ(root->findMacroGroupByName(nullptr), nullptr);
}

TEST_F(GroupFixture, GroupChangesFollowTheirRules) {
  s->setModified(false);
  CKvMenuMacro* existing = group->getMacroAt(1);
  // The UID is held already, so the same macro comes back and the count stays at 4. The section is
  // marked as modified all the same.
  EXPECT_EQ(group->createMacro(u"B"), existing);
  EXPECT_EQ(group->getMacroCount(), 4);
  EXPECT_TRUE(s->isModified());

  s->setModified(false);
  group->removeMacroAt(0);  // index 0 is never removed this way
  group->removeMacroAt(4);
  group->removeMacroAt(-1);
  group->removeMacroByUID(nullptr);
  group->removeMacroByUID(u"none");
  EXPECT_EQ(group->getMacroCount(), 4);
  EXPECT_FALSE(s->isModified());

  // Removal gives the macro up without deleting it, so the caller has to take the pointer before
  // the call; afterwards the group no longer leads to it.
  std::unique_ptr<CKvMenuMacro> taken(group->getMacroAt(2));
  group->removeMacroAt(2);  // taken out, not deleted
  EXPECT_EQ(group->getMacroCount(), 3);
  EXPECT_TRUE(s->isModified());
  // Removing by UID can take the macro at index 0, which removeMacroAt refuses. It also ignores
  // case, although look-up by UID does not.
  std::unique_ptr<CKvMenuMacro> byUid(group->getMacroAt(0));
  group->removeMacroByUID(u"a");  // ignoring case
  EXPECT_EQ(group->findMacroByUID(u"A", nullptr), nullptr);

  group->insertMacroAt(taken.release(), 0);
  EXPECT_EQ(group->getMacroAt(0)->getUID().view(), u"C");
  // The group now holds B and b with C in front, so the index 99 is out of range and "A" is
  // appended at 3. The unique_ptr gives up its claim in the next line, since the group owns the
  // macro from here.
  group->insertMacroAt(byUid.get(), 99);
  EXPECT_EQ(group->getMacroAt(3), byUid.release());
  // Adding a macro the group holds already changes nothing (it would be owned twice).
  group->addMacro(group->getMacroAt(0));
  group->insertMacroAt(nullptr, 0);
  EXPECT_EQ(group->getMacroCount(), 4);
  EXPECT_EQ(group->getMacroAt(4), nullptr);
  EXPECT_EQ(group->getMacroAt(-1), nullptr);
}

TEST_F(GroupFixture, RootChangesFollowTheirRules) {
  CKvMacroGroupRoot* root = macrosOf(s);
  EXPECT_EQ(root->createMacroGroup(u""), nullptr);
  EXPECT_EQ(root->createMacroGroup(nullptr), nullptr);
  CKvMacroGroup* user = root->createMacroGroup(u"User");
  // Unlike createMacro, this makes a new group even when the name is taken.
  CKvMacroGroup* again = root->createMacroGroup(u"USER");  // a second one, not the first
  EXPECT_NE(user, again);
  EXPECT_EQ(root->getMacroGroupCount(), 3);
  EXPECT_EQ(user->getOwner(), s.get());

  // As with macros, index 0 cannot be removed by position. The count itself, an empty or null name
  // and an unknown name change nothing and leave the root unmarked.
  s->setModified(false);
  root->removeMacroGroupAt(0);
  root->removeMacroGroupAt(3);
  root->removeMacroGroup(u"");
  root->removeMacroGroup(nullptr);
  root->removeMacroGroup(u"none");
  EXPECT_EQ(root->getMacroGroupCount(), 3);
  EXPECT_FALSE(root->isModified());

  root->removeMacroGroup(u"user");  // the first match, taken out
  std::unique_ptr<CKvMacroGroup> first(user);
  EXPECT_EQ(root->getMacroGroupAt(1), again);
  EXPECT_TRUE(root->isModified());
  root->removeMacroGroupAt(1);
  std::unique_ptr<CKvMacroGroup> second(again);
  EXPECT_EQ(root->getMacroGroupCount(), 1);
  // The root went from G, User, USER to G alone. Putting USER in at 0 and appending User gives
  // USER, G, User, which the checks below read off.
  root->insertMacroGroupAt(second.release(), 0);
  root->addMacroGroup(first.release());
  root->addMacroGroup(root->getMacroGroupAt(0));  // held already: nothing
  root->addMacroGroup(nullptr);
  ASSERT_EQ(root->getMacroGroupCount(), 3);
  EXPECT_EQ(root->getMacroGroupAt(0), again);
  EXPECT_EQ(root->getMacroGroupAt(2), user);
}

// An element another list still owns is refused, so releasing both owners deletes it once.
TEST_F(GroupFixture, ElementsAnotherListStillOwnsAreRefused) {
  CKvMacroGroup* other = macrosOf(s)->createMacroGroup(u"Other");
  other->addMacro(group->getMacroAt(1));
  other->insertMacroAt(group->getMacroAt(2), 0);
  EXPECT_EQ(other->getMacroCount(), 0);
  EXPECT_EQ(group->getMacroCount(), 4);

  SectionPtr second;
  // The refusal also works across sections: the group belongs to the first section's root, and the
  // second one does not take it.
  macrosOf(second)->addMacroGroup(group);
  macrosOf(second)->insertMacroGroupAt(group, 0);
  EXPECT_EQ(macrosOf(second)->getMacroGroupCount(), 0);

  CKvMenuAcceleratorRoot* keys = s->getMenuGroup()->getAcceleratorRoot();
  CKvMenuAccelerator* held = keys->createAcceleratorAt(-1);
  CKvMenuAcceleratorRoot* otherKeys = second->getMenuGroup()->getAcceleratorRoot();
  // Accelerators follow the same rule as macros and groups, both when added and when inserted.
  otherKeys->addAccelerator(held);
  otherKeys->insertAcceleratorAt(held, 0);
  EXPECT_EQ(otherKeys->getAcceleratorCount(), 0);

  // Taken out, the macro may go elsewhere.
  CKvMenuMacro* macro = group->getMacroAt(3);
  group->removeMacroAt(3);
  other->addMacro(macro);
  EXPECT_EQ(other->getMacroCount(), 1);
}

TEST_F(GroupFixture, CopiesAreDeepAndTakeTheNewOwner) {
  group->setCitizen(u"cit");
  group->getMacroAt(0)->addTag(u"tag");
  SectionPtr other;
  CKvMacroGroupRoot* target = macrosOf(other);
  // This group has to disappear: copying replaces what the target held and does not add to it.
  target->createMacroGroup(u"old")->createMacro(u"X");
  other->setModified(false);
  target->copyFrom(macrosOf(s));
  EXPECT_TRUE(target->isModified());
  ASSERT_EQ(target->getMacroGroupCount(), 1);
  CKvMacroGroup* copy = target->getMacroGroupAt(0);
  EXPECT_EQ(copy->getName().view(), u"G");
  EXPECT_EQ(copy->getCitizen().view(), u"cit");
  ASSERT_EQ(copy->getMacroCount(), 4);
  EXPECT_NE(copy->getMacroAt(0), group->getMacroAt(0));
  // The copied macros belong to the section they were copied into, not to the one they came from.
  EXPECT_EQ(copy->getMacroAt(0)->getOwner(), other.get());
  EXPECT_EQ(copy->getMacroAt(0)->getTagAt(0).view(), u"tag");
  EXPECT_EQ(copy->getMacroAt(3)->getCommand().view(), u"arc");
  // Emptying the target before reading the source would lose everything when both are the same
  // object.
  target->copyFrom(target);  // itself: nothing lost
  target->copyFrom(nullptr);
  EXPECT_EQ(target->getMacroGroupCount(), 1);
  copy->copyFrom(copy);
  EXPECT_EQ(copy->getMacroCount(), 4);
}

// The look-ups of every group and of the root against a plain scan of what getMacroAt shows,
// after every one of a long run of edits that change keys and order in the groups and in the
// root: the answers must be the scan's, first match and out-indexes included.
TEST(MacroLookupTest, AnswersFollowEveryChangeOfKeysAndOrder) {
  SectionPtr s;
  CKvMacroGroupRoot* root = macrosOf(s);
  for (const char16_t* name : {u"G0", u"G1", u"G2"}) root->createMacroGroup(name);
  // So few keys make repeats frequent, and two pairs differ in case alone. The empty key can be
  // stored but must not be found.
  const char16_t* keys[] = {u"a", u"A", u"b", u"line", u"LINE", u"arc", u""};
  // A fixed seed makes each run take the same edits, so a failing step can be reached again.
  std::mt19937 random(7);
  // Gives 0 to n - 1. It divides by n, so n must not be 0.
  auto pick = [&](int32_t n) { return static_cast<int32_t>(random() % uint32_t(n)); };
  auto key = [&] { return keys[pick(std::size(keys))]; };
  std::vector<std::unique_ptr<CKvMenuMacro>> outside;  // taken out of their group
  std::vector<std::unique_ptr<CKvMacroGroup>> outsideGroups;

  struct Expected {
    int32_t uid = -1, command = -1, commandFrom2 = -1, both = -1;
  };
  // The scan of one group, by the look-ups' rules.
  auto scan = [](CKvMacroGroup* group, std::u16string_view want) {
    Expected e;
    // Runs from the last macro to the first, so the value left in each field is the lowest
    // matching index. With matches at 1 and 4, `e.uid` is first 4 and then 1. An empty key skips
    // the loop and leaves -1 everywhere.
    for (int32_t i = group->getMacroCount() - 1; !want.empty() && i >= 0; --i) {
      CKvMenuMacro* m = group->getMacroAt(i);
      bool uid = m->getUID().view() == want, command = m->getCommand().view() == want;
      if (uid) e.uid = i;
      if (command) e.command = i;
      if (command && i >= 2) e.commandFrom2 = i;
      if (uid && cuikit::equalsIgnoringCase(m->getCommand().view(), u"arc")) e.both = i;
    }
    return e;
  };
  auto check = [&](int step) {
    for (const char16_t* k : keys) {
      std::u16string_view want(k);
      int32_t groups = root->getMacroGroupCount();
      // The root answers from the first group that holds the key.
      int32_t rootUid[2] = {-1, -1}, rootCommand[2] = {-1, -1}, rootBoth[2] = {-1, -1};
      // Backwards again, so that the first group holding the key has the last word.
      for (int32_t g = groups - 1; g >= 0; --g) {
        CKvMacroGroup* group = root->getMacroGroupAt(g);
        Expected e = scan(group, want);
        if (e.uid >= 0) rootUid[0] = g, rootUid[1] = e.uid;
        if (e.command >= 0) rootCommand[0] = g, rootCommand[1] = e.command;
        if (e.both >= 0) rootBoth[0] = g, rootBoth[1] = e.both;
        int32_t at = -1;
        // Turns an answer into an index: -1 for a miss, else the index the look-up wrote, once the
        // macro at that place has proved to be the one returned.
        auto position = [&](CKvMenuMacro* found) {
          if (!found) return -1;
          EXPECT_EQ(found, group->getMacroAt(at));
          return at;
        };
        EXPECT_EQ(position(group->findMacroByUID(k, &at)), e.uid) << step;
        EXPECT_EQ(position(group->findMacroByCommand(k, &at, 0)), e.command) << step;
        int32_t from2 = group->getMacroCount() > 2 ? e.commandFrom2 : -1;
        EXPECT_EQ(position(group->findMacroByCommand(k, &at, 2)), from2) << step;
        EXPECT_EQ(position(group->findMacroByUIDAndCommand(k, u"ARC", &at)), e.both) << step;
      }
      auto rootAnswer = [&](const int32_t(&expected)[2], CKvMenuMacro* found, int32_t g,
                            int32_t m) {
        // After a miss the group index is not left alone, as the index of a group's own look-up
        // is, but stands at the last group.
        if (expected[0] < 0) {
          EXPECT_EQ(found, nullptr) << step;
          EXPECT_EQ(g, groups - 1) << step;  // the last group asked
          return;
        }
        EXPECT_EQ(g, expected[0]) << step;
        EXPECT_EQ(m, expected[1]) << step;
        EXPECT_EQ(found, root->getMacroGroupAt(g)->getMacroAt(m)) << step;
      };
      // Both are reset before each look-up so that an earlier answer cannot pass for a new one.
      // The look-up gets a statement of its own because arguments are evaluated in no fixed order,
      // and g and m could otherwise be read before they are written.
      int32_t g = -1, m = -1;
      CKvMenuMacro* found = root->findMacroByUID(k, &g, &m);
      rootAnswer(rootUid, found, g, m);
      g = m = -1;
      found = root->findMacroByCommand(k, &g, &m);
      rootAnswer(rootCommand, found, g, m);
      g = m = -1;
      found = root->findMacroByUIDAndCommand(k, u"ARC", &g, &m);
      rootAnswer(rootBoth, found, g, m);
    }
  };

  for (int step = 0; step < 800; ++step) {
    // The root is never without a group, since the removals below start at index 1; pick can
    // therefore be used on the count.
    CKvMacroGroup* group = root->getMacroGroupAt(pick(root->getMacroGroupCount()));
    int32_t count = group->getMacroCount();
    CKvMenuMacro* some = count ? group->getMacroAt(pick(count)) : nullptr;
    switch (pick(12)) {
      case 0:
      case 1:
        group->createMacro(key())->setCommand(key());
        break;
      case 2:
        if (some) some->setUID(key());
        break;
      case 3:
        if (some) some->setCommand(key());
        break;
      case 4:
        // Changes the command without calling setCommand, so the look-ups must also follow a key
        // that arrives from the base record.
        if (some) {
          some->setBaseCommand(key());
          some->revertToBase();
        }
        break;
      case 5:
        // Replaces UID and command in one go. Both picks may land on the same macro, which must
        // then stay as it is.
        if (some && count > 1) some->copyFrom(group->getMacroAt(pick(count)));
        break;
      case 6:
        if (count > 1) {
          // Picks from 1 to count - 1, as index 0 is not removed by position.
          int32_t at = 1 + pick(count - 1);
          outside.emplace_back(group->getMacroAt(at));
          group->removeMacroAt(at);
        }
        break;
      case 7:
        if (!outside.empty()) {
          CKvMenuMacro* back = outside.back().release();
          outside.pop_back();
          back->setUID(key());  // while outside: reports to no group
          // The index runs from -1 to count, which covers the front, the middle, the end and a
          // value below the range.
          group->insertMacroAt(back, pick(count + 2) - 1);
        }
        break;
      case 8:
        // Removal by UID is the route that can take the first macro and so shift all the others
        // down.
        if (count) {
          outside.emplace_back(group->getMacroAt(0));
          group->removeMacroByUID(outside.back()->getUID().constPtr());
          if (group->getMacroCount() == count) outside.back().release();  // not removed
        }
        break;
      case 9:
        if (root->getMacroGroupCount() > 1 && pick(2)) {
          int32_t at = 1 + pick(root->getMacroGroupCount() - 1);
          outsideGroups.emplace_back(root->getMacroGroupAt(at));
          root->removeMacroGroupAt(at);
        } else if (!outsideGroups.empty()) {
          CKvMacroGroup* back = outsideGroups.back().release();
          outsideGroups.pop_back();
          back->createMacro(key());  // while outside: reports to no root
          // The group returns with a macro it gained outside, which the root has to find now that
          // the group is back.
          root->insertMacroGroupAt(back, pick(root->getMacroGroupCount() + 2) - 1);
        }
        break;
      case 10:
        // New groups are made while the root holds fewer than six, which bounds the scan done
        // after each step. They share one name, as the root allows.
        if (root->getMacroGroupCount() < 6) root->createMacroGroup(u"More")->createMacro(key());
        break;
      case 11:
        // Done in one of four of its turns, because it replaces everything the group holds. Source
        // and target may be the same group.
        if (pick(4) == 0) group->copyFrom(root->getMacroGroupAt(pick(root->getMacroGroupCount())));
        break;
    }
    // Checking after each step also means that the next edit always meets groups whose look-ups
    // have just answered, so an answer kept from before would show.
    check(step);
  }
}

TEST(MacroLookupTest, AMacroTakenOutOutlivesItsGroup) {
  SectionPtr s;
  std::unique_ptr<CKvMenuMacro> taken;
  {
    CKvMacroGroup* group = macrosOf(s)->createMacroGroup(u"G");
    group->createMacro(u"A");
    group->createMacro(u"B");
    // A look-up is made first so that the macro leaves a group that has already answered for its
    // UID.
    EXPECT_NE(group->findMacroByUID(u"B", nullptr), nullptr);
    taken.reset(group->getMacroAt(1));
    group->removeMacroAt(1);
    EXPECT_EQ(group->findMacroByUID(u"B", nullptr), nullptr);
    // The group is at index 0, so it is removed by name. The root gives it up without deleting it,
    // which leaves the delete to the test.
    macrosOf(s)->removeMacroGroup(u"G");
    delete group;
  }
  taken->setUID(u"C");  // its old group is gone; nothing may reach it
  taken->setCommand(u"line");
  EXPECT_EQ(taken->getUID().view(), u"C");
}

}  // namespace
