// Editing between models: copying elements with what they need, where-used, and the tables.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "inspect/Inspect.h"
#include "support/TestHost.h"

using namespace cuikit::test;
using Json = nlohmann::ordered_json;

namespace {

// A toolbar whose flyout opens another toolbar by alias; both run macros that show images.
constexpr const char* kSource = R"({
  "menuGroup": {"name": "VENDOR"},
  "macroGroups": [{"name": "Vendor", "macros": [
    {"uid": "MM_LINE", "current": {"name": {"text": "Line"}, "command": "^C^C_line",
                                   "smallImage": "line16.png"}},
    {"uid": "MM_CIRCLE", "current": {"name": {"text": "Circle"}, "command": "^C^C_circle",
                                     "smallImage": "circle16.png"}}]}],
  "toolbars": [
    {"uid": "TB_DRAW", "aliases": ["Draw"], "items": [
      {"itemType": 0, "uid": "B_LINE", "menuMacroID": "MM_LINE"},
      {"itemType": 3, "uid": "F_SHAPES", "targetAlias": "VENDOR.Shapes",
       "smallImage": "shapes16.png"}]},
    {"uid": "TB_SHAPES", "aliases": ["Shapes"], "items": [
      {"itemType": 0, "uid": "B_CIRCLE", "menuMacroID": "MM_CIRCLE"}]}]
})";

// Holds another MM_LINE, the same MM_CIRCLE, and a toolbar of its own with the alias "Shapes".
constexpr const char* kTarget = R"({
  "menuGroup": {"name": "COMPANY"},
  "macroGroups": [{"name": "Company", "macros": [
    {"uid": "MM_LINE", "current": {"name": {"text": "Our line"}, "command": "^C^C_pline"}}]},
    {"name": "Vendor", "macros": [
    {"uid": "MM_CIRCLE", "current": {"name": {"text": "Circle"}, "command": "^C^C_circle",
                                     "smallImage": "circle16.png"}}]}],
  "toolbars": [{"uid": "TB_OURS", "aliases": ["Shapes"], "items": []}]
})";

// Copies elements between two small models built from JSON and reads the outcome from a JSON dump
// of the target, so places are written as JSON pointers. The copy also touches image files, which
// live in "src" and "dst" under the test's folder.
class EditTest : public HostTest {
 protected:
  // A failed ASSERT leaves only this helper, not the calling test. The message is evaluated only
  // on failure and then needs at least one error in the list.
  void build(CKvCustSection* section, const char* json) {
    std::vector<CuikitFinding> errors;
    ASSERT_TRUE(cuikitBuildSection(section, json, errors)) << errors.front().message;
  }
  Json dumpOf(CKvCustSection* section) {
    return Json::parse(cuikitDumpSection(section, CuikitFormat::Json));
  }
  // Source images in one folder; the target's folder already has another line16.png.
  CuikitCopyRequest request() {
    // The three source images cover the three cases: line16.png meets a file of other content in
    // the target, circle16.png an identical one, and shapes16.png none at all.
    fs::create_directories(file("src"));
    fs::create_directories(file("dst"));
    write("src/line16.png", "source line");
    write("src/circle16.png", "circle");
    write("src/shapes16.png", "shapes");
    write("dst/line16.png", "our line");
    write("dst/circle16.png", "circle");
    CuikitCopyRequest r;
    // Only this toolbar is asked for. The second toolbar and both macros have to come along
    // because its flyout and the buttons refer to them.
    r.toolbars = {"draw"};  // by alias, ignoring case
    r.sourceImageFolders = {pd(file("src"))};
    r.targetImageFolder = pd(file("dst"));
    return r;
  }
  // Keeps the order of the array, so comparing the result also checks where a copy was inserted.
  static std::vector<std::string> uidsAt(const Json& dump, const char* pointer) {
    std::vector<std::string> uids;
    for (const Json& e : dump[Json::json_pointer(pointer)]) uids.push_back(e["uid"]);
    return uids;
  }
};

