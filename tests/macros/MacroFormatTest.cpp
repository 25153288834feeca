/*
 * Writes macro groups out as a "MenuGroup" XML part, reads the part back into a second section and
 * compares getters, dumps and raw text. A macro has two records, current and base; the tests fix
 * which XML record fills which, when one record or two are written, and how the version stamps
 * move. The fixture holds the section under test and two helpers: one reads XML text into a
 * section, the other writes a section and hands the written text to the first. XML can also be
 * read through the test's own node class, which shows that the node interface is enough for the
 * reader.
 */
#include "macros/MacroFormat.h"

#include <map>
#include <memory>

#include "inspect/Inspect.h"
#include "json/JsonWrite.h"
#include "macros/MenuMacroImpl.h"
#include "section/MenuGroup.h"
#include "support/TestHost.h"

using namespace cuikit;
using namespace cuikit::test;

namespace {

// Another implementation's node over one of the filer's: the readers must go through the node
// interface for it, not through the filer's own paths.
class ForwardingNode final : public CKvUtXmlNode {
 public:
  // The inner node is borrowed, so it must outlive this one. In the fixture the document is
  // declared before the wrapper and is therefore destroyed after it.
  explicit ForwardingNode(CKvUtXmlNode* inner) : m_inner(inner) {}
  PdString getName() const override { return m_inner->getName(); }
  std::string getNarrowName() const override { return m_inner->getNarrowName(); }
  PdString getText() const override { return m_inner->getText(); }
  bool setText(const PdVariant& value) override { return m_inner->setText(value); }
  bool getAttribute(const PdChar* name, PdVariant& value) const override {
    return m_inner->getAttribute(name, value);
  }
  bool setAttribute(const PdChar* name, const PdVariant& value) override {
    return m_inner->setAttribute(name, value);
  }
  // Nothing can be added through this node: the tests use it for reading, and a caller that tried
  // to add a child would get null.
  CKvUtXmlNode* addChild(const PdChar*, const PdChar*) override { return nullptr; }
  int32_t getChildCount() override { return m_inner->getChildCount(); }
  // Children come back wrapped as well. Handing out the inner child would put the reader back on
  // the filer's own nodes from the second level down.
  CKvUtXmlNode* findChild(const PdChar* name) override { return wrap(m_inner->findChild(name)); }
  CKvUtXmlNode* getChild(int32_t index) override { return wrap(m_inner->getChild(index)); }

