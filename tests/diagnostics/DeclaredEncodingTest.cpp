// Documents and parts whose XML declaration names the encoding their bytes are in: decoded in
// it, or refused with the encoding named when it cannot be decoded.
#include <memory>

#include "cuix/PackageSupport.h"

using namespace cuikit::test;

namespace {

const std::string kHeader = partXml("CustSection", "<FileVersion MajorVersion=\"3\"/>");

std::string macroGroup(const std::string& name) {
  return "\n<MacroGroup Name=\"G\">\n<MenuMacro UID=\"MM_1\"><Macro type=\"Custom\"><Name>" + name +
         "</Name><Command>^C^Cline</Command></Macro></MenuMacro>\n</MacroGroup>\n";
}

// The macro group as a CUI document or as a package's menu group part, after `declaration`.
std::string document(const std::string& declaration, const std::string& name) {
  return declaration + "\n<CustSection><MenuGroup Name=\"G\">" + macroGroup(name) +
         "</MenuGroup></CustSection>\n";
}
std::string part(const std::string& declaration, const std::string& name) {
  return declaration + "\n<MenuGroup Name=\"G\">" + macroGroup(name) + "</MenuGroup>\n";
}

// Little-endian UTF-16 with its byte-order mark.
std::string utf16le(const std::string& utf8) {
  std::string out = "\xFF\xFE";
  const PdString text = pd(utf8);
  for (char16_t c : text.view()) {
    out += char(c & 0xFF);
    out += char(c >> 8);
  }
  return out;
}

}  // namespace

// Each load into a section of its own: the bytes as a CUI document ("Doc.cui") and as the menu
// group part of a package ("Part.cuix").
class DeclaredEncodingTest : public HostTest {
 protected:
  bool loadDocument(const std::string& bytes) {
    document_ = std::make_unique<SectionPtr>();
    return (*document_)->load(pd(write("Doc.cui", bytes)).constPtr());
  }
  bool loadPart(const std::string& bytes) {
    package_ = std::make_unique<SectionPtr>();
    writeZip(file("Part.cuix"), {{"Header.cui", kHeader}, {"MenuGroup.cui", bytes}});
    return (*package_)->load(pd(file("Part.cuix")).constPtr());
  }
  static std::u16string macroName(const std::unique_ptr<SectionPtr>& section) {
    CKvMenuMacro* macro =
        (*section)->getMenuGroup()->getMacroGroupRoot()->findMacroByUID(u"MM_1", nullptr, nullptr);
    return macro ? std::u16string(macro->getName().view()) : u"(no macro)";
  }
  static std::vector<CuikitFinding> findings(const std::unique_ptr<SectionPtr>& section) {
    return cuikitSectionFindings(section->get());
  }
  std::unique_ptr<SectionPtr> document_, package_;
};

TEST_F(DeclaredEncodingTest, TextIsReadInTheDeclaredEncoding) {
  struct Case {
    const char* what;
    std::string declaration;
    std::string name;  // in the declared encoding
    std::u16string expected;
  };
  const Case cases[] = {
      {"windows-1252", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>", "Caf\xE9 \x80",
       u"Caf\u00E9 \u20AC"},
      {"ISO-8859-2 in single quotes", "<?xml version='1.0' encoding='ISO-8859-2' ?>",
       "\xB3\xF3\x64\xBC", u"\u0142\u00F3d\u017A"},
      {"Shift_JIS", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>", "\x90\xFC 1", u"\u7DDA 1"},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>",
       "Caf\xC3\xA9", u"Caf\u00E9"},
      {"Latin-1, read by the XML library", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>",
       "Caf\xE9", u"Caf\u00E9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(loadDocument(document(c.declaration, c.name)));
    EXPECT_EQ(macroName(document_), c.expected);
    EXPECT_TRUE(findings(document_).empty());
    ASSERT_TRUE(loadPart(part(c.declaration, c.name)));
    EXPECT_EQ(macroName(package_), c.expected);
    EXPECT_TRUE(findings(package_).empty());
  }
  // UTF-16 is told by its byte-order mark; the declaration's name changes nothing.
  const std::string declaration = "<?xml version=\"1.0\" encoding=\"utf-16\"?>";
  ASSERT_TRUE(loadDocument(utf16le(document(declaration, "Caf\xC3\xA9"))));
  EXPECT_EQ(macroName(document_), u"Caf\u00E9");
  ASSERT_TRUE(loadPart(utf16le(part(declaration, "Caf\xC3\xA9"))));
  EXPECT_EQ(macroName(package_), u"Caf\u00E9");
}

// An encoding no converter knows, or bytes not valid in the one named, never read as text with
// replacement characters: the document fails to load, the part is kept as it was.
TEST_F(DeclaredEncodingTest, AnEncodingThatCannotBeDecodedIsAnError) {
  struct Case {
    const char* what;
    std::string declaration;
    std::string name;
    const char* encoding;
    int32_t line;  // where the finding places it
  };
  const Case cases[] = {
      {"unknown name", "<?xml version=\"1.0\" encoding=\"x-no-such-encoding\"?>", "Caf\xE9",
       "x-no-such-encoding", 1},
      {"a lead byte without its trail", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>",
       "\x90\xFC \x81 ", "Shift_JIS", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(loadDocument(document(c.declaration, c.name)));
    std::vector<CuikitFinding> got = findings(document_);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, "document-unreadable");
    EXPECT_EQ(got[0].line, c.line);
    EXPECT_NE(got[0].message.find(std::string("\"") + c.encoding + "\""), std::string::npos)
        << got[0].message;

    const std::string bytes = part(c.declaration, c.name);
    ASSERT_TRUE(loadPart(bytes));
    EXPECT_EQ((*package_)->getFileMajorVersion(), 3);
    got = findings(package_);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, "part-unreadable");
    EXPECT_EQ(got[0].entry, "MenuGroup.cui");
    EXPECT_NE(got[0].message.find(c.encoding), std::string::npos) << got[0].message;
    (*package_)->setModified(true);
    fs::path saved = file("Saved.cuix");
    ASSERT_TRUE((*package_)->saveAs(pd(saved).constPtr()));
    EXPECT_TRUE(entryMap(saved)["MenuGroup.cui"] == bytes);
  }
}
