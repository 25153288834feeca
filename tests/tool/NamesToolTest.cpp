// The tool given file and folder names beyond ASCII: it reads, writes and names them as given.
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/RunCommand.h"
#include "support/TestHost.h"

using namespace cuikit::test;

namespace {

// The names as the tool is given them, UTF-8, and the same as paths.
const std::string kFolder = "Größe 图纸";
fs::path named(const std::string& utf8) {
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace

class NamesToolTest : public HostTest {
 protected:
  void SetUp() override {
    if (std::string(CUIKIT_TOOL).empty()) GTEST_SKIP() << "the tool is not built";
    fs::create_directories(folder());
    fs::copy_file(fs::path(CUIKIT_DATA_DIR) / "sample.cui", in("Größe.cui"));
  }
  fs::path folder() const { return m_dir.path() / named(kFolder); }
  fs::path in(const std::string& name) const { return folder() / named(name); }
  // Run in the test's folder, so that the words are the names relative to it, as given.
  CommandRun run(const std::string& args) const {
    return runTool(root(), args, m_dir.path(), m_dir.path());
  }
  static std::string given(const std::string& name) { return kFolder + "/" + name; }
};

TEST_F(NamesToolTest, ConvertsDumpsAndChecksAFileNamedBeyondAscii) {
  // Beside the input: the package's name is made from the input's path.
  CommandRun beside = run("convert '" + given("Größe.cui") + "'");
  ASSERT_EQ(beside.status, 0) << beside.err;
  EXPECT_TRUE(fs::is_regular_file(in("Größe.CUIX")));
  EXPECT_NE(beside.out.find(kFolder), std::string::npos) << beside.out;
  EXPECT_NE(beside.out.find("Größe.CUIX"), std::string::npos) << beside.out;

  CommandRun out = run("convert '" + given("Größe.cui") + "' -o '" + given("图纸-2.cuix") + "'");
  ASSERT_EQ(out.status, 0) << out.err;
  ASSERT_TRUE(fs::is_regular_file(in("图纸-2.cuix")));
  CommandRun again = run("convert '" + given("Größe.cui") + "' -o '" + given("图纸-2.cuix") + "'");
  EXPECT_EQ(again.status, 1);
  EXPECT_EQ(again.err,
            "cuikit: " + given("图纸-2.cuix") + ": exists; give --force to replace it\n");

  CommandRun dump =
      run("dump --json '" + given("图纸-2.cuix") + "' -o '" + given("图纸.json") + "'");
  ASSERT_EQ(dump.status, 0) << dump.err;
  ASSERT_TRUE(fs::is_regular_file(in("图纸.json")));
  EXPECT_EQ(nlohmann::json::parse(readFile(in("图纸.json")))["menuGroup"]["name"], "COMPANY");

  // check names each file as given, the package read back too.
  CommandRun check = run("check '" + given("Größe.cui") + "' '" + given("图纸-2.cuix") + "'");
  EXPECT_LT(check.status, 2) << check.err;
  EXPECT_NE(check.out.find(given("Größe.cui") + ": "), std::string::npos) << check.out;
  EXPECT_NE(check.out.find(given("图纸-2.cuix") + ": "), std::string::npos) << check.out;
}

TEST_F(NamesToolTest, MessagesNameTheFileAsGiven) {
  std::ofstream(in("坏.cui"), std::ios::binary) << "<CustSection><Menu";
  CommandRun damaged = run("info '" + given("坏.cui") + "'");
  EXPECT_EQ(damaged.status, 1);
  EXPECT_EQ(damaged.err.rfind("cuikit: " + given("坏.cui") + ":", 0), 0u) << damaged.err;

  CommandRun missing = run("info --json '" + given("缺.cui") + "'");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "cuikit: " + given("缺.cui") + ": no such file\n");

  CommandRun json = run("info --json '" + given("Größe.cui") + "'");
  ASSERT_EQ(json.status, 0) << json.err;
  nlohmann::json info = nlohmann::json::parse(json.out);
  EXPECT_EQ(info["file"], given("Größe.cui"));
  EXPECT_EQ(info["menuGroup"], "COMPANY");
}