 private:
  // Gives one wrapper per inner node: the map entry starts as a null pointer and is filled on the
  // first request, so asking twice for a child yields the same address, valid as long as this node
  // lives. Null passes through, which keeps "no such child" visible to the reader.
  CKvUtXmlNode* wrap(CKvUtXmlNode* inner) {
    if (!inner) return nullptr;
    auto& held = m_kids[inner];
    if (!held) held = std::make_unique<ForwardingNode>(inner);
    return held.get();
  }
  CKvUtXmlNode* m_inner;
  // Owns the wrappers by the address of the node they wrap. Each wrapper owns those of its own
  // children, so destroying the top one frees the whole tree.
  std::map<CKvUtXmlNode*, std::unique_ptr<ForwardingNode>> m_kids;
};

class MacroFormatTest : public HostTest {
 protected:
  CKvMacroGroupRoot* macros() { return s->getMenuGroup()->getMacroGroupRoot(); }
  // Reads a "MenuGroup" element (a package's part or the element of a document).
  // With `foreign`, through another implementation's nodes over the document's.
  void readMenuGroupXml(const std::string& xml, CKvCustSection* into, bool foreign = false) {
    LoadedDocument doc(pd(write("part.xml", xml)).constPtr(), false);
    // A failed ASSERT leaves this helper but not the calling test, which then goes on with a
    // section that was not filled.
    ASSERT_NE(doc.root(), nullptr);
    ForwardingNode forwarded(doc.root());
    CKvCUILoader loader;
    loader.attach(into);
    EXPECT_TRUE(loader.readMenuGroup(foreign ? &forwarded : doc.root()));
  }
  void writeAndReadBack(CKvCustSection* from, CKvCustSection* into, ImageList* images = nullptr) {
    // The path is the same on each call, so a test can look at the raw XML of its latest write by
    // reading "MenuGroup.cui" afterwards; an earlier write is replaced.
    PdString path = pd(file("MenuGroup.cui"));
    ASSERT_EQ(writeMenuGroupPart(path, from, images), PartResult::Written);
    readMenuGroupXml(readFile(file("MenuGroup.cui")), into);
  }
  SectionPtr s;
};

// Fills a macro so that its current record differs from its base record.
void fillChanged(CKvMenuMacro* m) {
  // The stamps are six different numbers, 1.2.3 and 4.5.6, so that a swapped field shows up. The
  // base record gets a type, name, name UID, command, small image and one tag, but no help string
  // and no stamps: what the writer puts there for them is itself under test.
  m->setType(7);
  m->setRevisionMajor(1), m->setRevisionMinor(2), m->setRevisionUser(3);
  m->setMajorVersion(4), m->setMinorVersion(5), m->setUserVersion(6);
  m->setName(u"Linie ändern"), m->setNameXlate(0), m->setNameUID(u"XLS_N");
  m->setCommand(u"^C^C_line");
  m->setHelpString(u"Draws lines"), m->setHelpStringUID(u"XLS_H");
  m->setCLICommand(u"LINE");
  m->setSmallImage(u"RCDATA_16_LINE"), m->setLargeImage(u"RCDATA_32_LINE");
  m->setToolTip(u"topic");
  m->addTag(u"draw"), m->addTag(u"Linie");
  m->setBaseType(7);
  m->setBaseName(u"Line"), m->setBaseNameUID(u"XLS_N");
  // The trailing blank is deliberate: the base setter keeps it, while setCommand cuts trailing
  // blanks from the current command.
  m->setBaseCommand(u"^C^C_line ");
  m->setBaseSmallImage(u"RCDATA_16_LINE");
  m->addBaseTag(u"draw");
}

// The group owns the macro; the returned pointer is for looking at it and must not be deleted.
CKvMenuMacro* changedMacro(CKvMacroGroup* group) {
  CKvMenuMacro* m = group->createMacro(u"ID_Line");
  fillChanged(m);
  return m;
}

// A macro of the host's own class, holding its two records itself.
class HostMacro final : public CKvMenuMacro {
 public:
  explicit HostMacro(const char16_t* uid) : m_uid(uid) {}
  void copyFrom(CKvMenuMacro*) override {}
  PdString getUID() const override { return m_uid; }
  void setUID(const PdChar* uid) override { m_uid = PdString(uid); }
  CUIKIT_RECORD_ACCESSORS(, m_current, m_current, true)
  CUIKIT_RECORD_ACCESSORS(Base, m_base, m_base, false)
  CKvCustSection* getOwner() const override { return nullptr; }
  PdString getMenuGroupName() const override { return {}; }
  bool isSameAs(CKvMenuMacro*) const override { return false; }
  // Constant, and true to the one macro of this class in the tests, whose records differ after
  // fillChanged.
  bool isUnchanged() const override { return false; }
  void revertToBase() override {}