TEST_F(EditTest, CopyRenamesClashesFollowsReferencesSharesTheSameAndBringsImages) {
  SectionPtr source, target;
  build(source.get(), kSource);
  build(target.get(), kTarget);
  CuikitCopyResult result;
  ASSERT_TRUE(cuikitCopyElements(source.get(), target.get(), request(), result));

  Json dump = dumpOf(target.get());
  // The target's own MM_LINE keeps its UID, its group and, on the next line, its command. Without
  // replace, a clash changes the copy and never the element already there.
  EXPECT_EQ(uidsAt(dump, "/macroGroups/0/macros"), std::vector<std::string>({"MM_LINE"}));
  EXPECT_EQ(dump["/macroGroups/0/macros/0/current/command"_json_pointer], "^C^C_pline");
  // MM_CIRCLE is the same: shared, not copied again; MM_LINE clashes: the copy is renamed.
  EXPECT_EQ(uidsAt(dump, "/macroGroups/1/macros"),
            std::vector<std::string>({"MM_CIRCLE", "MM_LINE_2"}));
  EXPECT_EQ(dump["/macroGroups/1/macros/1/current/command"_json_pointer], "^C^C_line");
  // Copies go after the target's own toolbar, the requested one first and then the one its flyout
  // pulled in.
  EXPECT_EQ(uidsAt(dump, "/toolbars"),
            std::vector<std::string>({"TB_OURS", "TB_DRAW", "TB_SHAPES"}));
  // The button has to follow its macro's new UID. Left at MM_LINE it would still resolve, but run
  // the target's "^C^C_pline".
  EXPECT_EQ(dump["/toolbars/1/items/0/menuMacroID"_json_pointer], "MM_LINE_2");
  // The flyout's alias clashed with the target's own toolbar: renamed, the flyout follows and
  // names the target's menu group.
  EXPECT_EQ(dump["/toolbars/2/aliases/0"_json_pointer], "Shapes_2");
  EXPECT_EQ(dump["/toolbars/1/items/1/targetAlias"_json_pointer], "COMPANY.Shapes_2");
  // A shared macro keeps its UID, so this reference needs no rewriting.
  EXPECT_EQ(dump["/toolbars/2/items/0/menuMacroID"_json_pointer], "MM_CIRCLE");
  // The image of another content is renamed; the same one is left; the new one is copied.
  EXPECT_EQ(dump["/macroGroups/1/macros/1/current/smallImage"_json_pointer], "line16_2.png");
  EXPECT_EQ(readFile(file("dst/line16_2.png")), "source line");
  EXPECT_EQ(readFile(file("dst/line16.png")), "our line");
  // This image belongs to the flyout itself and not to a macro, so images have to be collected
  // from toolbar items too.
  EXPECT_EQ(readFile(file("dst/shapes16.png")), "shapes");
  // Closes the loop over all the renaming: no reference in the target dangles and no UID is used
  // twice.
  EXPECT_TRUE(cuikitCheckSection(target.get()).empty());

  std::string changes;
  // The lines are joined into one text so that the searches below don't depend on their order.
  for (const std::string& line : result.changes) changes += line + "\n";
  EXPECT_NE(changes.find("MM_LINE to MM_LINE_2"), std::string::npos) << changes;
  EXPECT_NE(changes.find("shared macro Circle"), std::string::npos) << changes;
  EXPECT_NE(changes.find("line16.png to line16_2.png"), std::string::npos) << changes;
}

