/*
 * Covers a menu group's accelerators from the single key combination, through the list that holds
 * them, to the XML they are read from and written to. The fixture fills a list with A to D, so the
 * effect of a change shows as a short string of UIDs; tests that need another owner or an empty
 * list make a second section. A setter call has to mark the list and its section as modified,
 * which is why tests clear the flag before the step they check. The last test writes a section,
 * reads it into a new one and compares the two dumps.
 */
#include "macros/AcceleratorFormat.h"

#include "inspect/Inspect.h"
#include "macros/AcceleratorImpl.h"
#include "section/MenuGroup.h"
#include "support/TestHost.h"

using namespace cuikit;
using namespace cuikit::test;

namespace {

CKvMenuAcceleratorRoot* acceleratorsOf(const SectionPtr& s) {
  return s->getMenuGroup()->getAcceleratorRoot();
}

// Joins the UIDs in list order, so one comparison checks both count and order. It stays readable
// only while each UID is a single letter.
std::string uids(CKvMenuAcceleratorRoot* root) {
  std::string out;
  for (int32_t i = 0; i < root->getAcceleratorCount(); ++i)
    out += u8(root->getAcceleratorAt(i)->getUID());
  return out;
}

struct AcceleratorTest : HostTest {
  AcceleratorTest() {
    // Index -1 appends.
    for (const char16_t* uid : {u"A", u"B", u"C", u"D"}) root->createAcceleratorAt(-1)->setUID(uid);
  }
  SectionPtr s;
  // Initialized from s, so it has to be declared after it.
  CKvMenuAcceleratorRoot* root = acceleratorsOf(s);
};

TEST_F(AcceleratorTest, NewAcceleratorAndKeyCombo) {
  CMenuAcceleratorImpl a(nullptr);
  // A new accelerator has empty modifiers; "NONE" is stored only once a combination is set without
  // any.
  EXPECT_TRUE(a.getModifiers().isEmpty());
  EXPECT_FALSE(a.isVirtual());
  EXPECT_EQ(a.getMajorVersion(), 0);
  // The virtual flag arrives as text, and only "true" in any case switches it on: "yes" and null
  // both give false. Null and empty modifiers are stored as "NONE".
  const struct {
    const char16_t* modifiers;
    const char16_t* key;
    const char16_t* virtualText;
    const char16_t* storedModifiers;
    bool isVirtual;
  } cases[] = {
      {u"CONTROL+SHIFT", u"L", u"false", u"CONTROL+SHIFT", false},
      {nullptr, u"F2", u"TRUE", u"NONE", true},
      {u"", u"x", nullptr, u"NONE", false},
      {u"ALT", nullptr, u"yes", u"ALT", false},
  };
  for (const auto& c : cases) {
    // The same object goes through all rows, so a value left over from the row before would show.
    a.setKeyCombo(c.modifiers, c.key, c.virtualText);
    EXPECT_EQ(a.getModifiers().view(), std::u16string_view(c.storedModifiers));
    EXPECT_EQ(a.getKey(), PdString(c.key));
    EXPECT_EQ(a.isVirtual(), c.isVirtual);
  }
}

TEST_F(AcceleratorTest, ListChangesFollowTheIndexAndMoveRules) {
  EXPECT_EQ(uids(root), "ABCD");
  struct Case {
    int32_t from, to;
    const char* result;
  };
  // The target counts positions before the move, and the entry goes in front of the one standing
  // there: 0 to 2 puts A before C and gives "BACD". An index of 4 equals the count and is refused,
  // so this call cannot move an entry to the end.
  for (const Case& c : {Case{0, 2, "BACD"}, Case{3, 1, "ADBC"}, Case{1, 1, "ABCD"},
                        Case{-1, 0, "ABCD"}, Case{0, 4, "ABCD"}}) {
    SectionPtr t;
    CKvMenuAcceleratorRoot* r = acceleratorsOf(t);
    for (const char16_t* uid : {u"A", u"B", u"C", u"D"}) r->createAcceleratorAt(-1)->setUID(uid);
    // Filling the list has set the flag; without this reset the moves that change nothing could
    // not be told apart.
    t->setModified(false);
    r->moveAccelerator(c.from, c.to);
    EXPECT_EQ(uids(r), c.result) << c.from << "->" << c.to;
    EXPECT_EQ(r->isModified(), std::string(c.result) != "ABCD") << c.from << "->" << c.to;
  }
  root->createAcceleratorAt(0)->setUID(u"x");
  root->createAcceleratorAt(2)->setUID(u"y");
  // An index past the end appends.
  root->createAcceleratorAt(99)->setUID(u"z");
  EXPECT_EQ(uids(root), "xAyBCDz");
  s->setModified(false);
  // The list holds seven entries, so 7 is the first index out of range. None of the four calls
  // here may change the list or set the flag.
  root->removeAcceleratorAt(7);
  root->removeAcceleratorAt(-1);
  root->removeAccelerator(nullptr);
  // Lives on the stack and is not in the list, so the list must neither drop an entry for it nor
  // delete it.
  CMenuAcceleratorImpl stranger(nullptr);
  root->removeAccelerator(&stranger);
  EXPECT_FALSE(root->isModified());
  root->removeAccelerator(root->getAcceleratorAt(0));
  // With x gone the list reads AyBCDz, so index 1 is y.
  root->removeAcceleratorAt(1);
  EXPECT_EQ(uids(root), "ABCDz");
  EXPECT_TRUE(root->isModified());
  EXPECT_EQ(root->getAcceleratorAt(5), nullptr);
  EXPECT_EQ(root->getAcceleratorAt(-1), nullptr);

  // Inserting hands the object over to the list; the test does not delete it.
  auto* extra = new CMenuAcceleratorImpl(s.get());
  extra->setUID(u"e");
  root->insertAcceleratorAt(extra, 1);
  root->addAccelerator(extra);  // held already: not taken twice
  root->insertAcceleratorAt(nullptr, 0);
  EXPECT_EQ(uids(root), "AeBCDz");
}

TEST_F(AcceleratorTest, FindAcceleratorIgnoresCaseButNotTheVirtualFlag) {
  // B and C differ only in letter case and in the virtual flag, so the flag alone decides which
  // one a search returns.
  root->getAcceleratorAt(1)->setKeyCombo(u"CONTROL", u"F1", u"true");
  root->getAcceleratorAt(2)->setKeyCombo(u"Control", u"f1", u"false");
  EXPECT_EQ(root->findAccelerator(u"control", u"F1", true), root->getAcceleratorAt(1));
  EXPECT_EQ(root->findAccelerator(u"CONTROL", u"F1", false), root->getAcceleratorAt(2));
  EXPECT_EQ(root->findAccelerator(u"SHIFT", u"F1", false), nullptr);
  EXPECT_EQ(root->findAccelerator(nullptr, u"F1", true), nullptr);
  EXPECT_EQ(root->findAccelerator(u"CONTROL", u"", true), nullptr);
}

TEST_F(AcceleratorTest, SettersMarkTheRootAndCopiesAreDeep) {
  CKvMenuAccelerator* a = root->getAcceleratorAt(0);
  // The flag is cleared before each edit, so every setter has to set it by itself. Lambdas without
  // captures convert to plain function pointers, which lets them share one list.
  for (auto edit : std::initializer_list<void (*)(CKvMenuAccelerator*)>{
           [](CKvMenuAccelerator* x) { x->setUID(u"u"); },
           [](CKvMenuAccelerator* x) { x->setMenuMacroID(u"ID_Line"); },
           [](CKvMenuAccelerator* x) { x->setMajorVersion(1); },
           [](CKvMenuAccelerator* x) { x->setMinorVersion(2); },
           [](CKvMenuAccelerator* x) { x->setUserVersion(3); },
           [](CKvMenuAccelerator* x) { x->setKeyCombo(u"ALT", u"K", u"false"); },
       }) {
    s->setModified(false);
    edit(a);
    EXPECT_TRUE(root->isModified());
    EXPECT_TRUE(s->isModified());
  }
  s->getMenuGroup()->setName(u"MG");
  // The name is set after the accelerator was made, so it is read from the group and not from a
  // copy taken earlier.
  EXPECT_EQ(a->getMenuGroupName().view(), u"MG");

  SectionPtr other;
  CKvMenuAcceleratorRoot* target = acceleratorsOf(other);
  // This entry has to disappear: the count of 4 below shows that copying replaces the list and
  // does not append to it.
  target->createAcceleratorAt(-1);
  target->copyFrom(root);
  // Copying a list onto itself must not clear it first, and copying from null leaves it as it is.
  target->copyFrom(target);
  target->copyFrom(nullptr);
  ASSERT_EQ(target->getAcceleratorCount(), 4);
  CKvMenuAccelerator* c = target->getAcceleratorAt(0);
  EXPECT_NE(c, a);
  EXPECT_EQ(c->getOwner(), other.get());
  EXPECT_EQ(c->getMenuMacroID().view(), u"ID_Line");
  EXPECT_EQ(c->getUserVersion(), 3);
  EXPECT_EQ(c->getModifiers().view(), u"ALT");
  EXPECT_TRUE(target->isModified());
}

// An accelerator of the host's own making, reached only through the interface.
class HostAccelerator final : public CKvMenuAccelerator {
 public:
  // This and the setters do nothing and the values come from the getters alone, so a copy that
  // relied on the library's own implementation class would lose them.
  void copyFrom(CKvMenuAccelerator*) override {}
  PdString getUID() const override { return u"H1"; }
  PdString getMenuMacroID() const override { return u"ID_Host"; }
  int32_t getMajorVersion() const override { return 4; }
  int32_t getMinorVersion() const override { return 5; }
  int32_t getUserVersion() const override { return 6; }
  PdString getModifiers() const override { return u"SHIFT"; }
  PdString getKey() const override { return u"F5"; }
  bool isVirtual() const override { return true; }
  void setUID(const PdChar*) override {}
  void setMenuMacroID(const PdChar*) override {}
  void setMajorVersion(int32_t) override {}
  void setMinorVersion(int32_t) override {}
  void setUserVersion(int32_t) override {}
  void setKeyCombo(const PdChar*, const PdChar*, const PdChar*) override {}
  // It has no owner, yet its copy must belong to the section it is copied into.
  CKvCustSection* getOwner() const override { return nullptr; }
  PdString getMenuGroupName() const override { return PdString(); }
};

TEST_F(AcceleratorTest, CopiesOfAHostsAcceleratorKeepItsFields) {
  root->addAccelerator(new HostAccelerator());
  SectionPtr other;
  CKvMenuAcceleratorRoot* target = acceleratorsOf(other);
  target->copyFrom(root);
  ASSERT_EQ(target->getAcceleratorCount(), 5);
  CKvMenuAccelerator* c = target->getAcceleratorAt(4);
  EXPECT_EQ(c->getOwner(), other.get());
  EXPECT_EQ(c->getUID().view(), u"H1");
  EXPECT_EQ(c->getMenuMacroID().view(), u"ID_Host");
  EXPECT_EQ(c->getMajorVersion(), 4);
  EXPECT_EQ(c->getMinorVersion(), 5);
  EXPECT_EQ(c->getUserVersion(), 6);
  EXPECT_EQ(c->getModifiers().view(), u"SHIFT");
  EXPECT_EQ(c->getKey().view(), u"F5");
  EXPECT_TRUE(c->isVirtual());
}

TEST_F(AcceleratorTest, ReadingRules) {
  // K1 has both key attributes, and bUseVirtual chooses: "false" takes "L", while "TRUE" in K3
  // takes "F4". K3 also shows that element names and the uid attribute match in any case. The
  // entry without a UID is still read, and the unknown elements are passed over.
  const std::string xml = R"(<AcceleratorRoot>
  <MenuAccelerator UID="K1">
    <ModifiedRev MajorVersion="2" UserVersion="7x" />
    <Accelerator>
      <KeyCombo accKeys="CONTROL+SHIFT" AccelChar="L" VirtualChar="F9" bUseVirtual="false" />
      <MenuItem><Other/><MacroRef MenuMacroID="ID_Line" /></MenuItem>
    </Accelerator>
  </MenuAccelerator>
  <MenuAccelerator>
    <Accelerator><KeyCombo AccelChar="Q" /></Accelerator>
  </MenuAccelerator>
  <menuaccelerator uid="K3">
    <accelerator><keycombo accKeys="ALT" AccelChar="x" VirtualChar="F4" bUseVirtual="TRUE" />
      <MenuItem /></accelerator>
  </menuaccelerator>
  <Other UID="skip"/>
  <MenuAccelerator UID="K1"/>
</AcceleratorRoot>)";
  SectionPtr t;
  LoadedDocument doc(pd(write("a.xml", xml)).constPtr());
  ASSERT_NE(doc.root(), nullptr);
  CKvMenuAcceleratorRoot* r = acceleratorsOf(t);
  r->createAcceleratorAt(-1)->setUID(u"existing");
  readAcceleratorRoot(doc.root(), r);
  // One entry was there before, and the file adds four.
  ASSERT_EQ(r->getAcceleratorCount(), 5);  // appended; duplicates kept
  CKvMenuAccelerator* a = r->getAcceleratorAt(1);
  EXPECT_EQ(a->getUID().view(), u"K1");
  EXPECT_EQ(a->getMajorVersion(), 2);
  // A missing version part reads as 0, and "7x" gives its leading digits, 7.
  EXPECT_EQ(a->getMinorVersion(), 0);
  EXPECT_EQ(a->getUserVersion(), 7);
  EXPECT_EQ(a->getModifiers().view(), u"CONTROL+SHIFT");
  EXPECT_EQ(a->getKey().view(), u"L");
  EXPECT_FALSE(a->isVirtual());
  EXPECT_EQ(a->getMenuMacroID().view(), u"ID_Line");
  CKvMenuAccelerator* b = r->getAcceleratorAt(2);
  EXPECT_TRUE(b->getUID().isEmpty());
  EXPECT_EQ(b->getModifiers().view(), u"NONE");
  EXPECT_EQ(b->getKey().view(), u"Q");
  CKvMenuAccelerator* c = r->getAcceleratorAt(3);
  EXPECT_EQ(c->getKey().view(), u"F4");
  EXPECT_TRUE(c->isVirtual());
  EXPECT_TRUE(c->getMenuMacroID().isEmpty());
  EXPECT_EQ(r->getAcceleratorAt(4)->getUID().view(), u"K1");
}

