// What a legacy menu's load records: sections it does not convert, lines it skips, bytes the
// code page does not hold, and how it chose the code page.
#include "host/Findings.h"
#include "menus/PopMenu.h"
#include "section/MenuGroup.h"
#include "support/TestHost.h"

using namespace cuikit::test;

namespace {

class MnuFindings : public HostTest {
 protected:
  ~MnuFindings() override { pdHostSetAnsiCodePage(nullptr); }

  std::vector<CuikitFinding> load(const std::string& bytes) {
    fs::path path = write("menu.mnu", bytes);
    SectionPtr section;
    EXPECT_TRUE(section->load(pd(path).constPtr()));
    m_firstMenu = section->getMenuGroup()->getPopMenuRoot()->getPopMenuCount()
                      ? u8(section->getMenuGroup()->getPopMenuRoot()->getPopMenuAt(0)->getName())
                      : std::string();
    // The reading's findings; the save the load makes may only miss images.
    std::vector<CuikitFinding> findings;
    for (const CuikitFinding& f : cuikitSectionFindings(section.get())) {
      if (f.file == path.string())
        findings.push_back(f);
      else
        EXPECT_EQ(f.kind, "image-missing") << cuikitFormatFinding(f);
    }
    return findings;
  }

  // kind and line of each finding
  static std::vector<std::pair<std::string, int32_t>> places(
      const std::vector<CuikitFinding>& findings) {
    std::vector<std::pair<std::string, int32_t>> out;
    for (const CuikitFinding& f : findings) out.emplace_back(f.kind, f.line);
    return out;
  }

  std::string m_firstMenu;
};

TEST_F(MnuFindings, SectionsNotConvertedAndLinesSkippedAreNamedByLine) {
  const std::string menu =
      "stray text\r\n"                             // 1: before any section
      "//  comment\r\n"                            // 2
      "***MENUGROUP=Acme\r\n"                      // 3
      "***POP1\r\n"                                // 4
      "ID_File [&File]\r\n"                        // 5
      "ID_Open [Open]^C^C_open\r\n"                // 6
      "this line has no brackets\r\n"              // 7
      "[Lonely]\r\n"                               // 8: neither ID nor macro
      "***TABLET1\r\n"                             // 9
      "[A-1]^C^C_line\r\n"                         // 10
      "[A-2]^C^C_circle\r\n"                       // 11
      "***SCREEN\r\n"                              // 12
      "**S\r\n"                                    // 13
      "***TOOLBARS\r\n"                            // 14
      "**TB_X\r\n"                                 // 15
      "ID_TbX [_Toolbar(\"X\", _Top, _Show)]\r\n"  // 16: three arguments
      "ID_B [_Button(\"B\", \"b.bmp\", \"b.bmp\")]^C^C_b\r\n"
      "***HELPSTRINGS\r\n"              // 18
      "ID_None [help for nothing]\r\n"  // 19
      "***BUTTONS1\r\n"                 // 20
      ";\r\n";                          // 21
  std::vector<CuikitFinding> findings = load(menu);
  const std::vector<std::pair<std::string, int32_t>> expected = {
      {"line-not-understood", 1},   {"line-not-understood", 7},    {"line-not-understood", 8},
      {"section-not-converted", 9}, {"section-not-converted", 12}, {"line-not-understood", 16},
      {"line-not-understood", 19},  {"section-not-converted", 20},
  };
  EXPECT_EQ(places(findings), expected);
  for (const CuikitFinding& f : findings) EXPECT_EQ(f.severity, CuikitSeverity::Warning);
  EXPECT_EQ(findings[1].message,
            "the line in \"***POP1\" is skipped: it is not an item line (ID [label] macro): "
            "this line has no brackets");
  EXPECT_EQ(findings[3].message,
            "the section \"***TABLET1\" is not converted; its 2 lines are left out");
  EXPECT_EQ(m_firstMenu, "&File");
}

TEST_F(MnuFindings, Utf8WithoutAByteOrderMarkIsReadAsUtf8WhenNoCodePageIsGiven) {
  const std::string menu = "***POP1\r\nID_M [Öffnen…]\r\nID_A [Größe]^C^C_size\r\n";
  for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
    pdHostSetAnsiCodePage("gbk");
    pdHostSetAnsiCodePage(unset);  // back to none given
    std::vector<CuikitFinding> findings = load(menu);
    EXPECT_EQ(m_firstMenu, "Öffnen…");
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].kind, "utf8-guessed");
    EXPECT_EQ(findings[0].severity, CuikitSeverity::Warning);
  }
  // A code page that is given is used as it stands, without a word.
  pdHostSetAnsiCodePage("1252");
  EXPECT_TRUE(load(menu).empty());
  EXPECT_EQ(m_firstMenu, "Ã–ffnenâ€¦");
  // ASCII and text that is no UTF-8 read in windows-1252 with nothing to say.
  pdHostSetAnsiCodePage(nullptr);
  EXPECT_TRUE(load("***POP1\r\nID_M [\xC4nderung]\r\n").empty());
  EXPECT_EQ(m_firstMenu, "Änderung");
}

TEST_F(MnuFindings, BytesNotValidInTheCodePageAreErrorsWithTheirLine) {
  // A lead byte whose trail is a blank: the blank, and the "]" after it, still count.
  const std::string menu = "***POP1\r\nID_M [\xBB\xE6\xCD\xBC]\r\nID_A [\x81 x]^C^C_a\r\n";
  struct Case {
    const char* page;
    const char* shown;
  };
  for (const Case c : {Case{"gbk", "GBK"}, Case{"936", "code page 936"}}) {
    pdHostSetAnsiCodePage(c.page);
    std::vector<CuikitFinding> findings = load(menu);
    EXPECT_EQ(m_firstMenu, "\xE7\xBB\x98\xE5\x9B\xBE");  // the same menu either way
    ASSERT_EQ(findings.size(), 1u) << c.page;
    EXPECT_EQ(findings[0].kind, "invalid-bytes");
    EXPECT_EQ(findings[0].severity, CuikitSeverity::Error);
    EXPECT_EQ(findings[0].line, 3);
    EXPECT_EQ(findings[0].message,
              std::string("not valid ") + c.shown + " at line 3: 0x81 became U+FFFD");
  }
  pdHostSetAnsiCodePage("no-such-page");
  std::vector<CuikitFinding> findings = load("***POP1\r\nID_M [Menu]\r\n");
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].kind, "code-page-unavailable");
}

}  // namespace