 private:
  template <class T>
  void store(T& field, T value) {
    field = std::move(value);
  }
  // There is no owner to mark (getOwner gives null), so this has nothing to do.
  void mark() {}
  void keysChanged() {}
  PdString m_uid;
  MacroRecord m_current, m_base;
};

TEST_F(MacroFormatTest, EmptyRootWritesNothing) {
  EXPECT_EQ(writeMenuGroupPart(pd(file("MenuGroup.cui")), s.get(), nullptr), PartResult::Nothing);
  EXPECT_FALSE(fs::exists(file("MenuGroup.cui")));
  // With one group, even an empty one, there is something to write. The writer now gets as far as
  // the missing folder and answers Failed instead of Nothing.
  macros()->createMacroGroup(u"G");
  EXPECT_EQ(writeMenuGroupPart(pd(file("no/folder/MenuGroup.cui")), s.get(), nullptr),
            PartResult::Failed);
}

// A menu group without macros keeps its names through a package.
TEST_F(MacroFormatTest, NamedGroupWithoutMacrosIsWritten) {
  s->getMenuGroup()->setName(u"COMPANY");
  s->getMenuGroup()->setDisplayName(u"Company tools");
  ASSERT_TRUE(s->saveAs(pd(file("named.cuix")).constPtr()));
  SectionPtr back;
  ASSERT_TRUE(back->load(pd(file("named.cuix")).constPtr()));
  EXPECT_EQ(back->getMenuGroup()->getName(), PdString(u"COMPANY"));
  EXPECT_EQ(back->getMenuGroup()->getDisplayName(), PdString(u"Company tools"));
  EXPECT_EQ(back->getMenuGroup()->getMacroGroupRoot()->getMacroGroupCount(), 0);
}

// A changed macro is written as two records. The first is the current one with both user stamps
// raised by one: 3 becomes 4 and 6 becomes 7. The second holds the base texts, but its stamps are
// the current ones before raising, 3 and 6; the base stamps in the model were never set and are
// still 0. Raising happens in the written text, not in the model.
TEST_F(MacroFormatTest, ChangedMacroIsWrittenWithBaseRecordAndRaisedStamps) {
  s->getMenuGroup()->setName(u"ACME");
  CKvMacroGroup* group = macros()->createMacroGroup(u"ACME");
  group->setCitizen(u"cit");
  changedMacro(group);
  // Both records hold the same command, so this macro counts as unchanged and is written once. The
  // user version of 2 differs from the base's 0, but stamps play no part in that comparison.
  CKvMenuMacro* same = group->createMacro(u"ID_Same");
  same->setCommand(u"same");
  same->setBaseCommand(u"same");
  same->setUserVersion(2);
  macros()->createMacroGroup(u"Second");
  ImageList images;
  SectionPtr back;
  writeAndReadBack(s.get(), back.get(), &images);

  // The model itself is not raised.
  EXPECT_EQ(group->getMacroAt(0)->getRevisionUser(), 3);
  EXPECT_EQ(group->getMacroAt(0)->getUserVersion(), 6);
  // One entry per image written, in record order: small and large of the current record, then
  // small of the base. A name used twice is listed twice, and macros without images add nothing.
  EXPECT_EQ(images, (ImageList{PdString(u"RCDATA_16_LINE"), PdString(u"RCDATA_32_LINE"),
                               PdString(u"RCDATA_16_LINE")}));

  std::string xml = readFile(file("MenuGroup.cui"));
  EXPECT_NE(
      xml.find("<MenuGroup xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
               "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" Name=\"ACME\" DisplayName=\"\">"),
      std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<MacroGroup Name=\"Second\" />"), std::string::npos) << xml;
  // Element order of the current record, and the omitted elements of the base record.
  const char* order[] = {"<Macro type=\"Draw\">",
                         "<Revision MajorVersion=\"1\" MinorVersion=\"2\" UserVersion=\"4\"",
                         "<ModifiedRev MajorVersion=\"5\" MinorVersion=\"6\" UserVersion=\"7\"",
                         "<Tags>draw</Tags>",
                         "<Tags>Linie</Tags>",
                         "<Name xlate=\"false\" UID=\"XLS_N\">Linie ändern</Name>",
                         "<Command>^C^C_line</Command>",
                         "<HelpString xlate=\"true\" UID=\"XLS_H\">",
                         "<SmallImage Name=\"RCDATA_16_LINE\"",
                         "<LargeImage Name=\"RCDATA_32_LINE\"",
                         "<CLICommand xlate=\"true\" UID=\"\">LINE</CLICommand>",
                         "<ToolTip HelpTopic=\"topic\"",
                         "<Macro type=\"Draw\">",
                         "<Revision MajorVersion=\"1\" MinorVersion=\"2\" UserVersion=\"3\"",
                         "<ModifiedRev MajorVersion=\"4\" MinorVersion=\"5\" UserVersion=\"6\"",
                         "<Name xlate=\"true\" UID=\"XLS_N\">Line</Name>",
                         "<Command>^C^C_line </Command>",
                         "<SmallImage Name=\"RCDATA_16_LINE\"",
                         "</MenuMacro>"};
  // Each search starts one past the beginning of the last match, so the pieces must appear in this
  // order. That is how the second "<Macro type" in the list can only be met by the base record.
  size_t at = 0;
  for (const char* piece : order) {
    size_t found = xml.find(piece, at);
    ASSERT_NE(found, std::string::npos) << piece << "\n" << xml;
    at = found + 1;
  }
  // The search for "HelpString" is limited to the second record, from its opening tag to the end
  // of the macro, because the first record does contain one.
  size_t base = xml.find("<Macro type", xml.find("<Macro type") + 1);
  size_t end = xml.find("</MenuMacro>", base);
  EXPECT_EQ(xml.substr(base, end - base).find("HelpString"), std::string::npos);
  // An unchanged macro has one record and its stored stamps.
  size_t sameAt = xml.find("<MenuMacro UID=\"ID_Same\">");
  // substr throws when it is asked to start at npos, so a missing macro has to end the test here.
  ASSERT_NE(sameAt, std::string::npos);
  std::string sameXml = xml.substr(sameAt, xml.find("</MenuMacro>", sameAt) - sameAt);
  EXPECT_EQ(sameXml.find("<Macro", sameXml.find("<Macro") + 1), std::string::npos);
  EXPECT_NE(sameXml.find("UserVersion=\"2\""), std::string::npos) << sameXml;
  EXPECT_NE(sameXml.find("<Command>same</Command>"), std::string::npos);

