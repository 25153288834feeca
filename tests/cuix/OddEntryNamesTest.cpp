// Entry names written unusually: those that stay inside the folder are read under their plain
// name, those that would leave it are refused, and those the folder cannot hold are kept from
// their bytes through a load and a save.
#include "cuix/PackageSupport.h"

using namespace cuikit::test;

namespace {

const std::string kHeader = partXml("CustSection");
const std::string kMacros =
    partXml("MenuGroup",
            "<MacroGroup Name=\"G\"><MenuMacro UID=\"MM_A\"><Macro type=\"Custom\"><Name>A</Name>"
            "<Command>^C^Ca</Command></Macro></MenuMacro></MacroGroup>");

int macroCount(CKvCustSection* s) {
  CKvMacroGroupRoot* root = s->getMenuGroup()->getMacroGroupRoot();
  return root->getMacroGroupCount() ? root->getMacroGroupAt(0)->getMacroCount() : 0;
}

std::vector<std::string> kindsOf(CKvCustSection* s) {
  std::vector<std::string> kinds;
  for (const CuikitFinding& f : cuikitSectionFindings(s)) kinds.push_back(f.kind);
  return kinds;
}

}  // namespace

// Each name as stored beside a sound header: the macro part under it is read, or its bytes
// are saved back under the plain name, or it is refused; a folder entry holds nothing.
TEST_F(HostTest, OddEntryNamesAreReadUnderTheirPlainName) {
  enum Outcome { ReadAsPart, SavedAs, Refused, Folder };
  struct Case {
    std::string stored;
    Outcome outcome;
    std::string saved = {};  // the name a save writes it under
  };
  const Case cases[] = {
      {"./MenuGroup.cui", ReadAsPart},
      {".//./MenuGroup.cui", ReadAsPart},
      {"x/../MenuGroup.cui", ReadAsPart},
      {"a//b.txt", SavedAs, "a/b.txt"},
      {"a/./b.txt", SavedAs, "a/b.txt"},
      {"./a/b/./c.txt", SavedAs, "a/b/c.txt"},
      {"a/b/", Folder},
      {"a/./b//", Folder},
      {"..", Refused},
      {"../a.txt", Refused},
      {".", Refused},
      {".//", Refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    fs::path package = file("Odd.cuix");
    writeZip(package,
             {{"Header.cui", kHeader}, {c.stored, c.outcome == ReadAsPart ? kMacros : "payload"}});
    SectionPtr section;
    ASSERT_TRUE(section->load(pd(package).constPtr()));
    EXPECT_EQ(macroCount(section.get()), c.outcome == ReadAsPart ? 1 : 0);
    EXPECT_EQ(kindsOf(section.get()), c.outcome == Refused
                                          ? std::vector<std::string>{"entry-refused"}
                                          : std::vector<std::string>{});
    const fs::path copy = file("Saved.cuix");
    ASSERT_TRUE(section->saveAs(pd(copy).constPtr()));
    std::map<std::string, std::string> saved = entryMap(copy);
    EXPECT_EQ(saved["MenuGroup.cui"].find("MM_A") != std::string::npos, c.outcome == ReadAsPart);
    if (c.outcome == SavedAs) {
      EXPECT_EQ(saved[c.saved], "payload");
    }
    for (const auto& [name, bytes] : saved)
      EXPECT_TRUE(bytes != "payload" || c.outcome == SavedAs) << name;
  }
}

// A name part longer than the file system allows, and names that are both a file and a
// folder in either order: each is kept, said so, and saved back as it was, the rest read.
TEST_F(HostTest, EntriesTheFolderCannotHoldAreKeptThroughASave) {
  // Only images are written into the temporary folder; the other entries never meet it and
  // are kept without a word, an image the folder cannot hold with a warning.
  const std::string longName = "d/" + std::string(300, 'n') + ".txt";
  const std::string longImage = std::string(300, 'i') + ".png";
  const Entries odd = {{"a", "file a"},         {"a/b", "file a/b"}, {"c/d", "file c/d"},
                       {"c", "file c"},         {longName, "long"},  {"MenuGroup.cui/x", "under"},
                       {longImage, "not a png"}};
  Entries original = {{"Header.cui", kHeader}, {"MenuGroup.cui", kMacros}};
  original.insert(original.end(), odd.begin(), odd.end());
  fs::path package = file("Unholdable.cuix");
  writeZip(package, original);

  SectionPtr section;
  ASSERT_TRUE(section->load(pd(package).constPtr()));
  EXPECT_EQ(macroCount(section.get()), 1);
  std::map<std::string, std::string> kept;  // entry to kind of finding
  for (const CuikitFinding& f : cuikitSectionFindings(section.get())) {
    EXPECT_EQ(f.severity, CuikitSeverity::Warning) << f.kind;
    EXPECT_NE(f.message.find("kept byte for byte"), std::string::npos) << f.message;
    kept[f.entry] = f.kind;
  }
  const std::map<std::string, std::string> expected = {{longImage, "entry-kept"}};
  EXPECT_EQ(kept, expected);

  const fs::path copy = file("Saved.cuix");
  ASSERT_TRUE(section->saveAs(pd(copy).constPtr()));
  std::map<std::string, std::string> saved = entryMap(copy);
  for (const auto& [name, bytes] : odd) EXPECT_EQ(saved[name], bytes) << name;
  SectionPtr reloaded;
  ASSERT_TRUE(reloaded->load(pd(copy).constPtr()));
  EXPECT_EQ(macroCount(reloaded.get()), 1);
}
