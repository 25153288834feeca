// The editing verbs run as programs: copy between packages, partial attach and detach with
// their workspace references, and the backup a replacement keeps.
#include <nlohmann/json.hpp>

#include "cuix/PackageSupport.h"
#include "tool/ToolRun.h"

using namespace cuikit::test;

namespace {

// The helpers build a package from JSON, run a verb on it and read the result back with dump, so
// the tests compare what a verb stored and not just what it said.
class EditToolTest : public HostTest {
 protected:
  void SetUp() override {
    if (std::string(CUIKIT_TOOL).empty()) GTEST_SKIP() << "the tool is not built";
  }
  // This runTool takes the folder before the arguments. Each run overwrites the stdout and stderr
  // files there, but their text is already held in the returned ToolRun.
  ToolRun run(const std::string& args) const { return runTool(root(), m_dir.path(), args); }
  static std::string q(const fs::path& path) { return "'" + path.string() + "'"; }
  // A package built from a description, with the images beside the description.
  fs::path package(const std::string& name, const std::string& json, bool force = false) {
    fs::path description = write(name + ".json", json);
    fs::path out = file(name + ".cuix");
    // Building a second time under the same name needs `force`, as the output then exists.
    ToolRun r = run("build " + q(description) + " -o " + q(out) + (force ? " --force" : ""));
    // A function that returns a value cannot use ASSERT_EQ, so a failed build is recorded and the
    // test runs on.
    EXPECT_EQ(r.status, 0) << r.err;
    return out;
  }
  nlohmann::json dump(const fs::path& file) {
    ToolRun r = run("dump --json " + q(file));
    EXPECT_EQ(r.status, 0) << r.err;
    return nlohmann::json::parse(r.out);
  }
};

// Two workspaces, so that attaching has to add its references to more than one.
constexpr const char* kMain = R"({"menuGroup": {"name": "COMPANY"},
  "workspaces": {"list": [{"name": {"text": "Drafting"}}, {"name": {"text": "Plan"}}]}})";
constexpr const char* kPartial = R"({"menuGroup": {"name": "PIPING"},
  "popMenus": [{"uid": "PM_PIPE", "aliases": ["POP7"], "name": {"text": "Pipes"}}],
  "toolbars": [{"uid": "TB_PIPE", "visible": 1, "name": {"text": "Pipes"}}]})";

// The main package passes through three states: as built, attached and detached. Each replacement
// must leave the state just before it in Main.bak.CUIX.
TEST_F(EditToolTest, PartialAttachAndDetachRoundTripWithTheirWorkspaceReferences) {
  fs::path main = package("Main", kMain);
  fs::path partial = package("Piping", kPartial);
  const std::string original = readFile(main);

  ToolRun attach = run("partial attach " + q(main) + " " + q(partial));
  ASSERT_EQ(attach.status, 0) << attach.err;
  nlohmann::json d = dump(main);
  // The entry holds the file name alone, though attach was given a full path; `partial list` below
  // resolves it to that path again.
  EXPECT_EQ(d["partialFiles"], nlohmann::json::array({"Piping.cuix"}));
  for (const auto& ws : d["workspaces"]["list"]) {
    ASSERT_EQ(ws["wsPops"].size(), 1u) << ws.dump();
    EXPECT_EQ(ws["wsPops"][0]["popMenuUID"], "PM_PIPE");
    // The reference carries the partial file's own group, not COMPANY, the group of the package it
    // is stored in.
    EXPECT_EQ(ws["wsPops"][0]["menuGroup"], "PIPING");
    ASSERT_EQ(ws["wsToolbars"].size(), 1u);
    EXPECT_EQ(ws["wsToolbars"][0]["toolbarUID"], "TB_PIPE");
  }
  // The package before the attach is kept, byte for byte.
  EXPECT_TRUE(readFile(file("Main.bak.CUIX")) == original);

  ToolRun list = run("partial list " + q(main));
  ASSERT_EQ(list.status, 0) << list.err;
  EXPECT_NE(list.out.find("Piping.cuix: " + partial.string() + " (menu group PIPING)"),
            std::string::npos)
      << list.out;
  EXPECT_NE(list.out.find("workspace Drafting"), std::string::npos) << list.out;
  EXPECT_NE(list.out.find("workspace Plan"), std::string::npos) << list.out;

  // Taken before the detach, because this is the state the backup must hold afterwards, in place
  // of `original`.
  const std::string attached = readFile(main);
  ToolRun detach = run("partial detach " + q(main) + " Piping.cuix");
  ASSERT_EQ(detach.status, 0) << detach.err;
  d = dump(main);
  EXPECT_TRUE(d["partialFiles"].empty());
  for (const auto& ws : d["workspaces"]["list"]) {
    EXPECT_TRUE(ws["wsPops"].empty()) << ws.dump();
    EXPECT_TRUE(ws["wsToolbars"].empty()) << ws.dump();
  }
  EXPECT_TRUE(readFile(file("Main.bak.CUIX")) == attached);  // the older backup gives way

  ToolRun unknown = run("partial detach " + q(main) + " Electrical.cuix");
  EXPECT_EQ(unknown.status, 1);
  EXPECT_NE(unknown.err.find("not a partial file"), std::string::npos) << unknown.err;
  // The main file here is a plain .cui document, which attach refuses whatever the partial file
  // is.
  ToolRun notPackage = run("partial attach " + q(write("main.cui", "<x/>")) + " " + q(partial));
  EXPECT_EQ(notPackage.status, 1);
  EXPECT_NE(notPackage.err.find("must be a package"), std::string::npos) << notPackage.err;
}