TEST_F(EditTest, CopyWithReplacePutsTheCopyInPlaceOfTheTargetsElement) {
  SectionPtr source, target;
  build(source.get(), kSource);
  build(target.get(), kTarget);
  CuikitCopyRequest r = request();
  r.replace = true;
  CuikitCopyResult result;
  ASSERT_TRUE(cuikitCopyElements(source.get(), target.get(), r, result));
  Json dump = dumpOf(target.get());
  // The replacement stays in the group of the element it replaces, "Company", although the source
  // kept the macro in "Vendor".
  EXPECT_EQ(uidsAt(dump, "/macroGroups/0/macros"), std::vector<std::string>({"MM_LINE"}));
  EXPECT_EQ(dump["/macroGroups/0/macros/0/current/command"_json_pointer], "^C^C_line");
  EXPECT_EQ(uidsAt(dump, "/macroGroups/1/macros"), std::vector<std::string>({"MM_CIRCLE"}));
  // With the target's macro replaced there is no clash left, so the reference keeps the original
  // UID instead of MM_LINE_2.
  EXPECT_EQ(dump["/toolbars/1/items/0/menuMacroID"_json_pointer], "MM_LINE");
  EXPECT_TRUE(cuikitCheckSection(target.get()).empty());
}

TEST_F(EditTest, CopyOfANameTheSourceLacksChangesNothing) {
  SectionPtr source, target;
  build(source.get(), kSource);
  build(target.get(), kTarget);
  const std::string before = cuikitDumpSection(target.get(), CuikitFormat::Json);
  CuikitCopyRequest r = request();
  // The request still names the valid toolbar "draw". One unknown name must stop the whole copy,
  // not just its own part.
  r.menus = {"NO_SUCH_MENU"};
  CuikitCopyResult result;
  EXPECT_FALSE(cuikitCopyElements(source.get(), target.get(), r, result));
  ASSERT_EQ(result.warnings.size(), 1u);
  EXPECT_NE(result.warnings[0].find("NO_SUCH_MENU"), std::string::npos);
  EXPECT_EQ(cuikitDumpSection(target.get(), CuikitFormat::Json), before);
  // Images are written to disk, where the dump of the model would not show them. request() puts no
  // shapes16.png in "dst", so finding one would mean that files were copied before all names were
  // checked.
  EXPECT_FALSE(fs::exists(file("dst/shapes16.png")));
}

// The company file uses MM_LINE from every kind of element that can run a macro.
TEST_F(EditTest, WhereUsedFindsEveryKindOfUse) {
  fs::path cui = file("company.cui");
  fs::copy_file(fs::path(CUIKIT_DATA_DIR) / "../golden/data/company.cui", cui);
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(cui).constPtr()));
  // Gives one entry for each use, with repeats kept and in the order found, so the lists below fix
  // the number and order of uses as well as their kinds.
  auto families = [&](const std::string& what) {
    std::vector<std::string> out;
    for (const CuikitUse& use : cuikitFindUses(section.get(), what)) out.push_back(use.family);
    return out;
  };
  EXPECT_EQ(families("MM_LINE"),
            std::vector<std::string>({"accelerator", "pop menu item", "toolbar item", "ribbon item",
                                      "quick access item", "tablet menu item"}));
  EXPECT_EQ(families("_qsave"),  // a command's text: the users of the macro that runs it
            std::vector<std::string>({"accelerator", "pop menu item", "mouse button"}));
  EXPECT_EQ(families("MM_MYBLOCK"),
            std::vector<std::string>({"pop menu item", "double-click action", "image menu item"}));
  // Image names match ignoring case, unlike the macro UIDs two lines down.
  EXPECT_EQ(families("LINE16.PNG"), std::vector<std::string>({"macro", "toolbar item"}));
  EXPECT_TRUE(families("mm_line").empty());  // macro UIDs are exact text
  std::vector<CuikitUse> uses = cuikitFindUses(section.get(), "MM_LINE");
  // Index 2 is the toolbar item of the first list above. The element is named by its path for
  // people, and the place points to the exact field that holds the reference.
  EXPECT_EQ(uses[2].element, "toolbar Company › Line");
  EXPECT_EQ(uses[2].place, "/toolbars/0/items/0/menuMacroID");
}