  // Read back: current = first record as written, base = second.
  EXPECT_EQ(back->getMenuGroupName().view(), u"ACME");
  CKvMacroGroup* g = back->getMenuGroup()->getMacroGroupRoot()->getMacroGroupAt(0);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->getCitizen().view(), u"cit");
  CKvMenuMacro* m = g->getMacroAt(0);
  EXPECT_EQ(m->getRevisionUser(), 4);
  EXPECT_EQ(m->getMajorVersion(), 5);
  EXPECT_EQ(m->getUserVersion(), 7);
  EXPECT_EQ(m->getName().view(), u"Linie ändern");
  EXPECT_EQ(m->getNameXlate(), 0);
  EXPECT_EQ(m->getHelpStringUID().view(), u"XLS_H");
  EXPECT_EQ(m->getTagsCount(), 2);
  // These come from the current stamps before raising, not from the base stamps of the model that
  // was written, which were 0.
  EXPECT_EQ(m->getBaseRevisionUser(), 3);
  EXPECT_EQ(m->getBaseUserVersion(), 6);
  EXPECT_EQ(m->getBaseName().view(), u"Line");
  EXPECT_EQ(m->getBaseCommand().view(), u"^C^C_line ");  // the base keeps its blank
  EXPECT_EQ(m->getBaseTagsCount(), 1);
  EXPECT_TRUE(m->getBaseLargeImage().isEmpty());
  EXPECT_FALSE(m->isUnchanged());
  EXPECT_TRUE(g->getMacroAt(1)->isUnchanged());
  EXPECT_EQ(g->getMacroAt(1)->getBaseUserVersion(), 2);  // base from the only record

  // Writing the read model again raises once more.
  SectionPtr third;
  // The second write starts from current stamps 4 and 7. They go out raised as 5 and 8, and the
  // base record takes the unraised 7 in place of the 6 it was read with.
  writeAndReadBack(back.get(), third.get());
  CKvMenuMacro* m3 = third->getMenuGroup()->getMacroGroupRoot()->getMacroGroupAt(0)->getMacroAt(0);
  EXPECT_EQ(m3->getRevisionUser(), 5);
  EXPECT_EQ(m3->getUserVersion(), 8);
  EXPECT_EQ(m3->getBaseUserVersion(), 7);
}

// A host's macro is copied and saved with everything its getters show, as one of ours is.
TEST_F(MacroFormatTest, HostsOwnMacroIsCopiedAndWrittenWhole) {
  // addMacro hands the macro over to the group, which is why it is made with new and not deleted
  // here.
  auto* host = new HostMacro(u"ID_Line");
  fillChanged(host);
  macros()->createMacroGroup(u"ACME")->addMacro(host);
  SectionPtr ours;
  // The target starts as "X". The copy takes over the UID along with both records, otherwise the
  // dumps below would differ.
  ours->getMenuGroup()->getMacroGroupRoot()->createMacroGroup(u"ACME")->createMacro(u"X")->copyFrom(
      host);
  EXPECT_EQ(cuikitDumpSection(ours.get(), true), cuikitDumpSection(s.get(), true));

  ASSERT_EQ(writeMenuGroupPart(pd(file("host.cui")), s.get(), nullptr), PartResult::Written);
  ASSERT_EQ(writeMenuGroupPart(pd(file("ours.cui")), ours.get(), nullptr), PartResult::Written);
  std::string written = readFile(file("host.cui"));
  EXPECT_NE(written.find("<MenuMacro UID=\"ID_Line\">"), std::string::npos) << written;
  EXPECT_EQ(written, readFile(file("ours.cui")));
}

