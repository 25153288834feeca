#include "cui/CuiWrite.h"

#include <functional>
#include "cui/CuiRead.h"

#include "inspect/Inspect.h"
#include "json/JsonWrite.h"
#include "support/TestHost.h"

using namespace cuikit;
using namespace cuikit::test;

namespace {

using CuiWriteTest = HostTest;

const char* const kFrame =
    "<?xml version=\"1.0\"?>\n"
    "<!--\nWarning! Do not edit the contents of this file.\n"
    "If you attempt to edit this file using an XML editor, you could lose\n"
    "customization and migration functionality. If you need to change\n"
    "information in the customization file, use the Customize User Interface\n"
    "dialog in the product.\n"
    "To access the Customize User Interface dialog, click the Tools menu,\n"
    "Customization panel, User Interface button, or enter CUI on the command line.\n-->\n"
    "<Part xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"";

// The XML one writer call leaves inside an element, and the writer's answer.
struct Written {
  bool ok;
  std::string xml;
};

template <class F>
Written writeInto(const fs::path& path, F build) {
  PartDocument doc(u"Part");
  bool ok = build(doc.root());
  EXPECT_EQ(doc.save(pd(path)), PartResult::Written);
  std::string bytes = readFile(path);
  size_t open = bytes.find('>', bytes.find("<Part ")) + 1;
  size_t close = bytes.rfind("</Part>");
  std::string inner = close == std::string::npos ? "" : bytes.substr(open, close - open);
  // Drop the indentation so the expectations read like the elements.
  std::string flat;
  for (size_t i = 0; i < inner.size(); ++i) {
    if (inner[i] == '\n') {
      while (i + 1 < inner.size() && inner[i + 1] == ' ') ++i;
      continue;
    }
    flat += inner[i];
  }
  return {ok, flat};
}

TEST_F(CuiWriteTest, FrameHasDeclarationWarningAndSchemaNamespaces) {
  PartDocument doc(u"Part");
  ASSERT_NE(doc.root(), nullptr);
  ASSERT_EQ(doc.save(pd(file("p.cui"))), PartResult::Written);
  std::string bytes = readFile(file("p.cui"));
  EXPECT_EQ(bytes.rfind(kFrame, 0), 0u) << bytes;
  EXPECT_EQ(doc.save(pd(file("missing/p.cui"))), PartResult::Failed);
}

TEST_F(CuiWriteTest, ElementWritersAndTheirOmissionRules) {
  const struct {
    const char* what;
    std::function<bool(CKvUtXmlNode*)> write;
    const char* xml;
  } cases[] = {
      {"string",
       [](CKvUtXmlNode* n) {
         return writeStringAttribute(n->addChild(u"E", nullptr), u"a", PdString(u"x&y"));
       },
       "<E a=\"x&amp;y\" />"},
      {"int",
       [](CKvUtXmlNode* n) { return writeIntAttribute(n->addChild(u"E", nullptr), u"a", -3); },
       "<E a=\"-3\" />"},
      {"flags",
       [](CKvUtXmlNode* n) {
         CKvUtXmlNode* e = n->addChild(u"E", nullptr);
         return writeFlagAttribute(e, u"t", 1) && writeFlagAttribute(e, u"f", 0);
       },
       "<E t=\"true\" f=\"false\" />"},
      {"text",
       [](CKvUtXmlNode* n) { return writeText(n->addChild(u"E", nullptr), PdString(u"a<b")); },
       "<E>a&lt;b</E>"},
      {"empty text",
       [](CKvUtXmlNode* n) { return writeText(n->addChild(u"E", nullptr), PdString()); }, "<E />"},
      {"revision", [](CKvUtXmlNode* n) { return writeRevision(n, 1, 2, 3); },
       "<Revision MajorVersion=\"1\" MinorVersion=\"2\" UserVersion=\"3\" />"},
      {"modified rev", [](CKvUtXmlNode* n) { return writeModifiedRev(n, 0, 0, -1); },
       "<ModifiedRev MajorVersion=\"0\" MinorVersion=\"0\" UserVersion=\"-1\" />"},
      {"triple",
       [](CKvUtXmlNode* n) {
         return writeLocalizedText(n, u"Name", PdString(u"Linie"), 1, PdString(u"X"));
       },
       "<Name xlate=\"true\" UID=\"X\">Linie</Name>"},
      {"triple no uid",
       [](CKvUtXmlNode* n) {
         return writeLocalizedText(n, u"HelpString", PdString(u"h"), 0, PdString());
       },
       "<HelpString xlate=\"false\" UID=\"\">h</HelpString>"},
      {"triple uid only",
       [](CKvUtXmlNode* n) {
         return writeLocalizedText(n, u"Name", PdString(), 1, PdString(u"X"));
       },
       "<Name xlate=\"true\" UID=\"X\" />"},
      {"triple empty",
       [](CKvUtXmlNode* n) { return writeLocalizedText(n, u"Name", PdString(), 0, PdString()); },
       ""},
      {"key combo",
       [](CKvUtXmlNode* n) {
         return writeKeyCombo(n, PdString(u"CONTROL"), PdString(u"L"), false);
       },
       "<KeyCombo accKeys=\"CONTROL\" AccelChar=\"L\" bUseVirtual=\"false\" />"},
      {"virtual key",
       [](CKvUtXmlNode* n) { return writeKeyCombo(n, PdString(u"NONE"), PdString(u"F1"), true); },
       "<KeyCombo accKeys=\"NONE\" VirtualChar=\"F1\" bUseVirtual=\"true\" />"},
      {"image",
       [](CKvUtXmlNode* n) { return writeImage(n, u"LargeImage", PdString(u"L.png"), nullptr); },
       "<LargeImage Name=\"L.png\" />"},
      {"no image",
       [](CKvUtXmlNode* n) { return writeImage(n, u"SmallImage", PdString(), nullptr); }, ""},
      {"macro ref", [](CKvUtXmlNode* n) { return writeMacroRef(n, PdString(u"ID_Line")); },
       "<MenuItem><MacroRef MenuMacroID=\"ID_Line\" /></MenuItem>"},
      {"empty macro ref", [](CKvUtXmlNode* n) { return writeMacroRef(n, PdString()); },
       "<MenuItem><MacroRef MenuMacroID=\"\" /></MenuItem>"},
  };
  for (const auto& c : cases) {
    Written w = writeInto(file("w.cui"), c.write);
    EXPECT_TRUE(w.ok) << c.what;
    EXPECT_EQ(w.xml, c.xml) << c.what;
  }
}

TEST_F(CuiWriteTest, WritersFailOnAMissingNodeAndImagesAreCollected) {
  EXPECT_FALSE(writeStringAttribute(nullptr, u"a", PdString(u"x")));
  EXPECT_FALSE(writeIntAttribute(nullptr, u"a", 1));
  EXPECT_FALSE(writeText(nullptr, PdString(u"x")));
  EXPECT_TRUE(writeText(nullptr, PdString()));  // nothing to write
  EXPECT_FALSE(writeRevision(nullptr, 0, 0, 0));
  EXPECT_FALSE(writeLocalizedText(nullptr, u"Name", PdString(u"x"), 1, PdString()));
  EXPECT_FALSE(writeKeyCombo(nullptr, PdString(), PdString(), false));
  EXPECT_FALSE(writeMacroRef(nullptr, PdString()));
  ImageList images;
  EXPECT_FALSE(writeImage(nullptr, u"SmallImage", PdString(u"a.png"), &images));
  EXPECT_TRUE(images.empty());
  PartDocument doc(u"Part");
  EXPECT_TRUE(writeImage(doc.root(), u"SmallImage", PdString(u"a.png"), &images));
  EXPECT_TRUE(writeImage(doc.root(), u"LargeImage", PdString(), &images));
  EXPECT_EQ(images, ImageList{PdString(u"a.png")});
}

TEST_F(CuiWriteTest, HeaderPartWithoutContentSources) {
  SectionPtr s;
  s->setFileMajorVersion(0), s->setFileMinorVersion(3), s->setFileIncrementalVersion(2);
  ASSERT_EQ(writeHeaderPart(pd(file("Header.cui")), s.get(), nullptr), PartResult::Written);
  std::string xml = readFile(file("Header.cui"));
  EXPECT_NE(xml.find("<CustSection xmlns:xsi="), std::string::npos);
  EXPECT_NE(xml.find("<FileVersion MajorVersion=\"0\" MinorVersion=\"3\" IncrementalVersion=\"2\" "
                     "UserVersion=\"0\" />\n  <Header>\n    <CommonConfiguration>\n      "
                     "<CommonItems>\n        <ModifiedRev MajorVersion=\"0\" MinorVersion=\"0\" "
                     "UserVersion=\"0\" />\n      </CommonItems>"),
            std::string::npos)
      << xml;
  EXPECT_EQ(xml.find("FileReferences"), std::string::npos);
  EXPECT_EQ(writeHeaderPart(pd(file("none/Header.cui")), s.get(), nullptr), PartResult::Failed);
}

TEST_F(CuiWriteTest, HeaderPartReadsBack) {
  SectionPtr s;
  CKvCUILoader loader;
  ASSERT_TRUE(loader.load(pd(data("cui/Company.cui")).constPtr(), s.get()));
  s->addContentSource(u"third & <last>");
  ASSERT_EQ(writeHeaderPart(pd(file("Header.cui")), s.get(), nullptr), PartResult::Written);
  std::string xml = readFile(file("Header.cui"));
  EXPECT_NE(xml.find("<FileReferences>\n      <ToolTipFileReferences>\n        <ContentSources>\n"
                     "          <ContentSource>help/tips.xml</ContentSource>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<ModifiedRev MajorVersion=\"18\" MinorVersion=\"1\" UserVersion=\"5\" />\n"
                     "        <PartialMenuFile>Express.cuix</PartialMenuFile>"),
            std::string::npos)
      << xml;
  SectionPtr back;
  LoadedDocument doc(pd(file("Header.cui")).constPtr(), false);
  ASSERT_NE(doc.root(), nullptr);
  CKvCUILoader reader;
  reader.attach(back.get());
  ASSERT_TRUE(reader.readRoot(doc.root()));
  Json before = Json::parse(cuikitDumpSection(s.get(), true));
  Json after = Json::parse(cuikitDumpSection(back.get(), true));
  for (const char* key : {"fileVersion", "headerRevision", "contentSources", "partialFiles"})
    EXPECT_EQ(before[key], after[key]) << key;
  EXPECT_EQ(after["contentSources"].size(), 3u);
  EXPECT_EQ(after["macroGroups"].size(), 0u);  // the header holds no menu group
}

}  // namespace
