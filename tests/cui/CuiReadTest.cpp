#include "cui/CuiRead.h"

#include "inspect/Inspect.h"
#include "json/JsonWrite.h"
#include "macros/Accelerator.h"
#include "macros/MenuMacro.h"
#include "section/MenuGroup.h"
#include "support/TestHost.h"

using namespace cuikit;
using namespace cuikit::test;

namespace {

// A node whose attributes are all integer variants, as another filer may hand them over.
class IntegerAttributeNode final : public CKvUtXmlNode {
 public:
  PdString getName() const override { return PdString(u"MenuGroup"); }
  std::string getNarrowName() const override { return "MenuGroup"; }
  PdString getText() const override { return PdString(); }
  bool setText(const PdVariant&) override { return false; }
  // Answers true for whatever name is asked, so a reader that looked only at the result and not at
  // the variant's kind would take the 5. The tests expect 0 or an untouched string instead.
  bool getAttribute(const PdChar*, PdVariant& value) const override {
    value.setInt32(5);
    return true;
  }
  bool setAttribute(const PdChar*, const PdVariant&) override { return false; }
  CKvUtXmlNode* addChild(const PdChar*, const PdChar*) override { return nullptr; }
  // Without children, the attributes are all that readMenuGroup can get from this node.
  int32_t getChildCount() override { return 0; }
  CKvUtXmlNode* findChild(const PdChar*) override { return nullptr; }
  CKvUtXmlNode* getChild(int32_t) override { return nullptr; }
};

class CuiReadTest : public HostTest {
 protected:
  // Reads a document with the loader's walk, without the section's conversion to a package.
  bool loadXml(const std::string& xml) {
    // The loader is new on each call but the section is not, so a second load in the same test
    // meets the values of the first.
    CKvCUILoader loader;
    return loader.load(pd(write("doc.cui", xml)).constPtr(), s.get());
  }
  SectionPtr s;
};

TEST_F(CuiReadTest, AttributeRules) {
  LoadedDocument doc(
      pd(write("a.xml", R"(<r i1="42" i2="12abc" i3="abc" i4=" -7" i5="" f1="true" f2="TRUE"
                            f3="yes" f4="1" s="text" e="" I6="9"
                            long="000000000000000000000000000000000000042"
                            wide="&#xFF11;2" after="12&#xFF11;" sat="99999999999"
                            f5="tru&#xE9;" f6="true0000000000000000000000000000000000"/>)"))
          .constPtr());
  CKvUtXmlNode* r = doc.root();
  ASSERT_NE(r, nullptr);
  // Beyond the plain cases: a name in another case, values longer than a short buffer, and
  // digits and letters beyond ASCII (only ASCII digits count).
  const std::pair<const char16_t*, int32_t> ints[] = {
      {u"i1", 42}, {u"i2", 12},   {u"i3", 0},   {u"i4", -7},    {u"i5", 0},          {u"absent", 0},
      {u"i6", 9},  {u"long", 42}, {u"wide", 0}, {u"after", 12}, {u"sat", 2147483647}};
  // Reading stops at the first character that is not a digit: "12abc" gives 12 and "abc" gives 0.
  // Leading blanks and a sign are accepted, and 99999999999 is held at the 32-bit maximum. In
  // "wide" the non-ASCII digit comes first, so the 2 after it is never reached.
  for (const auto& [name, value] : ints) EXPECT_EQ(readIntAttribute(r, name), value) << u8(name);
  const std::pair<const char16_t*, int32_t> flags[] = {
      {u"f1", 1}, {u"f2", 1}, {u"f3", 0}, {u"f4", 0}, {u"absent", 0}, {u"f5", 0}, {u"f6", 0}};
  // Only the whole word "true", in either case, counts as 1; "yes" and "1" do not. f6 starts with
  // "true" but goes on with zeros, which catches a comparison that looks at a prefix or a cut-off
  // copy.
  for (const auto& [name, value] : flags) EXPECT_EQ(readFlagAttribute(r, name), value) << u8(name);

  // Starts with text that no attribute holds, so a read that leaves it untouched shows up.
  PdString out(u"stale");
  EXPECT_TRUE(readStringAttribute(r, u"S", out));  // names ignore case
  EXPECT_EQ(out.view(), u"text");
  EXPECT_TRUE(readStringAttribute(r, u"e", out));
  EXPECT_TRUE(out.isEmpty());
  // Filled again because the read of "e" left it empty; otherwise the check after the absent name
  // would prove nothing.
  out = PdString(u"stale");
  EXPECT_FALSE(readStringAttribute(r, u"absent", out));
  EXPECT_TRUE(out.isEmpty());  // emptied also when absent
  EXPECT_FALSE(readStringAttribute(nullptr, u"s", out));
  EXPECT_FALSE(readStringAttribute(r, nullptr, out));
  // Tells an empty attribute from an absent one, which the text alone cannot, since both leave it
  // empty.
  EXPECT_TRUE(hasStringAttribute(r, u"e"));
  EXPECT_FALSE(hasStringAttribute(r, u"absent"));

  IntegerAttributeNode integer;
  out = PdString(u"stale");
  EXPECT_FALSE(readStringAttribute(&integer, u"Name", out));  // not a string: ignored
  EXPECT_TRUE(out.isEmpty());
  EXPECT_EQ(readIntAttribute(&integer, u"MajorVersion"), 0);
  // Case is ignored but the whole name has to match, so "rr" is refused.
  EXPECT_TRUE(nameIs(r, "R"));
  EXPECT_FALSE(nameIs(r, "rr"));
  EXPECT_FALSE(nameIs(nullptr, "r"));
}

// A few attributes asked for together answer as each asked alone, on the filer's nodes (names
// in another case, absent, empty, numbers and flags) and on another implementation's.
TEST_F(CuiReadTest, AttributesAskedTogetherAnswerAsOneByOne) {
  LoadedDocument doc(
      pd(write("b.xml", R"(<r i1="42" i4=" -7" F2="TRUE" s="text" e="" i2="12abc"/>)")).constPtr());
  IntegerAttributeNode integer;
  // "S" and "s" name the same attribute on purpose: both positions must get the answer, as results
  // are asked for by index in this list.
  const std::vector<const char*> names = {"I1", "i4", "f2", "S", "e", "absent", "i2", "s"};
  // The cast gives both list entries one pointer type, without which the braced list has no
  // deducible type.
  for (CKvUtXmlNode* node : {doc.root(), static_cast<CKvUtXmlNode*>(&integer)}) {
    ASSERT_NE(node, nullptr);
    const AttributeValues together(node, names);
    for (size_t i = 0; i < names.size(); ++i) {
      const PdString name = PdString::fromUtf8(names[i]);
      SCOPED_TRACE(names[i]);
      // Both start out alike, so a difference afterwards comes from the two ways of reading.
      PdString a(u"stale"), b(u"stale");
      EXPECT_EQ(together.text(i, a), readStringAttribute(node, name.constPtr(), b));
      EXPECT_EQ(a.view(), b.view());
      EXPECT_EQ(together.has(i), hasStringAttribute(node, name.constPtr()));
      EXPECT_EQ(together.integer(i), readIntAttribute(node, name.constPtr()));
      EXPECT_EQ(together.flag(i), readFlagAttribute(node, name.constPtr()));
    }
  }
}

TEST_F(CuiReadTest, ANameOfAnotherVariantKindIsIgnored) {
  // Set beforehand so that an ignored attribute can be told from one that was read as empty.
  s->getMenuGroup()->setName(u"kept");
  CKvCUILoader loader;
  // Gives the loader its section without loading a document, so readMenuGroup can be called by
  // itself.
  loader.attach(s.get());
  IntegerAttributeNode node;
  // An attribute of the wrong kind is passed over and does not make the read fail.
  EXPECT_TRUE(loader.readMenuGroup(&node));
  EXPECT_EQ(s->getMenuGroupName().view(), u"kept");
}

TEST_F(CuiReadTest, BadDocumentsFailAndChangeNothing) {
  const std::pair<const char*, std::string> cases[] = {
      {"not XML", "FileVersion=1"},
      {"no root", "<?xml version=\"1.0\"?>"},
      {"empty", ""},
      {"broken", "<CustSection><FileVersion MajorVersion=\"9\"/><Header>"}};
  for (const auto& [what, xml] : cases) {
    EXPECT_FALSE(loadXml(xml)) << what;
    // The "broken" text has a complete FileVersion of 9 before its unclosed Header, so 0 here
    // shows that nothing is applied from a document that fails to parse.
    EXPECT_EQ(s->getFileMajorVersion(), 0) << what;
  }
  CKvCUILoader loader;
  EXPECT_FALSE(loader.load(pd(file("missing.cui")).constPtr(), s.get()));
  EXPECT_FALSE(loader.load(nullptr, s.get()));
}

TEST_F(CuiReadTest, EmptyRootAndFileVersionWithoutAttributes) {
  // Nonzero start values separate the two outcomes below: left alone (9) and overwritten with the
  // default (0).
  s->setFileMajorVersion(9);
  s->setFileUserVersion(9);
  ASSERT_TRUE(loadXml("<Anything/>"));
  EXPECT_EQ(s->getFileMajorVersion(), 9);  // no children: nothing changes
  // The root's name does not matter, and "fileversion" matches despite its case. Its missing
  // attributes read as 0 and replace the 9s.
  ASSERT_TRUE(loadXml("<X><fileversion/></X>"));
  EXPECT_EQ(s->getFileMajorVersion(), 0);
  EXPECT_EQ(s->getFileUserVersion(), 0);
}

TEST_F(CuiReadTest, ReadsTheWholeDocument) {
  CKvCUILoader loader;
  ASSERT_TRUE(loader.load(pd(data("cui/Company.cui")).constPtr(), s.get()));
  // Two sets of numbers are kept apart: the file version, with user version 7, and the header's
  // revision 18.1.5 read through getMajorVersion and its companions.
  EXPECT_EQ(s->getFileMinorVersion(), 3);
  EXPECT_EQ(s->getFileIncrementalVersion(), 2);
  EXPECT_EQ(s->getFileUserVersion(), 7);
  EXPECT_EQ(s->getMajorVersion(), 18);
  EXPECT_EQ(s->getMinorVersion(), 1);
  EXPECT_EQ(s->getUserVersion(), 5);
  ASSERT_EQ(s->getContentSourceCount(), 2);
  EXPECT_EQ(s->getContentSourceAt(1).view(), u"other.xml");
  ASSERT_EQ(s->getPartialFileCount(), 2);  // trimmed, and one per name ignoring case
  EXPECT_EQ(s->getPartialFileNameAt(0).view(), u"Express.cuix");
  EXPECT_EQ(s->getPartialFileNameAt(1).view(), u"Änderungen.cuix");
  ASSERT_EQ(s->getLSPFileCount(), 1);
  EXPECT_EQ(s->getLSPFileAt(0).view(), u"tools.lsp");
  CKvMenuGroup* group = s->getMenuGroup();
  EXPECT_EQ(group->getName().view(), u"Werkzeuge");
  EXPECT_EQ(group->getDisplayName().view(), u"Company tools");
  CKvMacroGroupRoot* macros = group->getMacroGroupRoot();
  ASSERT_EQ(macros->getMacroGroupCount(), 2);
  CKvMenuMacro* line = macros->findMacroByUID(u"ID_Line", nullptr, nullptr);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->getCommand().view(), u"^C^C_line");
  // This macro carries its own values beside base ones, "Linie" over "Line" and user version 5
  // over 4, and so does not count as unchanged.
  EXPECT_EQ(line->getName().view(), u"Linie");
  EXPECT_EQ(line->getBaseName().view(), u"Line");
  EXPECT_EQ(line->getUserVersion(), 5);
  EXPECT_EQ(line->getBaseUserVersion(), 4);
  EXPECT_FALSE(line->isUnchanged());
  CKvMenuMacro* mine = macros->findMacroGroupByName(u"user")->getMacroAt(0);
  EXPECT_EQ(mine->getCommand().view(), u"mine");
  EXPECT_TRUE(mine->isUnchanged());
  CKvMenuAcceleratorRoot* keys = group->getAcceleratorRoot();
  ASSERT_EQ(keys->getAcceleratorCount(), 2);
  EXPECT_EQ(keys->getAcceleratorAt(1)->getKey().view(), u"F7");
  EXPECT_EQ(keys->getAcceleratorAt(1)->getModifiers().view(), u"NONE");
  EXPECT_TRUE(keys->getAcceleratorAt(1)->isVirtual());
  EXPECT_EQ(keys->getAcceleratorAt(0)->getMenuMacroID().view(), u"ID_Line");
}

// "Nested" sits one level too deep, under an element that is not a menu group, and must not be
// picked up. If it were, it would replace "First" as the name.
TEST_F(CuiReadTest, TwoMenuGroupsAreReadIntoTheOneGroupInOrder) {
  ASSERT_TRUE(loadXml(R"(<CustSection>
  <MenuGroup Name="First"><MacroGroup Name="A"><MenuMacro UID="1"><Macro/></MenuMacro></MacroGroup></MenuGroup>
  <Ignored><MenuGroup Name="Nested"/></Ignored>
  <MenuGroup DisplayName="Shown"><MacroGroup Name="B"/>
    <MenuRoot><AcceleratorRoot><MenuAccelerator UID="k"/></AcceleratorRoot></MenuRoot>
  </MenuGroup>
</CustSection>)"));
  CKvMenuGroup* group = s->getMenuGroup();
  EXPECT_EQ(group->getName().view(), u"First");  // the second has no "Name"
  EXPECT_EQ(group->getDisplayName().view(), u"Shown");
  ASSERT_EQ(group->getMacroGroupRoot()->getMacroGroupCount(), 2);
  EXPECT_EQ(group->getMacroGroupRoot()->getMacroGroupAt(1)->getName().view(), u"B");
  // The accelerator comes from the second group element, yet lands in the same root the first
  // would have filled.
  EXPECT_EQ(group->getAcceleratorRoot()->getAcceleratorCount(), 1);
}

TEST_F(CuiReadTest, CorpusDocumentReadsItsHeaderAndMacros) {
  CUIKIT_NEEDS_CORPUS();
  CKvCUILoader loader;
  ASSERT_TRUE(loader.load(pd(corpus("cui/eleceng_symbols.cui")).constPtr(), s.get()));
  EXPECT_EQ(s->getFileMajorVersion(), 0);
  EXPECT_EQ(s->getFileMinorVersion(), 3);
  EXPECT_EQ(s->getFileIncrementalVersion(), 2);
  EXPECT_FALSE(s->getMenuGroupName().isEmpty());
  // The macro count is taken from the JSON summary, whose full text is printed if the number
  // differs.
  Json summary = Json::parse(cuikitSummarizeSection(s.get()));
  EXPECT_EQ(summary["macros"], 187) << summary.dump();
}

}  // namespace