// A group named "User", in any case, is written differently: one record per macro even when
// current and base differ, with the stamps as stored. Since the base is not written, reading sets
// it from that one record and the old base name "Line" is lost.
TEST_F(MacroFormatTest, UserGroupWritesOneRecordWithStoredStamps) {
  for (const char16_t* name : {u"User", u"USER", u"user"}) {
    SectionPtr section;
    CKvMacroGroup* group = section->getMenuGroup()->getMacroGroupRoot()->createMacroGroup(name);
    changedMacro(group);
    SectionPtr back;
    writeAndReadBack(section.get(), back.get());
    std::string xml = readFile(file("MenuGroup.cui"));
    // The blank after "<Macro" keeps "<MacroGroup" from being counted as a record.
    EXPECT_EQ(xml.find("<Macro ", xml.find("<Macro ") + 1), std::string::npos) << xml;
    CKvMenuMacro* m = back->getMenuGroup()->getMacroGroupRoot()->getMacroGroupAt(0)->getMacroAt(0);
    EXPECT_EQ(m->getRevisionUser(), 3);
    EXPECT_EQ(m->getUserVersion(), 6);
    EXPECT_TRUE(m->isUnchanged());  // the base is set from the one record
    EXPECT_EQ(m->getBaseName().view(), u"Linie ändern");
  }
}

TEST_F(MacroFormatTest, ReadingPicksFirstAndLastRecord) {
  // M1 has three records: the first becomes the current one, the last the base, and the middle one
  // ("two", "second") is dropped. U1 sits in a user group, where the last record fills both. The
  // last group is spelled in lower case throughout, as element and attribute names are matched
  // ignoring case.
  const std::string xml = R"(<MenuGroup Name="MG">
  <MacroGroup Name="ACME">
    <MenuMacro UID="M1">
      <Macro type="Draw"><Name>one</Name><Command>first  </Command></Macro>
      <Macro type="Edit"><Name>two</Name><Command>second</Command></Macro>
      <Macro type="modify"><Name>three</Name><Command>third  </Command><Tags>t</Tags></Macro>
    </MenuMacro>
    <MenuMacro><Macro><Command>no uid</Command></Macro></MenuMacro>
    <MenuMacro UID="M2"><Other/></MenuMacro>
    <Junk UID="X"/>
  </MacroGroup>
  <MacroGroup Name="user">
    <MenuMacro UID="U1">
      <Macro><Command>old</Command></Macro>
      <Macro><Command>new</Command></Macro>
    </MenuMacro>
  </MacroGroup>
  <MacroGroup><MenuMacro UID="Lost"><Macro/></MenuMacro></MacroGroup>
  <MacroGroup Name=""><MenuMacro UID="Lost"><Macro/></MenuMacro></MacroGroup>
  <macrogroup name="ACME" Citizen="c2"><menumacro uid="M9"><macro><command>x</command></macro></menumacro></macrogroup>
</MenuGroup>)";
  readMenuGroupXml(xml, s.get());
  ASSERT_EQ(macros()->getMacroGroupCount(), 3);  // the nameless groups are skipped
  CKvMacroGroup* company = macros()->getMacroGroupAt(0);
  // M1 and M2 remain. The macro without a UID is not made, and "Junk" is passed over although it
  // has a UID.
  ASSERT_EQ(company->getMacroCount(), 2);  // a macro without "Macro" is made, not filled
  CKvMenuMacro* m = company->getMacroAt(0);
  // The current command loses its trailing blanks, "first  " becoming "first", while the base
  // command below keeps them.
  EXPECT_EQ(m->getCommand().view(), u"first");
  EXPECT_EQ(m->getName().view(), u"one");
  EXPECT_EQ(m->getType(), 7);
  EXPECT_EQ(m->getBaseCommand().view(), u"third  ");
  EXPECT_EQ(m->getBaseName().view(), u"three");
  EXPECT_EQ(m->getBaseType(), 9);
  EXPECT_EQ(m->getBaseTagsCount(), 1);
  // The tag "t" stands in the last record and so goes to the base alone.
  EXPECT_EQ(m->getTagsCount(), 0);
  EXPECT_EQ(company->getMacroAt(1)->getUID().view(), u"M2");
  EXPECT_TRUE(company->getMacroAt(1)->getCommand().isEmpty());

  CKvMenuMacro* u = macros()->getMacroGroupAt(1)->getMacroAt(0);
  EXPECT_EQ(u->getCommand().view(), u"new");  // User: the last record
  EXPECT_EQ(u->getBaseCommand().view(), u"new");
  CKvMacroGroup* second = macros()->getMacroGroupAt(2);  // a second group of the same name
  EXPECT_EQ(second->getCitizen().view(), u"c2");
  EXPECT_EQ(second->getMacroAt(0)->getCommand().view(), u"x");
}

