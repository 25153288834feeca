// What the tool prints for people and scripts, pinned by expected files beside this test.
// A change of output is a reviewed change of tests/golden/expected/. To write them anew after a
// change made on purpose, run the test with CUIKIT_UPDATE_GOLDEN=1 and review the difference.
#include <cstdlib>

#include "support/RunCommand.h"
#include "support/TestHost.h"

using namespace cuikit::test;

namespace {

struct GoldenCase {
  const char* name;  // the expected files are NAME.out (standard output) and NAME.err
  const char* args;  // run in a folder holding copies of the fixtures, so paths are relative
  int status;
};

const GoldenCase kCases[] = {
    {"dump-company", "dump company.cui", 0},
    {"dump-json-company", "dump --json company.cui", 0},
    {"info-json-company", "info --json company.cui", 0},
    {"check-company", "check company.cui", 1},
    {"dump-edited", "dump company-edited.cui", 0},
    {"dump-json-edited", "dump --json company-edited.cui", 0},
    {"info-json-edited", "info --json company-edited.cui", 0},
    {"check-edited", "check company-edited.cui", 1},
    {"check-json-edited", "check --json company-edited.cui", 1},
    {"diff", "diff company.cui company-edited.cui", 1},
    {"diff-json", "diff --json company.cui company-edited.cui", 1},
    {"info-json-legacy", "info --json legacy.mnu", 0},  // what reading it records
};

const fs::path kGolden = fs::path(CUIKIT_DATA_DIR).parent_path() / "golden";

class GoldenTest : public HostTest, public ::testing::WithParamInterface<GoldenCase> {};

void compareOrUpdate(const fs::path& expected, const std::string& actual) {
  if (std::getenv("CUIKIT_UPDATE_GOLDEN")) {
    std::ofstream(expected, std::ios::binary) << actual;
    return;
  }
  ASSERT_TRUE(fs::exists(expected)) << expected << " is missing (CUIKIT_UPDATE_GOLDEN=1 writes it)";
  EXPECT_EQ(readFile(expected), actual) << "output differs from " << expected;
}

}  // namespace

TEST_P(GoldenTest, OutputIsAsExpected) {
  if (std::string(CUIKIT_TOOL).empty()) GTEST_SKIP() << "the tool is not built";
  const GoldenCase& c = GetParam();
  fs::path work = file("work");
  fs::create_directories(work);
  for (const auto& fixture : fs::directory_iterator(kGolden / "data"))
    fs::copy_file(fixture.path(), work / fixture.path().filename());
  CommandRun run = runTool(root(), c.args, m_dir.path(), work);
  EXPECT_EQ(run.status, c.status) << c.args;
  compareOrUpdate(kGolden / "expected" / (std::string(c.name) + ".out"), run.out);
  compareOrUpdate(kGolden / "expected" / (std::string(c.name) + ".err"), run.err);
}

INSTANTIATE_TEST_SUITE_P(Tool, GoldenTest, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = info.param.name;
  for (char& ch : name)
    if (ch == '-') ch = '_';
  return name;
});
