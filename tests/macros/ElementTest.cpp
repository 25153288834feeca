#include <gtest/gtest.h>

#include "macros/Element.h"

using namespace cuikit;

namespace {

std::string join(const std::vector<char>& v) { return std::string(v.begin(), v.end()); }

TEST(MoveRule, PlacesBeforeTheElementAtTheTarget) {
  struct Case {
    int32_t from, to;
    const char* result;
    bool moved;
  };
  const Case cases[] = {
      {0, 2, "BACD", true},  {3, 1, "ADBC", true},   {0, 3, "BCAD", true},  {3, 0, "DABC", true},
      {1, 1, "ABCD", false}, {-1, 2, "ABCD", false}, {0, 4, "ABCD", false}, {4, 0, "ABCD", false},
      {2, 3, "ABCD", true},  // towards the end by one: lands where it was
  };
  for (const Case& c : cases) {
    std::vector<char> list = {'A', 'B', 'C', 'D'};
    EXPECT_EQ(moveByRule(list, c.from, c.to), c.moved) << c.from << "->" << c.to;
    EXPECT_EQ(join(list), c.result) << c.from << "->" << c.to;
  }
}

TEST(IndexRule, InsertsBeforeInRangeElseAppends) {
  const std::pair<int32_t, const char*> cases[] = {
      {0, "xABC"}, {1, "AxBC"}, {2, "ABxC"}, {3, "ABCx"}, {-1, "ABCx"}, {99, "ABCx"}, {-7, "ABCx"},
  };
  for (const auto& [index, result] : cases) {
    std::vector<char> list = {'A', 'B', 'C'};
    insertAtIndexRule(list, index, 'x');
    EXPECT_EQ(join(list), result) << index;
  }
}

TEST(OwningListTest, TakeRemoveAndFind) {
  OwningList<int> list;
  int* a = list.append(new int(1));
  list.append(new int(2));
  list.insertAt(0, new int(0));
  EXPECT_EQ(list.count(), 3);
  EXPECT_EQ(list.indexOf(a), 1);
  EXPECT_EQ(list.checkedAt(3), nullptr);
  EXPECT_EQ(list.checkedAt(-1), nullptr);
  int32_t index = -1;
  EXPECT_EQ(*list.findFirst([](int v) { return v == 2; }, &index), 2);
  EXPECT_EQ(index, 2);
  std::unique_ptr<int> taken(list.takeAt(1));
  EXPECT_EQ(taken.get(), a);
  EXPECT_EQ(list.takeAt(5), nullptr);
  EXPECT_FALSE(list.remove(a));
  EXPECT_TRUE(list.removeAt(0));
  EXPECT_EQ(*list.at(0), 2);
}

// An interface with an element class of ours (flagged) and a host's (kept by address).
struct Face {
  virtual ~Face() = default;
};
struct Ours : Face, WithExtraContent {};
struct Hosts : Face {};

// Each list refuses what any list holds, whichever way it was put in, and takes it back once
// handed out; a copy of a held element is a new one. Every way out of a list also drops the
// host's elements from the process-wide record, or a later element at the same address would
// be refused.
TEST(OwningListTest, RefusesWhatAnyListHoldsForOurElementsAndAHosts) {
  const size_t recorded = heldElements().size();
  {
    OwningList<Face> first, second;
    Ours* ours = new Ours;
    first.append(ours);  // marked through its own class
    Face* ourFace = new Ours;
    Face* host = new Hosts;
    Face* otherHost = new Hosts;
    EXPECT_TRUE(first.adopt(-1, ourFace));  // marked through the interface
    EXPECT_TRUE(first.adopt(-1, host));
    EXPECT_TRUE(second.adopt(-1, otherHost));
    EXPECT_EQ(heldElements().size(), recorded + 2);
    for (Face* held : {static_cast<Face*>(ours), ourFace, host, otherHost}) {
      EXPECT_FALSE(first.adopt(-1, held));
      EXPECT_FALSE(second.adopt(-1, held));
    }
    EXPECT_TRUE(second.adopt(0, new Ours(*ours)));

    std::unique_ptr<Face> taken(first.takeAt(first.indexOf(ours)));
    std::unique_ptr<Face> takenHost(first.takeAt(first.indexOf(host)));
    EXPECT_TRUE(second.adopt(-1, taken.release()));
    EXPECT_TRUE(second.adopt(-1, takenHost.release()));
    EXPECT_FALSE(first.adopt(-1, host));

    EXPECT_TRUE(second.remove(otherHost));
    EXPECT_EQ(heldElements().size(), recorded + 1);
    first = std::move(second);  // what first held is deleted; the rest is held by first
    OwningList<Face> third(std::move(first));
    EXPECT_FALSE(second.adopt(-1, host));
    EXPECT_EQ(third.count(), 3);
    EXPECT_EQ(heldElements().size(), recorded + 1);
  }
  EXPECT_EQ(heldElements().size(), recorded);
}

TEST(AliasListTest, TrimsDropsEmptiesAndDuplicatesIgnoringCase) {
  AliasList aliases;
  EXPECT_TRUE(aliases.insertAt(u"  Ändern  ", -1));
  EXPECT_FALSE(aliases.insertAt(u"ändern", -1));
  EXPECT_FALSE(aliases.insertAt(u"   ", -1));
  EXPECT_FALSE(aliases.insertAt(nullptr, -1));
  EXPECT_TRUE(aliases.insertAt(u"POP1", 0));
  EXPECT_EQ(aliases.count(), 2);
  EXPECT_EQ(aliases.at(0).view(), u"POP1");
  EXPECT_EQ(aliases.at(1).view(), u"Ändern");
  EXPECT_EQ(aliases.at(2).view(), u"");
  EXPECT_TRUE(aliases.insertUntrimmedAt(u" tag ", -1));
  EXPECT_EQ(aliases.at(2).view(), u" tag ");
  EXPECT_TRUE(aliases.remove(u"ÄNDERN"));
  EXPECT_FALSE(aliases.remove(u"ÄNDERN"));
  EXPECT_FALSE(aliases.remove(nullptr));
  EXPECT_FALSE(aliases.removeAt(5));
  EXPECT_TRUE(aliases.clear());
  EXPECT_FALSE(aliases.clear());  // nothing held: nothing changed
}

// The list's texts lie in one block laid out anew on every change: each change keeps the others
// whole and in order, and a copy is a list of its own.
TEST(AliasListTest, ChangesKeepTheOtherTextsAndCopiesStandAlone) {
  AliasList list;
  for (const char16_t* text : {u"a", u"bb", u"", u"ccc", u"dddd"}) list.insertUntrimmed(text);
  auto texts = [](const AliasList& l) {
    std::u16string all;
    for (int32_t i = 0; i < l.count(); ++i) all += l.at(i).view(), all += u'|';
    return all;
  };
  ASSERT_EQ(texts(list), u"a|bb|ccc|dddd|");
  EXPECT_TRUE(list.move(0, 3));  // towards the end: just before the one that stood at 3
  EXPECT_EQ(texts(list), u"bb|ccc|a|dddd|");
  EXPECT_TRUE(list.move(3, 0));
  EXPECT_EQ(texts(list), u"dddd|bb|ccc|a|");
  EXPECT_FALSE(list.move(1, 1));
  EXPECT_FALSE(list.move(0, 4));
  AliasList copy = list;
  EXPECT_TRUE(copy == list);
  EXPECT_TRUE(copy.insertUntrimmedAt(u"Ee", 1));
  EXPECT_TRUE(copy.removeAt(0));
  EXPECT_EQ(texts(copy), u"Ee|bb|ccc|a|");
  EXPECT_EQ(texts(list), u"dddd|bb|ccc|a|");
  EXPECT_FALSE(copy == list);
  list = copy;
  EXPECT_TRUE(list == copy);
  EXPECT_TRUE(list.remove(u"EE"));
  EXPECT_FALSE(list == copy);
  AliasList upper;
  for (const char16_t* text : {u"BB", u"CCC", u"A"}) upper.insertUntrimmed(text);
  EXPECT_FALSE(upper == list);  // equal only in the same case
  while (list.count()) EXPECT_TRUE(list.removeAt(list.count() - 1));
  EXPECT_FALSE(list.clear());
  EXPECT_EQ(texts(copy), u"Ee|bb|ccc|a|");
}

TEST(WordTables, ReadIgnoringCaseLastMatchWinsAndWrite) {
  constexpr Word kWords[] = {{u"Left", 0}, {u"Right", 1}, {u"left", 2}};
  WordTable table{kWords};
  EXPECT_EQ(readWord(table, u"LEFT", -1), 2);
  EXPECT_EQ(readWord(table, u"right", -1), 1);
  EXPECT_EQ(readWord(table, u"up", -1), -1);
  EXPECT_EQ(readWordOrFirst(table, u"up"), 0);
  EXPECT_EQ(wordOf(table, 1).view(), u"Right");
  EXPECT_TRUE(wordOf(table, 9).isEmpty());
}

}  // namespace