// The package and document loaders free each macro group's XML once read; a document of the
// host's own, handed to the reader, stays as it was.
TEST_F(MacroFormatTest, AHostsDocumentIsLeftAsItWas) {
  const std::string xml =
      "<MenuGroup><MacroGroup Name=\"G\"><MenuMacro UID=\"A\"><Macro><Command>c</Command>"
      "</Macro></MenuMacro></MacroGroup></MenuGroup>";
  CKvUtXmlFiler* filer = CKvUtXmlFiler::createInstance();
  ASSERT_TRUE(loadFilerBytes(filer, xml));
  std::string before, after;
  // The two saves are compared with each other, not with the source string, so the filer is free
  // to lay the text out in its own way.
  ASSERT_TRUE(saveFilerBytes(filer, before));
  CKvCUILoader loader;
  loader.attach(s.get());
  EXPECT_TRUE(loader.readMenuGroup(filer->getRootNode()));
  ASSERT_TRUE(saveFilerBytes(filer, after));
  // The document goes before the model is checked, so the command read below has to be the
  // section's own copy.
  CKvUtXmlFiler::destroyInstance(filer);
  EXPECT_EQ(after, before);
  EXPECT_NE(after.find("<Command>c</Command>"), std::string::npos);
  ASSERT_EQ(macros()->getMacroGroupCount(), 1);
  EXPECT_EQ(macros()->getMacroGroupAt(0)->getMacroAt(0)->getCommand().view(), u"c");
}

