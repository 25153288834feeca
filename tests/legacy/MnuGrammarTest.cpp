/*
 * Checks three steps of the legacy menu reader without loading a file: cutting an item line into
 * ID, label and rest, splitting an argument list, and finding or making the macro for an ID and a
 * command. The first two run from tables. The third runs on a section whose loader has begun, and
 * its calls build on one another, since each sees the macros that earlier calls left behind.
 */
#include <gtest/gtest.h>

#include "legacy/MnuFormat.h"
#include "macros/MenuMacro.h"
#include "section/MenuGroup.h"
#include "support/TestHost.h"

using namespace cuikit;
using namespace cuikit::test;

namespace {

// For a line that is no item, the three texts are not compared.
struct ItemCase {
  const char16_t* line;
  bool isItem;
  const char16_t* id;
  const char16_t* label;
  const char16_t* rest;
};

// The label ends at the first "]" after the first "[", so "ID [a]b]c" gives the label "a" and the
// rest "b]c". A "]" that stands only before the "[" closes nothing.
const ItemCase kItemCases[] = {
    {u"ID_Line  [&Line]^C^C_line", true, u"ID_Line", u"&Line", u"^C^C_line"},
    {u"  [ -- ]  ", true, u"", u"--", u""},
    {u"[Title]", true, u"", u"Title", u""},
    {u"ID [a]b]c", true, u"ID", u"a", u"b]c"},
    {u"ID [[x]] y", true, u"ID", u"[x", u"] y"},
    {u"no brackets", false, u"", u"", u""},
    {u"ID [open only", false, u"", u"", u""},
    {u"ID close] only", false, u"", u"", u""},
    {u"x]y[z", false, u"", u"", u""},
};

TEST(ItemLine, Grammar) {
  for (const ItemCase& c : kItemCases) {
    SCOPED_TRACE(u8(PdString(c.line)));
    std::optional<ItemLine> item = parseItemLine(c.line);
    ASSERT_EQ(item.has_value(), c.isItem);
    if (!item) continue;
    EXPECT_EQ(item->id, PdString(c.id));
    EXPECT_EQ(item->label, PdString(c.label));
    EXPECT_EQ(item->rest, PdString(c.rest));
  }
}

struct SplitCase {
  const char16_t* text;
  std::vector<std::u16string> parts;
};

// An empty argument counts between commas but not after the last one: "a,,b" gives three parts,
// "a,b," two. Quotes stay in the parts.
TEST(SplitArguments, CutsAtCommasOutsideQuotes) {
  const SplitCase cases[] = {
      {u"\"Draw\", _Left, _Show, 10, 200, 1",
       {u"\"Draw\"", u"_Left", u"_Show", u"10", u"200", u"1"}},
      {u"\"Big, small\", third", {u"\"Big, small\"", u"third"}},
      {u"a,,b", {u"a", u"", u"b"}},
      {u"a,b,", {u"a", u"b"}},
      {u"a, \"b\"", {u"a, \"b\""}},  // a comma before the quote cuts only when one follows it
      {u"a, \"b\", c", {u"a", u"\"b\"", u"c"}},
      {u"\"unclosed, x", {u"\"unclosed", u"x"}},
      {u"  ", {}},
      {u"\"q\"\"r\"", {u"\"q\"\"r\""}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(u8(PdString(c.text)));
    std::vector<PdString> parts = splitArguments(c.text);
    // The loop below indexes the expected parts by the size of the actual ones, so a wrong count
    // has to stop the test here.
    ASSERT_EQ(parts.size(), c.parts.size());
    for (size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(parts[i].str(), c.parts[i]);
  }
  EXPECT_EQ(unquoted(u"\"Draw\""), PdString(u"Draw"));
  // A lone quote is both the first and the last character and must not be cut twice.
  EXPECT_EQ(unquoted(u"\""), PdString(u""));
}

class FindOrCreate : public HostTest {
 protected:
  FindOrCreate() { loader.begin(section.get()); }
  CKvMenuMacro* find(const char16_t* id, const char16_t* command, bool preferCommand) {
    return loader.findOrCreateMacro(id, command, u"Name", preferCommand);
  }
  int32_t macroCount() {
    return section->getMenuGroup()->getMacroGroupRoot()->getMacroGroupAt(0)->getMacroCount();
  }
  SectionPtr section;
  CKvMNULoader loader;
};

TEST_F(FindOrCreate, Rules) {
  // With neither ID nor command no macro is made, and no number is used up: the next generated UID
  // is still MMAU_0000.
  EXPECT_EQ(find(u"", u"", true), nullptr);
  CKvMenuMacro* byCommand = find(u"", u"^C^Cline", true);
  ASSERT_NE(byCommand, nullptr);
  EXPECT_EQ(byCommand->getUID(), PdString(u"MMAU_0000"));
  EXPECT_EQ(byCommand->getName(), PdString(u"Name"));
  EXPECT_EQ(find(u"", u"^C^Cline", true), byCommand);

  CKvMenuMacro* a = find(u"ID_A", u"^C^Ca", true);
  EXPECT_EQ(a->getUID(), PdString(u"ID_A"));
  EXPECT_EQ(find(u"ID_A", u"^c^cA", false), a);  // UID exact, command ignoring case
  // The same ID with another command: a new macro under a generated UID.
  CKvMenuMacro* other = find(u"ID_A", u"^C^Cother", true);
  EXPECT_NE(other, a);
  EXPECT_EQ(other->getUID(), PdString(u"MMAU_0001"));
  // With preferCommand an existing macro with the command is reused whatever its UID.
  EXPECT_EQ(find(u"ID_B", u"^C^Ca", true), a);
  // Without preferCommand the UID decides.
  EXPECT_EQ(find(u"ID_A", u"^C^Cthird", false), a);

  CKvMenuMacro* bare = find(u"ID_C", u"", true);
  EXPECT_EQ(bare->getUID(), PdString(u"ID_C"));
  EXPECT_TRUE(bare->getCommand().isEmpty());
  EXPECT_EQ(find(u"ID_C", u"", false), bare);
  // The four are MMAU_0000, ID_A, MMAU_0001 and ID_C; the other calls reused one of them or made
  // none.
  EXPECT_EQ(macroCount(), 4);
}

}  // namespace
