// The build verb run as a program: dump --json --images, then build --images, gives the package
// back with its images; errors and refused image names write nothing; check findings warn, and
// stop the build with --strict.
#include <algorithm>

#include "cuix/PackageSupport.h"
#include "support/RunCommand.h"

using namespace cuikit::test;

namespace {

using ToolRun = CommandRun;

std::vector<std::string> imagesOf(const fs::path& package) {
  std::vector<std::string> names;
  for (const std::string& name : entryNames(package))
    if (name.size() > 4 && name.substr(name.size() - 4) == ".png") names.push_back(name);
  std::sort(names.begin(), names.end());  // the original package has its own entry order
  return names;
}

}  // namespace

class BuildToolTest : public HostTest {
 protected:
  void SetUp() override {
    if (std::string(CUIKIT_TOOL).empty()) GTEST_SKIP() << "the tool is not built";
  }
  ToolRun run(const std::string& args) const { return runTool(root(), args, m_dir.path()); }
  std::string q(const fs::path& path) const { return "'" + path.string() + "'"; }
};

TEST_F(BuildToolTest, DumpWithImagesThenBuildGivesThePackageBack) {
  CUIKIT_NEEDS_CORPUS();
  fs::path package = corpus("cuix/TCLLC-Tools_b9bed36.cuix");
  ToolRun dump = run("dump --json " + q(package) + " --images " + q(file("images")));
  ASSERT_EQ(dump.status, 0) << dump.err;
  write("in/desc.json", dump.out);
  EXPECT_TRUE(fs::exists(file("images/checkpipes_32x32.png")));

  ToolRun built = run("build " + q(file("in/desc.json")) + " -o " + q(file("out.cuix")) +
                      " --images " + q(file("images")));
  ASSERT_EQ(built.status, 0) << built.err;
  EXPECT_EQ(imagesOf(file("out.cuix")), imagesOf(package));
  ASSERT_EQ(run("convert " + q(package) + " -o " + q(file("plain.cuix"))).status, 0);
  EXPECT_EQ(run("dump --json " + q(file("out.cuix"))).out,
            run("dump --json " + q(file("plain.cuix"))).out);

  // The output is not replaced without --force; the images default to the description's folder.
  const std::string before = readFile(file("out.cuix"));
  ToolRun again = run("build " + q(file("in/desc.json")) + " -o " + q(file("out.cuix")));
  EXPECT_EQ(again.status, 1);
  EXPECT_NE(again.err.find("--force"), std::string::npos) << again.err;
  EXPECT_EQ(readFile(file("out.cuix")), before);
  for (const auto& entry : fs::directory_iterator(file("images")))
    fs::copy_file(entry.path(), file("in") / entry.path().filename());
  ASSERT_EQ(run("build --force " + q(file("in/desc.json")) + " -o " + q(file("out.cuix"))).status,
            0);
  EXPECT_EQ(imagesOf(file("out.cuix")), imagesOf(package));
}

TEST_F(BuildToolTest, ADescriptionWithAnErrorWritesNothing) {
  write("desc.json", R"({"popMenus": [{"uid": "P", "items": [{"menuMacroId": "MM"}]}]})");
  ToolRun r = run("build " + q(file("desc.json")) + " -o " + q(file("out.cuix")));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("/popMenus/0/items/0/menuMacroId: unknown key"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("nothing written"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(file("out.cuix")));
}

// Image names are outside input: a name with a folder part is kept as a name (legacy menus give
// "@CAD@\BCS_PAR16.bmp") but refused when saving would read a file for it, and a link in the
// image folder that leads out of it is not followed.
TEST_F(BuildToolTest, ImagesAreTakenOnlyFromInsideTheFolder) {
  CUIKIT_NEEDS_LINKS();
  write("secret.png", "not for the package");
  fs::create_directories(file("images"));
  fs::create_symlink(file("secret.png"), file("images/link.png"));
  write("images/own.png", "own bytes");
  const char* kMacro =
      R"({"macroGroups": [{"name": "G", "macros": [{"uid": "M", "current": {"smallImage": "%s"}}]}]})";
  const std::pair<const char*, int> kNames[] = {
      {"../secret.png", 1}, {"/etc/passwd", 1}, {"sub\\\\x.png", 0}, {"@CAD@\\\\BCS_PAR16.bmp", 0}};
  for (const auto& [name, status] : kNames) {
    SCOPED_TRACE(name);
    char text[256];
    std::snprintf(text, sizeof text, kMacro, name);
    write("desc.json", text);
    ToolRun r = run("build --force " + q(file("desc.json")) + " -o " + q(file("out.cuix")) +
                    " --images " + q(file("images")));
    EXPECT_EQ(r.status, status) << r.err;
    EXPECT_NE(r.err.find("/macroGroups/0/macros/0/current/smallImage"), std::string::npos) << r.err;
    EXPECT_EQ(fs::exists(file("out.cuix")), status == 0);
    if (status == 0) {
      auto entries = entryMap(file("out.cuix"));
      EXPECT_EQ(entries.count("x.png") + entries.count("secret.png"), 0u);
    }
    fs::remove(file("out.cuix"));
  }
  write("desc.json", R"({"imageFiles": ["own.png", "link.png"]})");
  ToolRun r = run("build " + q(file("desc.json")) + " -o " + q(file("out.cuix")) + " --images " +
                  q(file("images")));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("link.png"), std::string::npos) << r.err;
  auto entries = entryMap(file("out.cuix"));
  EXPECT_EQ(entries["own.png"], "own bytes");
  EXPECT_EQ(entries.count("link.png"), 0u);
}

TEST_F(BuildToolTest, CheckFindingsWarnAndStopOnlyAStrictBuild) {
  write("desc.json", R"({"menuGroup": {"name": "G"},
      "popMenus": [{"uid": "P", "items": [{"uid": "I", "menuMacroID": "MM_NONE"}]}]})");
  ToolRun strict = run("build --strict " + q(file("desc.json")) + " -o " + q(file("out.cuix")));
  EXPECT_EQ(strict.status, 1);
  EXPECT_NE(strict.err.find("/popMenus/0/items/0/menuMacroID"), std::string::npos) << strict.err;
  EXPECT_FALSE(fs::exists(file("out.cuix")));
  ToolRun plain = run("build " + q(file("desc.json")) + " -o " + q(file("out.cuix")));
  EXPECT_EQ(plain.status, 0) << plain.err;
  EXPECT_NE(
      plain.err.find(file("desc.json").string() + ": warning: /popMenus/0/items/0/menuMacroID"),
      std::string::npos)
      << plain.err;
  EXPECT_TRUE(fs::exists(file("out.cuix")));
}