TEST_F(MacroFormatTest, RecordFieldRules) {
  const std::string xml = R"(<MenuGroup>
  <MacroGroup Name="G">
    <MenuMacro UID="A">
      <Macro type="DIMENSION">
        <Name>No xlate</Name>
        <HelpString xlate="TRUE" UID="H1"></HelpString>
        <CLICommand xlate="yes" UID="C1">cli</CLICommand>
        <Revision MajorVersion="12abc" MinorVersion="x1" />
        <ModifiedRev UserVersion=" -3" />
        <SmallImage Name="s.png"/><SmallImage> </SmallImage>
        <LargeImage/><LargeImage> l.png </LargeImage><LargeImage>  </LargeImage>
        <Tags>a</Tags><Tags>A</Tags><Tags></Tags><Tags>b</Tags>
        <ToolTip HelpTopic="tip"/>
        <Command>cmd
</Command>
      </Macro>
    </MenuMacro>
    <MenuMacro UID="B"><Macro type="Nonsense"/></MenuMacro>
    <MenuMacro UID="A"><Macro><Command>again</Command></Macro></MenuMacro>
  </MacroGroup>
</MenuGroup>)";
  readMenuGroupXml(xml, s.get());
  // The filer's own nodes are read through light views; another implementation's through the
  // node interface, to the same model.
  SectionPtr foreign;
  readMenuGroupXml(xml, foreign.get(), true);
  EXPECT_EQ(cuikitDumpSection(foreign.get(), CuikitFormat::Json),
            cuikitDumpSection(s.get(), CuikitFormat::Json));
  CKvMacroGroup* g = macros()->getMacroGroupAt(0);
  ASSERT_EQ(g->getMacroCount(), 2);  // the second "A" reuses the first
  CKvMenuMacro* a = g->getMacroAt(0);
  EXPECT_EQ(a->getType(), 8);
  EXPECT_EQ(a->getName().view(), u"No xlate");
  EXPECT_EQ(a->getNameXlate(), 0);  // absent "xlate" reads as 0
  EXPECT_TRUE(a->getHelpString().isEmpty());
  EXPECT_EQ(a->getHelpStringXlate(), 1);
  EXPECT_EQ(a->getHelpStringUID().view(), u"H1");  // the UID comes after the text
  // "yes" does not count as true, whereas "TRUE" on the help string does: the word is matched
  // ignoring case.
  EXPECT_EQ(a->getCLICommandXlate(), 0);
  EXPECT_EQ(a->getCLICommandUID().view(), u"C1");
  // Numbers are read from the front of the text: "12abc" gives 12, "x1" gives 0 and " -3" gives
  // -3. An absent attribute gives 0.
  EXPECT_EQ(a->getRevisionMajor(), 12);
  EXPECT_EQ(a->getRevisionMinor(), 0);
  EXPECT_EQ(a->getRevisionUser(), 0);
  EXPECT_EQ(a->getUserVersion(), -3);
  // An image's "Name", else its trimmed text; a blank one leaves what came before.
  EXPECT_EQ(a->getSmallImage().view(), u"s.png");
  // The first "LargeImage" is empty, the second gives "l.png" after trimming, and the blank third
  // does not wipe it.
  EXPECT_EQ(a->getLargeImage().view(), u"l.png");
  // Of "a", "A", "" and "b", two are kept: "A" repeats "a" ignoring case, and an empty tag is
  // refused.
  EXPECT_EQ(a->getTagsCount(), 2);
  EXPECT_EQ(a->getToolTip().view(), u"tip");
  EXPECT_EQ(a->getCommand().view(), u"again");  // read again into the same macro
  // The second element has a single record, so the base is filled from it too.
  EXPECT_EQ(a->getBaseCommand().view(), u"again");
  EXPECT_EQ(a->getName().view(), u"No xlate");  // fields not in the second read stay
  EXPECT_EQ(g->getMacroAt(1)->getType(), 0);    // a word outside the vocabulary
}

TEST_F(MacroFormatTest, TypeWordsRoundTrip) {
  CKvMacroGroup* g = macros()->createMacroGroup(u"G");
  // The UIDs run from "a" for type 0 to "o" for type 14. Setting the base type as well keeps each
  // macro unchanged, so one record is written for it. Type 14 lies one past the last type that has
  // a word.
  for (int32_t type = 0; type <= 14; ++type) {
    CKvMenuMacro* m = g->createMacro(PdString(std::u16string(1, char16_t(u'a' + type))).constPtr());
    m->setType(type);
    m->setBaseType(type);
  }
  SectionPtr back;
  writeAndReadBack(s.get(), back.get());
  CKvMacroGroup* read = back->getMenuGroup()->getMacroGroupRoot()->getMacroGroupAt(0);
  for (int32_t type = 0; type <= 13; ++type) EXPECT_EQ(read->getMacroAt(type)->getType(), type);
  EXPECT_EQ(read->getMacroAt(14)->getType(), 0);  // no word: written empty, read as Any
  EXPECT_NE(readFile(file("MenuGroup.cui")).find("<Macro type=\"\">"), std::string::npos);
  EXPECT_NE(readFile(file("MenuGroup.cui")).find("<Macro type=\"Overrides\">"), std::string::npos);
}

TEST_F(MacroFormatTest, CorpusMacrosSurviveWriteAndRead) {
  CUIKIT_NEEDS_CORPUS();
  ASSERT_TRUE(s->load(pd(corpus("cui/eleceng_symbols.cui")).constPtr()));
  SectionPtr back;
  writeAndReadBack(s.get(), back.get());
  // The comparison is limited to the macro groups, since that and the group's names are what the
  // menu group part carries here.
  Json before = Json::parse(cuikitDumpSection(s.get(), true))["macroGroups"];
  Json after = Json::parse(cuikitDumpSection(back.get(), true))["macroGroups"];
  EXPECT_EQ(before, after);
  // Two empty lists would also compare equal, so the file must have given at least one group.
  EXPECT_GT(before.size(), 0u);
}

}  // namespace