TEST_F(AcceleratorTest, WritesThePartAndReadsItBack) {
  EXPECT_EQ(uids(root), "ABCD");
  root->getAcceleratorAt(0)->setKeyCombo(u"CONTROL", u"L", u"false");
  root->getAcceleratorAt(0)->setMenuMacroID(u"ID_Line");
  root->getAcceleratorAt(0)->setUserVersion(4);
  root->getAcceleratorAt(1)->setKeyCombo(u"SHIFT", u"F2", u"true");
  // A key outside ASCII has to survive writing and reading.
  root->getAcceleratorAt(2)->setKeyCombo(nullptr, u"Ä", nullptr);
  root->getAcceleratorAt(3)->setKeyCombo(u"ALT", u"", u"false");
  PdString path = pd(file("AcceleratorRoot.cui"));
  ASSERT_EQ(writeAcceleratorPart(path, s.get(), nullptr), PartResult::Written);
  std::string xml = readFile(file("AcceleratorRoot.cui"));
  // The search text fixes the order of the attributes and the indentation, so a change to either
  // in the writer fails here. A key that is not virtual goes into AccelChar, a virtual one into
  // VirtualChar.
  EXPECT_NE(
      xml.find("<MenuAccelerator UID=\"A\">\n    <ModifiedRev MajorVersion=\"0\" "
               "MinorVersion=\"0\" UserVersion=\"4\" />\n    <Accelerator>\n      "
               "<KeyCombo accKeys=\"CONTROL\" AccelChar=\"L\" bUseVirtual=\"false\" />\n      "
               "<MenuItem>\n        <MacroRef MenuMacroID=\"ID_Line\" />"),
      std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<KeyCombo accKeys=\"SHIFT\" VirtualChar=\"F2\" bUseVirtual=\"true\" />"),
            std::string::npos);
  EXPECT_NE(xml.find("<MacroRef MenuMacroID=\"\" />"), std::string::npos);  // empty UID too

  SectionPtr back;
  LoadedDocument doc(path.constPtr());
  ASSERT_NE(doc.root(), nullptr);
  readAcceleratorRoot(doc.root(), acceleratorsOf(back));
  EXPECT_EQ(cuikitDumpSection(s.get(), true), cuikitDumpSection(back.get(), true));

  SectionPtr empty;
  // A list without accelerators gives no part at all, which is reported as Nothing and not as a
  // failure.
  EXPECT_EQ(writeAcceleratorPart(pd(file("Empty.cui")), empty.get(), nullptr), PartResult::Nothing);
  EXPECT_FALSE(fs::exists(file("Empty.cui")));
}

}  // namespace
