// The cuikit tool run as a program: convert, info and dump, what they write, and how they fail.
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cuix/PackageSupport.h"
#include "support/RunCommand.h"

using namespace cuikit::test;

namespace {

using ToolRun = CommandRun;

// A snapshot of a folder: every file's relative path and bytes.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
  // Folders get an entry too, so a new empty folder makes two snapshots differ just as a new,
  // missing or changed file does.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    files[fs::relative(entry.path(), folder).string()] =
        entry.is_regular_file() ? readFile(entry.path()) : "<dir>";
  return files;
}

// Counts line ends, so a last line without one is not counted. The tests use it to hold an error
// message to a single line.
size_t lines(const std::string& text) { return size_t(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

// Inputs go into `in`, while the captured output goes to the test folder above it. That lets a
// test take a snapshot of `in` before a run and compare it afterwards without the run's own output
// files getting in the way.
class ToolTest : public HostTest {
 protected:
  void SetUp() override {
    if (std::string(CUIKIT_TOOL).empty()) GTEST_SKIP() << "the tool is not built";
    fs::create_directories(file("in"));
  }
  ToolRun run(const std::string& args) const { return runTool(root(), args, m_dir.path()); }
  fs::path sampleIn() const {
    fs::path cui = file("in/sample.cui");
    // copy_file throws when the target exists, so call this once in a test.
    fs::copy_file(fs::path(CUIKIT_DATA_DIR) / "sample.cui", cui);
    return cui;
  }
};

// Covers the two places a package can go: beside the input under the input's name with .CUIX, or
// at the path -o gives. In both, an existing file stays as it was until --force is given.
TEST_F(ToolTest, ConvertWritesThePackageBesideTheInputOrOnlyTheOutput) {
  fs::path cui = sampleIn();
  ToolRun first = run("convert '" + cui.string() + "'");
  ASSERT_EQ(first.status, 0) << first.err;
  fs::path beside = file("in") / "sample.CUIX";
  // make_preferred turns the path into the platform's own separators, the form the tool prints.
  EXPECT_NE(first.out.find(fs::path(beside).make_preferred().string()), std::string::npos)
      << first.out;
  // The header has to be the first entry of the archive, so the order is checked and not just its
  // presence.
  EXPECT_EQ(entryNames(beside).front(), "Header.cui");
  const std::string package = readFile(beside);

  ToolRun again = run("convert '" + cui.string() + "'");
  EXPECT_EQ(again.status, 1);
  // A refusal is one line naming the file, and the comparison below shows that the package was not
  // touched.
  EXPECT_EQ(lines(again.err), 1u) << again.err;
  EXPECT_NE(again.err.find("sample.CUIX"), std::string::npos) << again.err;
  EXPECT_EQ(readFile(beside), package);
  EXPECT_EQ(run("convert --force '" + cui.string() + "'").status, 0);

  // -o writes OUT and nothing else, also from a package with images.
  fs::path images = file("in/Images.cuix");
  writeZip(images, {{"Header.cui", partXml("CustSection")}, {"a.png", "PNG bytes"}});
  // Taken after Images.cuix is written, so a difference later can come from the conversion alone.
  const auto input = snapshot(file("in"));
  fs::create_directories(file("out"));
  ToolRun out = run("convert '" + images.string() + "' -o '" + file("out/New.cuix").string() + "'");
  ASSERT_EQ(out.status, 0) << out.err;
  EXPECT_EQ(snapshot(file("in")), input);
  // One entry means that neither a temporary file nor a backup is left beside the new package.
  EXPECT_EQ(snapshot(file("out")).size(), 1u);
  EXPECT_EQ(entryMap(file("out/New.cuix"))["a.png"], "PNG bytes");

  const std::string written = readFile(file("out/New.cuix"));
  // The name differs from New.cuix in case alone and must still be refused, even on a file system
  // that would keep the two apart.
  ToolRun refused =
      run("convert '" + cui.string() + "' -o '" + file("out/new.CUIX").string() + "'");
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(lines(refused.err), 1u) << refused.err;
  EXPECT_EQ(readFile(file("out/New.cuix")), written);
  EXPECT_EQ(run("convert '" + cui.string() + "' -o '" + file("out/New.cuix").string() + "' --force")
                .status,
            0);
  // Images.cuix had no MenuGroup.cui, so finding the sample's group here proves the content was
  // replaced. A missing entry would read as an empty string and fail the check.
  EXPECT_NE(entryMap(file("out/New.cuix"))["MenuGroup.cui"].find("COMPANY"), std::string::npos);
}

// The page is compared as a whole between -o and standard output, so both ways of writing must
// give the same bytes.
TEST_F(ToolTest, ReportWritesOnePageAndNothingBesideTheInput) {
  fs::path cui = sampleIn();
  const auto before = snapshot(file("in"));
  ToolRun r = run("report '" + cui.string() + "' -o '" + file("report.html").string() + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string page = readFile(file("report.html"));
  EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(page.find("id=\"at/ribbon/tabSources/0\""), std::string::npos);
  // The page is written under a temporary name first; after success that name must be gone.
  EXPECT_FALSE(fs::exists(file("report.html.tmp")));
  EXPECT_EQ(snapshot(file("in")), before);
  EXPECT_EQ(run("report '" + cui.string() + "'").out, page);  // standard output without -o
  // The folder no/such does not exist, so the write fails, and the message must name the output
  // and not the input.
  ToolRun unwritable =
      run("report '" + cui.string() + "' -o '" + file("no/such/report.html").string() + "'");
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_NE(unwritable.err.find("report.html"), std::string::npos) << unwritable.err;
  // A file of the user's under the temporary file's name stays as it was.
  write("again.html.tmp", "mine");
  ASSERT_EQ(run("report '" + cui.string() + "' -o '" + file("again.html").string() + "'").status,
            0);
  EXPECT_EQ(readFile(file("again.html")), page);
  EXPECT_EQ(readFile(file("again.html.tmp")), "mine");
  // With again.html.tmp taken, the tool has to use another temporary name; this one must not stay
  // behind either.
  EXPECT_FALSE(fs::exists(file("again.html.1.tmp")));
}

TEST_F(ToolTest, InfoAndDumpLookWithoutWriting) {
  CUIKIT_NEEDS_CORPUS();
  fs::path cui = sampleIn();
  // corpus() copies the file into the test folder and returns its path. The rename then moves that
  // copy into `in`, so the call must come first, and both must come before the snapshot.
  fs::path package = file("in/" + corpus("cuix/TCLLC-Tools_7828479.cuix").filename().string());
  fs::rename(file("TCLLC-Tools_7828479.cuix"), package);
  const auto before = snapshot(file("in"));

  ToolRun info = run("info --json '" + cui.string() + "'");
  ASSERT_EQ(info.status, 0) << info.err;
  auto json = nlohmann::json::parse(info.out);
  // contains() looks for the key and not its value, so a count of zero or an empty list passes. A
  // script can rely on these keys being there.
  for (const char* key : {"menuGroup",
                          "fileVersion",
                          "partialFiles",
                          "lspFiles",
                          "images",
                          "macroGroups",
                          "macros",
                          "accelerators",
                          "popMenus",
                          "toolbars",
                          "imageMenus",
                          "tabletMenus",
                          "digitizerButtonGroups",
                          "mouseButtonGroups",
                          "doubleClickActions",
                          "quickPropertyObjectTypes",
                          "ribbonPanels",
                          "ribbonTabs",
                          "ribbonTabSelectorsWithTabs",
                          "quickAccessToolbars",
                          "workspaces"})
    EXPECT_TRUE(json.contains(key)) << key;
  EXPECT_EQ(json["menuGroup"], "COMPANY");
  EXPECT_EQ(json["fileVersion"], nlohmann::json::array({0, 6, 1, 1}));
  EXPECT_EQ(json["partialFiles"], nlohmann::json::array({"Electrical.cuix", "Piping.cuix"}));
  EXPECT_GT(json["macros"].get<int>(), 0);
  EXPECT_GT(json["accelerators"].get<int>(), 0);

  ToolRun images = run("info --json '" + package.string() + "'");
  ASSERT_EQ(images.status, 0) << images.err;
  EXPECT_EQ(nlohmann::json::parse(images.out)["images"].size(), 2u);
  ToolRun text = run("info '" + package.string() + "'");
  EXPECT_EQ(text.status, 0);
  EXPECT_NE(text.out.find("menuGroup: TCLLC-TOOLS"), std::string::npos) << text.out;

  ToolRun dump = run("dump --json '" + cui.string() + "'");
  ASSERT_EQ(dump.status, 0) << dump.err;
  ToolRun dumpText = run("dump '" + package.string() + "'");
  EXPECT_EQ(dumpText.status, 0);
  EXPECT_NE(dumpText.out.find("macroGroups:"), std::string::npos);
  // One comparison covers all the runs above, info and dump, as text and as JSON.
  EXPECT_EQ(snapshot(file("in")), before);
  // Checked before this process loads a section below, because its own host has the same root.
  EXPECT_FALSE(fs::exists(root() / "Support")) << "look-only verbs use a host of their own";

  // The JSON is the library's dump of the same file.
  SectionPtr section;
  fs::copy_file(cui, file("copy.cui"));
  ASSERT_TRUE(section->load(pd(file("copy.cui")).constPtr()));
  // ordered_json keeps the order of the keys and compares it too, so the two dumps must agree in
  // order as well as in content; white space does not count.
  EXPECT_EQ(nlohmann::ordered_json::parse(dump.out),
            nlohmann::ordered_json::parse(cuikitDumpSection(section.get(), true)));
}

// One row of the table below: a command line that must fail, and how.
struct ToolFailure {
  const char* name;
  const char* args;  // {in} is the folder of inputs
  // 1 when a file cannot be read or written, 2 when the command line itself is wrong.
  int status;
  const char* named;  // text the one line must hold
};

// Inherits ToolTest's SetUp, so the skip and the `in` folder apply to each row.
class ToolFailureTest : public ToolTest, public ::testing::WithParamInterface<ToolFailure> {};

// All the inputs are made for each row, and the row's arguments pick the ones it needs. Since the
// snapshot of `in` is compared at the end, an output such as in/out.cuix or in/report.html left by
// a failed run would show up as a new entry.
TEST_P(ToolFailureTest, FailsWithOneLineNamingTheFile) {
  write("in/broken.cuix", "not a zip at all");
  write("in/empty.cuix", "");
  // These four bytes are the mark of a zip entry's header, so the file passes as an archive at
  // first and fails as a truncated one, unlike broken.cuix, which has no such mark.
  write("in/cut.cuix", std::string("PK\x03\x04", 4) + "the rest is missing");
  write("in/bad.cui", "<?xml version=\"1.0\"?>\n<CustSection");
  write("in/menu.txt", "text");
  // A well-formed input, for the row that must fail on its output and not on its input.
  write("in/tiny.cui", "<?xml version=\"1.0\"?><CustSection><MenuGroup Name=\"X\"/></CustSection>");
  fs::create_directories(file("in/folder.cuix"));
  const auto before = snapshot(file("in"));
  std::string args = GetParam().args;
  // Replaces one {in} a pass until none is left: "convert {in}/broken.cuix -o {in}/out.cuix" takes
  // two passes. The search restarts at the beginning, so the folder's own path must not contain
  // {in}. The table puts no quotes around it, so it must hold no spaces either.
  for (size_t at; (at = args.find("{in}")) != std::string::npos;)
    args.replace(at, 4, file("in").string());
  ToolRun r = run(args);
  EXPECT_EQ(r.status, GetParam().status) << r.err;
  EXPECT_NE(r.err.find(GetParam().named), std::string::npos) << r.err;
  // The one-line rule is for failures on files; a usage error, status 2, may print more.
  if (GetParam().status == 1) {
    EXPECT_EQ(lines(r.err), 1u) << r.err;
  }
  EXPECT_EQ(snapshot(file("in")), before);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ToolFailureTest,
    ::testing::Values(
        ToolFailure{"Missing", "info {in}/none.cuix", 1, "none.cuix: no such file"},
        ToolFailure{"Folder", "info {in}/folder.cuix", 1, "folder.cuix: not a file"},
        ToolFailure{"NotAZip", "info {in}/broken.cuix", 1, "broken.cuix: error: not a zip archive"},
        ToolFailure{"EmptyFile", "dump --json {in}/empty.cuix", 1,
                    "empty.cuix: error: the file is empty"},
        ToolFailure{"TruncatedArchive", "info {in}/cut.cuix", 1,
                    "cut.cuix: error: the archive is truncated"},
        ToolFailure{"BrokenDocument", "info {in}/bad.cui", 1, "bad.cui:2:12: error: XML error"},
        ToolFailure{"UnknownKind", "info {in}/menu.txt", 1, "menu.txt"},
        ToolFailure{"ConvertBroken", "convert {in}/broken.cuix -o {in}/out.cuix", 1, "broken.cuix"},
        ToolFailure{"OutputNotAPackage", "convert {in}/broken.cuix -o {in}/out.zip", 1, "out.zip"},
        ToolFailure{"NoVerb", "", 2, ""},
        ToolFailure{"UnknownOption", "info --bogus {in}/broken.cuix", 2, "bogus"},
        ToolFailure{"MissingArgument", "convert", 2, ""},
        ToolFailure{"ReportBroken", "report {in}/broken.cuix -o {in}/report.html", 1,
                    "broken.cuix"},
        ToolFailure{"ReportOverAFolder", "report {in}/tiny.cui -o {in}/folder.cuix --force", 1,
                    "folder.cuix: cannot be written: Is a directory"}),
    [](const auto& info) { return std::string(info.param.name); });

// A legacy menu in a multibyte code page converts with --codepage and its labels decode.
TEST_F(ToolTest, LegacyMenuConvertsInItsCodePage) {
  // "绘图" and "保存" in GBK.
  const std::string gbk =
      "***MENUGROUP=Firma\r\n***POP1\r\n[\xBB\xE6\xCD\xBC]\r\nID_S "
      "[\xB1\xA3\xB4\xE6]^C^C_qsave\r\n";
  // Each Chinese character takes two bytes here: BB E6 and CD BC are the two of the menu's title.
  // Read in another code page they would give other letters, which the comparisons of the dumped
  // text would catch.
  fs::path menu = write("in/firma.mnu", gbk);
  ToolRun converted = run("--codepage gbk convert '" + menu.string() + "'");
  ASSERT_EQ(converted.status, 0) << converted.err;
  ToolRun dumped = run("dump --json '" + file("in/firma.CUIX").string() + "'");
  ASSERT_EQ(dumped.status, 0) << dumped.err;
  nlohmann::json dump = nlohmann::json::parse(dumped.out);
  // Firma in the menu comes out in capitals.
  EXPECT_EQ(dump["menuGroup"]["name"], "FIRMA");
  EXPECT_EQ(dump["popMenus"][0]["name"]["text"], "绘图");
  EXPECT_EQ(dump["popMenus"][0]["items"][0]["name"]["text"], "保存");
  // An unknown code page is a usage error, status 2, although the menu itself is readable.
  ToolRun unknown = run("--codepage no-such-page info '" + menu.string() + "'");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(lines(unknown.err), 1u);
  EXPECT_NE(unknown.err.find("no-such-page"), std::string::npos) << unknown.err;
}

// check and diff answer as grep and diff do: 0 clean or equal, 1 findings or differences,
// 2 trouble. check finds images in --root's icon folder and partial files beside the file.
TEST_F(ToolTest, CheckAndDiffExitStatus) {
  fs::path cui = sampleIn();
  ToolRun missing = run("check '" + cui.string() + "'");
  EXPECT_EQ(missing.status, 1);
  // /partialFiles/1 counts from zero and so means the second partial file. The three escaped bytes
  // are the UTF-8 form of the › sign between a toolbar and its item.
  for (const char* found : {"macro Line: the image \"line16.png\"", "(/partialFiles/1)",
                            "toolbar Company \xE2\x80\xBA Shapes: the image \"line32.png\""})
    EXPECT_NE(missing.out.find(found), std::string::npos) << found << "\n" << missing.out;
  // The images in the icon folder of --root, the partial files beside the file (by the last
  // part of the name, ignoring case).
  fs::create_directories(root() / "Support" / "Icons");
  // One image goes into the icon folder with its name in capitals and the other beside the file,
  // so both places and the matching without case are tried.
  write("root/Support/Icons/LINE16.png", "png");
  write("in/line32.png", "png");
  for (const char* partial : {"Electrical", "Piping"}) {
    write(std::string("in/") + partial + ".cui",
          std::string("<?xml version=\"1.0\"?><CustSection><MenuGroup Name=\"") + partial +
              "\"/></CustSection>");
    // convert names its output with .CUIX while the sample asks for .cuix, so the partial files
    // too are found without regard to case.
    ASSERT_EQ(run("convert '" + file(std::string("in/") + partial + ".cui").string() + "'").status,
              0);
  }
  ToolRun clean = run("check '" + cui.string() + "'");
  EXPECT_EQ(clean.status, 0) << clean.out;
  EXPECT_NE(clean.out.find("no findings"), std::string::npos);

  std::string text = readFile(cui);
  size_t at = text.find("MenuMacroID=\"MM_SAVE\"");
  ASSERT_NE(at, std::string::npos);
  // 21 is the length of MenuMacroID="MM_SAVE": 11 for the attribute's name, 1 for the equals sign,
  // 9 for the quoted value. One occurrence is replaced, which is why exactly one finding is
  // expected below.
  text.replace(at, 21, "MenuMacroID=\"MM_GONE\"");
  // Written into `in`, beside the partial files and line32.png; elsewhere their absence would add
  // findings of its own.
  fs::path broken = write("in/broken.cui", text);
  ToolRun found = run("check --json '" + broken.string() + "'");
  EXPECT_EQ(found.status, 1);
  nlohmann::json findings = nlohmann::json::parse(found.out)["findings"];
  ASSERT_EQ(findings.size(), 1u) << found.out;
  EXPECT_NE(findings[0]["message"].get<std::string>().find("MM_GONE"), std::string::npos);
  // A missing file is 2 here but 1 for info, because check keeps 1 for findings.
  EXPECT_EQ(run("check '" + file("in/none.cui").string() + "'").status, 2);
  EXPECT_EQ(run("check --bogus '" + cui.string() + "'").status, 2);

  ASSERT_EQ(run("convert '" + cui.string() + "' -o '" + file("a.cuix").string() + "'").status, 0);
  // Equal inputs print nothing at all, as with the diff command.
  ToolRun self = run("diff '" + file("a.cuix").string() + "' '" + file("a.cuix").string() + "'");
  EXPECT_EQ(self.status, 0) << self.out;
  EXPECT_TRUE(self.out.empty());
  ToolRun differs = run("diff --json '" + cui.string() + "' '" + broken.string() + "'");
  EXPECT_EQ(differs.status, 1);
  EXPECT_NE(nlohmann::json::parse(differs.out)["changes"].dump().find("MM_GONE"),
            std::string::npos);
  // One unreadable side is trouble, not a difference, so the status is 2 and not 1.
  ToolRun gone = run("diff '" + cui.string() + "' '" + file("in/none.cui").string() + "'");
  EXPECT_EQ(gone.status, 2);
  EXPECT_NE(gone.err.find("none.cui: no such file"), std::string::npos) << gone.err;
}

// The common options go before or after the verb; the usage names the tool; an unknown verb
// suggests the nearest; -V and "version" print the version.
TEST_F(ToolTest, OptionsWhereUsersPutThem) {
  fs::path cui = sampleIn();
  ToolRun before = run("--codepage gbk info '" + cui.string() + "'");
  ToolRun after = run("info '" + cui.string() + "' --codepage gbk -q");
  EXPECT_EQ(before.status, 0) << before.err;
  EXPECT_EQ(after.status, 0) << after.err;
  // Compares standard output, so the place of --codepage, and the added -q, must not change what
  // info prints there.
  EXPECT_EQ(before.out, after.out);
  // A bad value after the verb must be caught just as it is before the verb.
  EXPECT_EQ(run("info '" + cui.string() + "' --codepage no-such-page").status, 2);
  // The options common to the verbs must be listed in a single verb's help as well as its own
  // usage line.
  ToolRun help = run("convert --help");
  for (const char* option : {"--root", "--codepage", "--quiet", "Usage: cuikit convert"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option << "\n" << help.out;
  // One letter is missing, near enough for a suggestion; the status is still that of a usage
  // error.
  ToolRun typo = run("convrt '" + cui.string() + "'");
  EXPECT_EQ(typo.status, 2);
  EXPECT_NE(typo.err.find("did you mean convert?"), std::string::npos) << typo.err;
  EXPECT_EQ(run("-V").out, run("--version").out);
  EXPECT_EQ(run("version").out, run("--version").out);
}

// info, check and convert take several inputs: lines start with "FILE: ", --json prints one
// object a line, the status is the worst, and convert goes on after one fails.
TEST_F(ToolTest, SeveralInputs) {
  fs::path cui = sampleIn();
  fs::path tiny = write(
      "in/tiny.cui", "<?xml version=\"1.0\"?><CustSection><MenuGroup Name=\"T\"/></CustSection>");
  fs::path none = file("in/none.cui");
  const std::string both = "'" + cui.string() + "' '" + tiny.string() + "'";
  ToolRun info = run("info " + both);
  ASSERT_EQ(info.status, 0) << info.err;
  // Each line must start with the path of one of the two files, so that lines stay attributable.
  // Empty output would pass this loop, but not the search for the menu group after it.
  std::istringstream infoLines(info.out);
  for (std::string line; std::getline(infoLines, line);)
    EXPECT_TRUE(line.rfind(cui.string() + ": ", 0) == 0 || line.rfind(tiny.string() + ": ", 0) == 0)
        << line;
  EXPECT_NE(info.out.find(tiny.string() + ": menuGroup: T"), std::string::npos) << info.out;
  // The text form leaves out a family with nothing in it; the tiny file has no macros.
  EXPECT_EQ(info.out.find(tiny.string() + ": macros"), std::string::npos) << "empty family";

  // The sample alone would give 1, for its missing images and partial files, and the unreadable
  // file raises that to 2. The two readable files give one JSON line each, while the missing one
  // is named on standard error.
  ToolRun json = run("check --json " + both + " '" + none.string() + "'");
  EXPECT_EQ(json.status, 2);  // the worst: a file that cannot be read
  EXPECT_EQ(lines(json.out), 2u) << json.out;
  EXPECT_EQ(nlohmann::json::parse(json.out.substr(0, json.out.find('\n')))["file"], cui.string());
  EXPECT_NE(json.err.find("none.cui: no such file"), std::string::npos);

  fs::create_directories(file("out"));
  // The missing file comes first, so the two packages below exist only if convert went on after
  // the failure. With a folder as the target the extension is .cuix, not the .CUIX used beside an
  // input.
  ToolRun converted =
      run("convert '" + none.string() + "' " + both + " -o '" + file("out").string() + "/'");
  EXPECT_EQ(converted.status, 1);
  EXPECT_TRUE(fs::exists(file("out/sample.cuix")));
  EXPECT_TRUE(fs::exists(file("out/tiny.cuix")));
  // Two inputs cannot share one output file, so -o must name a folder that exists; otherwise it is
  // a usage error.
  ToolRun notAFolder = run("convert " + both + " -o '" + file("one.cuix").string() + "'");
  EXPECT_EQ(notAFolder.status, 2);
  EXPECT_NE(notAFolder.err.find("existing folder"), std::string::npos) << notAFolder.err;
}

// Every verb that writes refuses to replace a file without --force; "-o -" is standard output.
TEST_F(ToolTest, FilesWrittenTheSameWayInEveryVerb) {
  fs::path cui = sampleIn();
  ToolRun dumped = run("dump --json '" + cui.string() + "' -o '" + file("d.json").string() + "'");
  ASSERT_EQ(dumped.status, 0) << dumped.err;
  EXPECT_EQ(readFile(file("d.json")), run("dump --json '" + cui.string() + "' -o -").out);
  // Stands for a file of the user's. For dump, the d.json written above plays the same part.
  write("page.html", "mine");
  for (const char* verb : {"dump", "report"}) {
    ToolRun refused =
        run(std::string(verb) + " '" + cui.string() + "' -o '" +
            (std::string(verb) == "dump" ? file("d.json") : file("page.html")).string() + "'");
    EXPECT_EQ(refused.status, 1) << verb;
    EXPECT_NE(refused.err.find("give --force"), std::string::npos) << refused.err;
  }
  EXPECT_EQ(readFile(file("page.html")), "mine");
  EXPECT_EQ(
      run("report '" + cui.string() + "' -o '" + file("page.html").string() + "' --force").status,
      0);
  // After --force the file holds exactly what "-o -" prints, with nothing left of the old content.
  EXPECT_EQ(readFile(file("page.html")), run("report '" + cui.string() + "' -o -").out);
}

// The report embeds the icons it finds in ROOT/Support/Icons.
TEST_F(ToolTest, ReportEmbedsIconsFromRoot) {
  fs::path cui = sampleIn();
  // Not a real picture, just the first bytes of one, so embedding must not depend on the image
  // being decodable.
  const std::string png = "\x89PNG fake";
  // Run before the icon exists, to show that the image found later comes from the icon folder and
  // not from the page itself.
  EXPECT_EQ(run("report '" + cui.string() + "'").out.find("data:image/png"), std::string::npos);
  fs::create_directories(root() / "Support" / "Icons");
  write("root/Support/Icons/line16.png", png);
  ToolRun page = run("report '" + cui.string() + "'");
  ASSERT_EQ(page.status, 0) << page.err;
  EXPECT_NE(page.out.find("data:image/png;base64,"), std::string::npos);
  EXPECT_NE(page.out.find("sample.cui"), std::string::npos) << "the header names the file";
}

// A converted legacy menu dumps and builds back: its image names with folder parts are names.
TEST_F(ToolTest, DumpOfAConvertedLegacyMenuBuildsBack) {
  fs::path menu =
      write("in/legacy.mnu",
            "***MENUGROUP=Old\r\n***TOOLBARS\r\n**TB_OLD\r\n"
            "ID_Old [_Toolbar(\"Old\", _Top, _Show, 0, 0, 1)]\r\n"
            "ID_Par [_Button(\"Par\", @CAD@\\BCS_PAR16.bmp, @CAD@\\BCS_PAR32.bmp)]^C^C_par\r\n");
  ASSERT_EQ(run("convert '" + menu.string() + "'").status, 0);
  ToolRun dump = run("dump --json '" + file("in/legacy.CUIX").string() + "'");
  ASSERT_EQ(dump.status, 0) << dump.err;
  EXPECT_NE(dump.out.find("BCS_PAR16.bmp"), std::string::npos) << dump.out;
  write("desc.json", dump.out);
  ToolRun built =
      run("build '" + file("desc.json").string() + "' -o '" + file("back.cuix").string() + "'");
  ASSERT_EQ(built.status, 0) << built.err;
  // Saving raises revision stamps; everything else comes back.
  ToolRun same = run("diff --ignore-stamps '" + file("in/legacy.CUIX").string() + "' '" +
                     file("back.cuix").string() + "'");
  // Status 0 means no differences, so the names with folder parts came back unchanged.
  EXPECT_EQ(same.status, 0) << same.out << same.err;
}

// What reading recorded: a package whose "MenuGroup.cui" is cut in half. info names the entry
// and a line and carries on; convert writes nothing unless --keep-going, and then keeps the
// damaged entry byte for byte; check and diff answer 2.
TEST_F(ToolTest, ADamagedPartIsNamedAndRefusedUnlessKeepGoing) {
  fs::path cui = sampleIn();
  ASSERT_EQ(run("convert '" + cui.string() + "' -o '" + file("whole.cuix").string() + "'").status,
            0);
  Entries entries;
  std::string damaged;
  // The pairs are copied, so the cut changes just what goes into the new archive. The assignment
  // runs from right to left: the bytes are halved first, then kept in `damaged` for the comparison
  // after --keep-going. The entries are written in the map's order, by name.
  for (auto [name, bytes] : entryMap(file("whole.cuix"))) {
    if (name == "MenuGroup.cui") damaged = bytes = bytes.substr(0, bytes.size() / 2);
    entries.push_back({name, bytes});
  }
  // Guards the rest of the test: were there no MenuGroup.cui, nothing would have been cut.
  ASSERT_FALSE(damaged.empty());
  fs::path package = file("in/cut.cuix");
  writeZip(package, entries);
  const auto before = snapshot(file("in"));

  ToolRun info = run("info '" + package.string() + "'");
  // info reports the damage on standard error and still answers 0, since it could show the other
  // parts.
  EXPECT_EQ(info.status, 0) << info.err;
  EXPECT_NE(info.out.find("popMenus:"), std::string::npos) << "what could be read is shown";
  const std::string named = package.string() + ":MenuGroup.cui:";
  ASSERT_NE(info.err.find(named), std::string::npos) << info.err;
  const std::string place = info.err.substr(info.err.find(named) + named.size());
  // atoi reads the digits up to the next colon and gives 0 when there are none, so a message
  // without a line number fails here.
  EXPECT_GT(std::atoi(place.c_str()), 0) << "a line number: " << info.err;
  EXPECT_NE(info.err.find(": error: XML error"), std::string::npos) << info.err;
  auto json = nlohmann::json::parse(run("info --json '" + package.string() + "'").out);
  EXPECT_EQ(json["file"], package.string());
  ASSERT_EQ(json["diagnostics"].size(), 1u) << json.dump();
  EXPECT_EQ(json["diagnostics"][0]["entry"], "MenuGroup.cui");
  EXPECT_EQ(json["diagnostics"][0]["kind"], "part-unreadable");
  EXPECT_EQ(json["diagnostics"][0]["severity"], "error");

  const std::string out = "'" + file("out.cuix").string() + "'";
  ToolRun refused = run("convert '" + package.string() + "' -o " + out);
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("--keep-going"), std::string::npos) << refused.err;
  EXPECT_NE(refused.err.find("nothing written"), std::string::npos) << refused.err;
  EXPECT_FALSE(fs::exists(file("out.cuix")));
  ToolRun kept = run("convert --keep-going '" + package.string() + "' -o " + out);
  ASSERT_EQ(kept.status, 0) << kept.err;
  // The half entry is carried over as it is, neither dropped nor repaired.
  EXPECT_EQ(entryMap(file("out.cuix"))["MenuGroup.cui"], damaged);

  EXPECT_EQ(run("check '" + package.string() + "'").status, 2);
  ToolRun diff =
      run("diff --json '" + file("whole.cuix").string() + "' '" + package.string() + "'");
  // The damaged side also differs from the whole one, which alone would be 1; the trouble in
  // reading it wins.
  EXPECT_EQ(diff.status, 2);
  // With two inputs, a diagnostic has to say which file it is about.
  EXPECT_EQ(nlohmann::json::parse(diff.out)["diagnostics"][0]["file"], package.string());
  ToolRun page = run("report '" + package.string() + "'");
  EXPECT_EQ(page.status, 0);
  EXPECT_NE(page.out.find("of reading the file (1)"), std::string::npos);
  EXPECT_NE(page.out.find("cut.cuix:MenuGroup.cui:"), std::string::npos);
  // Covers all the runs above: reading a damaged package must neither change it nor leave anything
  // beside it.
  EXPECT_EQ(snapshot(file("in")), before);
}

// Legacy menus: a Windows code page number reads as its name does; a UTF-8 menu without a
// byte-order mark converts right with no code page given; invalid bytes refuse the write.
TEST_F(ToolTest, LegacyCodePagesByNumberAndGuessedUtf8) {
  // "绘图" and "保存" in GBK.
  fs::path gbk = write("in/gbk.mnu",
                       "***MENUGROUP=Firma\r\n***POP1\r\n[\xBB\xE6\xCD\xBC]\r\nID_S "
                       "[\xB1\xA3\xB4\xE6]^C^C_qsave\r\n");
  ToolRun byName = run("--codepage gbk dump --json '" + gbk.string() + "'");
  // 936 is the Windows number of the GBK code page, so both runs must print the same bytes.
  ToolRun byNumber = run("--codepage 936 dump --json '" + gbk.string() + "'");
  ASSERT_EQ(byNumber.status, 0) << byNumber.err;
  EXPECT_EQ(byNumber.out, byName.out);
  EXPECT_EQ(nlohmann::json::parse(byNumber.out)["popMenus"][0]["name"]["text"], "绘图");

  fs::path utf8 =
      write("in/utf8.mnu", "***MENUGROUP=Firma\r\n***POP1\r\n[绘图]\r\nID_S [保存]^C^C_qsave\r\n");
  ToolRun converted = run("convert '" + utf8.string() + "'");
  ASSERT_EQ(converted.status, 0) << converted.err;
  // Taking the text for UTF-8 was a guess, so it is told as a warning, and the conversion goes on.
  EXPECT_NE(converted.err.find("utf8.mnu: warning:"), std::string::npos) << converted.err;
  auto dump = nlohmann::json::parse(run("dump --json '" + file("in/utf8.CUIX").string() + "'").out);
  EXPECT_EQ(dump["popMenus"][0]["name"]["text"], "绘图");
  EXPECT_EQ(dump["popMenus"][0]["items"][0]["name"]["text"], "保存");
  // The same input with --strict: the warning is now enough to refuse, and no package appears.
  ToolRun strict =
      run("convert --strict '" + utf8.string() + "' -o '" + file("strict.cuix").string() + "'");
  EXPECT_EQ(strict.status, 1);
  EXPECT_NE(strict.err.find("--strict"), std::string::npos) << strict.err;
  EXPECT_FALSE(fs::exists(file("strict.cuix")));

  fs::path invalid =
      write("in/bad.mnu", "***MENUGROUP=Firma\r\n***POP1\r\n[\xBB\xE6]\r\nID_S [\x81 x]^C^C_x\r\n");
  ToolRun refused = run("--codepage 936 convert '" + invalid.string() + "'");
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("bad.mnu:4: error: not valid"), std::string::npos) << refused.err;
  EXPECT_FALSE(fs::exists(file("in/bad.CUIX")));
  // The same bytes are accepted once --keep-going is given, and the package is then written beside
  // the menu.
  EXPECT_EQ(run("--codepage 936 convert --keep-going '" + invalid.string() + "'").status, 0);
  EXPECT_TRUE(fs::exists(file("in/bad.CUIX")));
}

// Past 20 findings of one kind, one line says how many more; -q leaves warnings out; the JSON
// holds every finding.
TEST_F(ToolTest, FindingsAreSummarisedAndQuietLeavesWarningsOut) {
  std::string menu = "***MENUGROUP=Many\r\n***POP1\r\n[Menu]\r\n";
  // Each line opens a bracket that it never closes, which gives 25 findings of one kind. The text
  // shows 20 of them and a line for the other 5, so 21 lines in all.
  for (int i = 0; i < 25; ++i) menu += "not an item line " + std::to_string(i) + " [\r\n";
  fs::path many = write("in/many.mnu", menu);
  ToolRun info = run("info '" + many.string() + "'");
  ASSERT_EQ(info.status, 0) << info.err;
  EXPECT_EQ(lines(info.err), 21u) << info.err;
  EXPECT_NE(info.err.find("many.mnu: warning: and 5 more like this\n"), std::string::npos)
      << info.err;
  // -q drops the summary line along with the warnings, so nothing is printed on standard error.
  EXPECT_TRUE(run("info -q '" + many.string() + "'").err.empty());
  auto json = nlohmann::json::parse(run("info --json -q '" + many.string() + "'").out);
  // Neither the limit of 20 nor -q applies to the JSON.
  EXPECT_EQ(json["diagnostics"].size(), 25u);
}

#ifndef _WIN32
// Under a file size limit the tool's write fails and is reported, rather than the signal
// killing the tool with its temporary archive and folders left behind.
TEST_F(ToolTest, FileSizeLimitFailsTheWriteInsteadOfKillingTheTool) {
  fs::path cui = sampleIn();
  fs::create_directories(file("out"));
  fs::create_directories(file("tmp"));
  const fs::path err = file("stderr");
  // The limit counts blocks, so 2 allows a file of a KiB or two, depending on the shell. Passing
  // it raises SIGXFSZ, which ends a process by default. exec puts the tool in the shell's place;
  // otherwise the shell would turn a death by signal into an ordinary exit status. TMPDIR points
  // into the test folder so that leftovers can be seen.
  const std::string command = "ulimit -f 2; TMPDIR='" + file("tmp").string() + "' exec " +
                              std::string(CUIKIT_TOOL) + " --root '" + root().string() +
                              "' convert '" + cui.string() + "' -o '" +
                              file("out/Limited.cuix").string() + "' 2>'" + err.string() + "'";
  int raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw)) << "ended by signal " << (WIFSIGNALED(raw) ? WTERMSIG(raw) : 0);
  EXPECT_EQ(WEXITSTATUS(raw), 1);
  EXPECT_EQ(readFile(err).rfind("cuikit: ", 0), 0u) << readFile(err);
  // Neither a partly written package nor a temporary file may survive the failed write.
  EXPECT_TRUE(fs::is_empty(file("out")));
  EXPECT_TRUE(fs::is_empty(file("tmp")));
}
#endif