// Four contents go through one file name: `first` from kMain, `second` from kPartial, `third` from
// the sample without a backup, then the sample again. The backup goes from `first` straight to
// `third`.
TEST_F(EditToolTest, ReplacingAPackageKeepsTheOldOneUnlessNoBackup) {
  fs::path out = package("Out", kMain);
  const std::string first = readFile(out);
  package("Out", kPartial, true);
  EXPECT_TRUE(readFile(file("Out.bak.CUIX")) == first);

  const std::string second = readFile(out);
  fs::path cui = write("in/Out.cui", readFile(fs::path(CUIKIT_DATA_DIR) / "sample.cui"));
  ToolRun convert = run("convert --force --no-backup " + q(cui) + " -o " + q(out));
  ASSERT_EQ(convert.status, 0) << convert.err;
  const std::string third = readFile(out);
  // Shows that the file really was replaced, so the unchanged backup below is the effect of
  // --no-backup.
  EXPECT_TRUE(third != second);
  EXPECT_TRUE(readFile(file("Out.bak.CUIX")) == first);  // left as it was
  ToolRun again = run("convert --force " + q(cui) + " -o " + q(out));
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_TRUE(readFile(file("Out.bak.CUIX")) == third);  // the older backup gives way
}

// Both packages define MM_LINE with different commands, so the copied macro must take a new name.
// The flyout F1 names TB_MORE by its alias, so copying TB_DRAW has to bring that toolbar and its
// macro MM_ARC along.
TEST_F(EditToolTest, CopyBetweenPackagesBringsImagesAndLeavesACleanTarget) {
  write("line16.png", "PNG line");
  write("flyout16.png", "PNG flyout");
  fs::path source = package("Vendor", R"({"menuGroup": {"name": "VENDOR"},
    "macroGroups": [{"name": "Vendor", "macros": [
      {"uid": "MM_LINE", "current": {"command": "^C^C_line", "smallImage": "line16.png"}},
      {"uid": "MM_ARC", "current": {"command": "^C^C_arc"}}]}],
    "toolbars": [
      {"uid": "TB_DRAW", "items": [{"itemType": 0, "uid": "B1", "menuMacroID": "MM_LINE"},
        {"itemType": 3, "uid": "F1", "targetAlias": "More", "smallImage": "flyout16.png"}]},
      {"uid": "TB_MORE", "aliases": ["More"],
       "items": [{"itemType": 0, "uid": "B2", "menuMacroID": "MM_ARC"}]}]})");
  // The loose images go once the source is built, so the bytes found in the target can have come
  // from the source package alone.
  fs::remove(file("line16.png"));
  fs::remove(file("flyout16.png"));
  fs::path target = package("Company", R"({"menuGroup": {"name": "COMPANY"},
    "macroGroups": [{"name": "Company", "macros": [
      {"uid": "MM_LINE", "current": {"command": "^C^C_pline"}}]}]})");
  const std::string before = readFile(target);

  ToolRun copy = run("copy " + q(source) + " " + q(target) + " --toolbar TB_DRAW");
  ASSERT_EQ(copy.status, 0) << copy.err;
  EXPECT_NE(copy.out.find("MM_LINE to MM_LINE_2"), std::string::npos) << copy.out;
  EXPECT_TRUE(readFile(file("Company.bak.CUIX")) == before);
  std::map<std::string, std::string> entries = entryMap(target);
  EXPECT_EQ(entries["line16.png"], "PNG line");
  EXPECT_EQ(entries["flyout16.png"], "PNG flyout");
  nlohmann::json d = dump(target);
  // The button must follow the rename; left at MM_LINE it would run the target's own ^C^C_pline.
  EXPECT_EQ(d["toolbars"][0]["items"][0]["menuMacroID"], "MM_LINE_2");
  EXPECT_EQ(d["toolbars"][1]["uid"], "TB_MORE");
  // Status 0 means check found nothing, so no copied button points at a macro or image that was
  // left behind.
  ToolRun check = run("check " + q(target));
  EXPECT_EQ(check.status, 0) << check.out << check.err;

  // A name the source lacks: one line, the target as it was.
  const std::string copied = readFile(target);
  ToolRun missing = run("copy " + q(source) + " " + q(target) + " --menu NOPE");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("NOPE"), std::string::npos) << missing.err;
  EXPECT_TRUE(readFile(target) == copied);
}

}  // namespace
