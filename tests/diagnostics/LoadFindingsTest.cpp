// What a load of a package or a CUI document records about what it could not read: each
// finding with its kind, its entry and, for XML, the line and column where the parse stopped.
#include <algorithm>

#include "cuix/PackageSupport.h"

using namespace cuikit::test;

namespace {

const std::string kHeader = partXml("CustSection", "<FileVersion MajorVersion=\"3\"/>");

// A menu group part of many lines, so that half of it ends well inside the document.
std::string menuGroupPart() {
  std::string body = "\r\n<MacroGroup Name=\"G\">";
  for (int i = 0; i < 40; ++i)
    body += "\r\n  <MenuMacro UID=\"MM_" + std::to_string(i) +
            "\"><Macro type=\"Custom\"><Name>Macro " + std::to_string(i) +
            "</Name><Command>^C^Cline</Command></Macro></MenuMacro>";
  return partXml("MenuGroup", body + "\r\n</MacroGroup>");
}

// The line and column just past the text, counting CR LF as one line end.
std::pair<int32_t, int32_t> endOf(const std::string& text) {
  int32_t line = 1, column = 1;
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

std::vector<CuikitFinding> findingsOf(CKvCustSection* section) {
  return cuikitSectionFindings(section);
}

}  // namespace

TEST_F(HostTest, APartCutInHalfIsNamedWithItsLineAndColumn) {
  const std::string whole = menuGroupPart();
  const std::string half = whole.substr(0, whole.size() / 2);
  fs::path package = file("Cut.cuix");
  writeZip(package, {{"Header.cui", kHeader}, {"MenuGroup.cui", half}});

  SectionPtr section;
  ASSERT_TRUE(section->load(pd(package).constPtr()));
  EXPECT_EQ(section->getFileMajorVersion(), 3);
  std::vector<CuikitFinding> findings = findingsOf(section.get());
  ASSERT_EQ(findings.size(), 1u);
  const CuikitFinding& f = findings[0];
  EXPECT_EQ(f.kind, "part-unreadable");
  EXPECT_EQ(f.severity, CuikitSeverity::Error);
  EXPECT_EQ(f.file, package.string());
  EXPECT_EQ(f.entry, "MenuGroup.cui");
  // The parse stops on the last line, where the bytes end.
  auto [line, column] = endOf(half);
  EXPECT_GT(line, 10);
  EXPECT_EQ(f.line, line);
  EXPECT_GE(f.column, 1);
  EXPECT_LE(f.column, column);
  EXPECT_EQ(f.message.rfind("XML error: ", 0), 0u) << f.message;
  EXPECT_NE(f.message.find("kept byte for byte"), std::string::npos) << f.message;

  // The next operation starts its own account: a save with nothing wrong records nothing.
  section->setFileMinorVersion(1);
  ASSERT_TRUE(section->saveAs(pd(file("Saved.cuix")).constPtr()));
  EXPECT_TRUE(findingsOf(section.get()).empty());
}

TEST_F(HostTest, EntriesThatCannotBeUnpackedAreNamed) {
  fs::path package = file("Entries.cuix");
  writeZip(package,
           {{"Header.cui", kHeader}, {"MenuGroup.cui", menuGroupPart()}, {"nul_name.png", "PNG"}});
  std::string bytes = readFile(package);
  // The second entry's checksum, in its local header and in the central directory.
  size_t local = bytes.find("PK\x03\x04", 4) + 14;
  size_t central = bytes.find("PK\x01\x02", bytes.find("PK\x01\x02") + 4) + 16;
  for (size_t at : {local, central}) bytes[at] = char(bytes[at] ^ 0x5A);
  // A NUL byte in the third entry's stored name, in both of its headers.
  for (size_t at = bytes.find("nul_name"); at != std::string::npos;
       at = bytes.find("nul_name", at + 1))
    bytes[at + 3] = '\0';
  write("Entries.cuix", bytes);

  SectionPtr section;
  ASSERT_TRUE(section->load(pd(package).constPtr()));
  std::vector<std::pair<std::string, std::string>> got;
  for (const CuikitFinding& f : findingsOf(section.get())) {
    EXPECT_EQ(f.severity, CuikitSeverity::Error);
    got.emplace_back(f.kind, f.entry);
  }
  // A part is inflated when it is read, after the entries are listed: its damage comes second.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"entry-refused", std::string("nul\0name.png", 12)}, {"entry-damaged", "MenuGroup.cui"}};
  EXPECT_EQ(got, expected);
}

TEST_F(HostTest, AWellFormedPackageRecordsNothing) {
  fs::path package = file("Good.cuix");
  writeZip(package, {{"Header.cui", kHeader}, {"MenuGroup.cui", menuGroupPart()}});
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(package).constPtr()));
  EXPECT_TRUE(findingsOf(section.get()).empty());
}

TEST_F(HostTest, ACuiDocumentThatDoesNotParseSaysWhereAndWhy) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* kind;
    int32_t line, column;
  };
  const Case cases[] = {
      {"Broken.cui", "<?xml version=\"1.0\"?>\n<CustSection>\n  <Header attr=\"x></CustSection>\n",
       "document-unreadable", 3, 17},  // where the unclosed value starts
      {"Empty.cui", "", "file-empty", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path path = write(c.name, c.bytes);
    SectionPtr section;
    EXPECT_FALSE(section->load(pd(path).constPtr()));
    std::vector<CuikitFinding> findings = findingsOf(section.get());
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].kind, c.kind);
    EXPECT_EQ(findings[0].entry, "");
    EXPECT_EQ(findings[0].line, c.line);
    EXPECT_EQ(findings[0].column, c.column);
  }
  SectionPtr missing;
  EXPECT_FALSE(missing->load(pd(file("Missing.cui")).constPtr()));
  ASSERT_EQ(findingsOf(missing.get()).size(), 1u);
  EXPECT_EQ(findingsOf(missing.get())[0].kind, "file-unreadable");
}

TEST_F(HostTest, ElementsAReaderSkipsAreNamedWithTheirPart) {
  fs::path package = file("Skips.cuix");
  writeZip(package,
           {{"Header.cui", kHeader},
            {"MenuGroup.cui", partXml("MenuGroup",
                                      "<MacroGroup Name=\"G\"><MenuMacro><Macro type=\"Custom\"/>"
                                      "</MenuMacro><MenuMacro UID=\"MM_1\"/></MacroGroup>")},
            {"PopMenuRoot.cui", partXml("PopMenuRoot", "<PopMenu><Name>No UID</Name></PopMenu>")},
            {"ToolbarRoot.cui", partXml("ToolbarRoot", "<Toolbar/>")},
            {"WorkspaceRoot.cui",
             partXml("WorkspaceRoot",
                     "<WorkspaceConfigRoot/><Workspace><Name>Ghost</Name></Workspace>")}});
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(package).constPtr()));
  std::vector<std::pair<std::string, std::string>> got;
  for (const CuikitFinding& f : findingsOf(section.get())) {
    EXPECT_EQ(f.severity, CuikitSeverity::Warning) << f.message;
    got.emplace_back(f.entry, f.kind);
  }
  std::sort(got.begin(), got.end());
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"MenuGroup.cui", "element-skipped"},
      {"PopMenuRoot.cui", "element-skipped"},
      {"ToolbarRoot.cui", "element-skipped"},
      {"WorkspaceRoot.cui", "settings-unmatched"},
  };
  EXPECT_EQ(got, expected);
}
