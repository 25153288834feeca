// Findings reach the log of the operation that is running, with its file and entry, and each
// new operation starts its log afresh while one nested in it adds to it.
#include "host/FindingLog.h"

#include <gtest/gtest.h>

using namespace cuikit;

TEST(FindingLogTest, ScopesNameTheFileAndEntryAndNestedScopesAdd) {
  FindingLog log;
  // No scope is open yet, so this finding reaches no log. The count of four below holds only
  // because it is dropped.
  reportError("outside", "goes nowhere");
  {
    FindingScope load(log, "Company.cui");
    reportWarning("first", "read as UTF-8", 3, 7);
    {
      EntryScope entry("MenuGroup.cui");
      reportError("second", "does not parse");
    }
    {
      // This scope is opened on the same log while "load" still lives, so the findings already
      // there stay. It changes the file name only until its block ends: f[3] is back under
      // Company.cui.
      FindingScope save(log, "Company.cuix");  // the save a load makes
      reportError("third", "an image is missing");
    }
    reportWarning("fourth", "after the save");
  }
  // The outer scope has closed by now, yet its findings can still be read.
  ASSERT_EQ(log.list().size(), 4u);
  const auto& f = log.list();
  EXPECT_EQ(f[0].file, "Company.cui");
  EXPECT_EQ(f[0].line, 3);
  EXPECT_EQ(f[0].column, 7);
  EXPECT_EQ(f[0].severity, CuikitSeverity::Warning);
  EXPECT_EQ(f[1].entry, "MenuGroup.cui");
  EXPECT_EQ(f[1].kind, "second");
  EXPECT_EQ(f[2].file, "Company.cuix");
  EXPECT_EQ(f[3].file, "Company.cui");
  EXPECT_EQ(f[3].entry, "");
  EXPECT_TRUE(log.hasErrors());

  // With no other scope alive, opening this one on the used log empties it of the four findings
  // above.
  FindingScope next(log, "Other.cuix");
  EXPECT_TRUE(log.list().empty());
  // Despite its kind, this is reported while "next" is alive, so it is recorded.
  reportError("outside-of-log", "kept");
  EXPECT_EQ(log.list().size(), 1u);
}

TEST(FindingLogTest, FormatsInTheCompilerForm) {
  auto finding = [](std::string entry, int32_t line, int32_t column, CuikitSeverity severity) {
    CuikitFinding f;
    f.file = "/tmp/~CUIX-1-2/copy.cuix";
    f.entry = std::move(entry);
    f.line = line;
    f.column = column;
    f.severity = severity;
    f.message = "XML error: unexpected end of data";
    return f;
  };
  struct Case {
    CuikitFinding finding;
    std::string shown, expected;
  };
  const Case cases[] = {
      {finding("MenuGroup.cui", 312, 17, CuikitSeverity::Error), "Company.cuix",
       "Company.cuix:MenuGroup.cui:312:17: error: XML error: unexpected end of data"},
      {finding("", 14, 0, CuikitSeverity::Warning), "menu.mnu",
       "menu.mnu:14: warning: XML error: unexpected end of data"},
      {finding("", 0, 9, CuikitSeverity::Warning), "",
       "/tmp/~CUIX-1-2/copy.cuix: warning: XML error: unexpected end of data"},
  };
  for (const Case& c : cases) EXPECT_EQ(cuikitFormatFinding(c.finding, c.shown), c.expected);
}

TEST(FindingLogTest, SummarizesMoreThanTheLimitOfOneKindInOneFile) {
  std::vector<CuikitFinding> all;
  auto add = [&](const char* file, const char* kind, CuikitSeverity severity, int32_t line) {
    CuikitFinding f;
    f.file = file;
    f.kind = kind;
    f.severity = severity;
    f.line = line;
    f.message = "line " + std::to_string(line);
    all.push_back(f);
  };
  // The two files alternate, so the counts must be kept by file and not by runs of neighbours.
  // With a limit of 2, each file's five warnings give two lines and "3 more".
  for (int32_t line = 1; line <= 5; ++line) {
    add("a.mnu", "line-not-understood", CuikitSeverity::Warning, line);
    add("b.mnu", "line-not-understood", CuikitSeverity::Warning, line);
  }
  add("a.mnu", "section-not-converted", CuikitSeverity::Warning, 9);
  add("a.mnu", "line-not-understood", CuikitSeverity::Error, 10);  // counted apart

  std::vector<CuikitFinding> shown = cuikitSummarizeFindings(all, 2);
  std::vector<std::string> lines;
  for (const CuikitFinding& f : shown) lines.push_back(cuikitFormatFinding(f));
  const std::vector<std::string> expected = {
      "a.mnu:1: warning: line 1",
      "b.mnu:1: warning: line 1",
      "a.mnu:2: warning: line 2",
      "b.mnu:2: warning: line 2",
      "a.mnu: warning: and 3 more like this",
      "b.mnu: warning: and 3 more like this",
      "a.mnu:9: warning: line 9",
      "a.mnu:10: error: line 10",
  };
  EXPECT_EQ(lines, expected);
  // The summary entry keeps the kind of the findings it stands for, though it has no line number.
  EXPECT_EQ(shown[4].kind, "line-not-understood");
  // A limit of 0 turns summarizing off, so all 12 findings come back.
  EXPECT_EQ(cuikitSummarizeFindings(all, 0).size(), all.size());
  EXPECT_EQ(cuikitSummarizeFindings(all).size(), all.size());
}