// A small RFC 4180 reader: what a spreadsheet makes of the text.
std::vector<std::vector<std::string>> readCsv(const std::string& text) {
  // Starts with one row of one empty cell, which is also the result for empty text.
  std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quoted) {
      // Inside quotes a doubled quote stands for one: the field "say ""hi""" reads as say "hi".
      // The second quote is skipped so that it doesn't end the field.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
        rows.back().back() += text[++i];
      else if (c == '"')
        quoted = false;
      else
        rows.back().back() += c;
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      rows.back().emplace_back();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
      // The line end after the last record opens no new row. Otherwise a table of three records
      // would read as four rows, the last one blank.
      if (i + 1 < text.size()) rows.emplace_back(1);
    } else {
      // A lone LF or CR also lands here and stays in the cell, so records ended by a bare LF would
      // run together and fail the row count.
      rows.back().back() += c;
    }
  }
  return rows;
}

TEST_F(EditTest, CsvOfNamesWithCommasQuotesAndNonAsciiOpensAsTheRightCells) {
  SectionPtr section;
  build(section.get(), R"({"macroGroups": [{"name": "G", "macros": [
    {"uid": "MM_A", "current": {"name": {"text": "Cut, copy"}, "command": "^C^C_say \"hi\"",
                                "helpString": {"text": "two\nlines"}}},
    {"uid": "MM_Ü", "current": {"name": {"text": "Größe ✓"}, "command": "_size"}}]}],
    "accelerators": [{"uid": "A1", "menuMacroID": "MM_A", "modifiers": "Control", "key": "C"}]})");
  const std::string csv = cuikitTableCsv(cuikitTableOf(section.get(), CuikitTableKind::Macros));
  ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
  // The byte order mark is cut off first, or it would become part of the first header cell.
  std::vector<std::vector<std::string>> rows = readCsv(csv.substr(3));
  ASSERT_EQ(rows.size(), 3u) << csv;
  EXPECT_EQ(rows[0],
            std::vector<std::string>({"UID", "Name", "Command", "Help", "Images", "Used by"}));
  EXPECT_EQ(rows[1], std::vector<std::string>({"MM_A", "Cut, copy", "^C^C_say \"hi\"", "two\nlines",
                                               "", "accelerator A1"}));
  EXPECT_EQ(rows[2], std::vector<std::string>({"MM_Ü", "Größe ✓", "_size", "", "", ""}));
  // Every record ends in CRLF, and no bare LF ends one.
  EXPECT_EQ(csv.substr(csv.size() - 2), "\r\n");

  // Aligned text counts characters: the column after a non-ASCII name starts where the others do.
  const std::string text = cuikitTableText(cuikitTableOf(section.get(), CuikitTableKind::Macros));
  std::vector<size_t> starts;
  for (const char* command : {"Command", "^C^C_say", "_size"}) {
    // Takes the first occurrence in the text and measures from the start of its line. On the first
    // line there is no newline before it, hence the npos case below.
    size_t at = text.find(command);
    size_t line = text.rfind('\n', at);
    std::string before = text.substr(line == std::string::npos ? 0 : line + 1,
                                     at - (line == std::string::npos ? 0 : line + 1));
    size_t width = 0;
    // Counts every byte except UTF-8 continuation bytes (10xxxxxx), which gives characters: "Größe
    // ✓" is 11 bytes but 7 characters. Padding by bytes would start this row's command too far
    // left.
    for (unsigned char c : before) width += (c & 0xC0) != 0x80;
    starts.push_back(width);
  }
  EXPECT_EQ(starts[0], starts[1]) << text;
  EXPECT_EQ(starts[0], starts[2]) << text;
  CuikitTable keys = cuikitTableOf(section.get(), CuikitTableKind::Accelerators);
  // The table's rows hold data only; the header seen in the CSV is not among them.
  EXPECT_EQ(keys.rows, std::vector<std::vector<std::string>>({{"Control+C", "MM_A", "Cut, copy"}}));
}

}  // namespace
