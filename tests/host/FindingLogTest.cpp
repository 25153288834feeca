// Findings reach the log of the operation that is running, with its file and entry, and each
// new operation starts its log afresh while one nested in it adds to it.
#include "host/FindingLog.h"

#include <gtest/gtest.h>

using namespace cuikit;

TEST(FindingLogTest, ScopesNameTheFileAndEntryAndNestedScopesAdd) {
  FindingLog log;
  reportError("outside", "goes nowhere");
  {
    FindingScope load(log, "Company.cui");
    reportWarning("first", "read as UTF-8", 3, 7);
    {
      EntryScope entry("MenuGroup.cui");
      reportError("second", "does not parse");
    }
    {
      FindingScope save(log, "Company.cuix");  // the save a load makes
      reportError("third", "an image is missing");
    }
    reportWarning("fourth", "after the save");
  }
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

  FindingScope next(log, "Other.cuix");
  EXPECT_TRUE(log.list().empty());
  reportError("outside-of-log", "kept");
  EXPECT_EQ(log.list().size(), 1u);
}
