// Packages written from models and read back: conversion of a CUI document, save after an
// edit, the empty package, entries the model does not hold, savePart, and the real packages.
#include <regex>

#include "cuix/PackageSupport.h"
#include "families/Families.h"
#include "host/Text.h"
#include "macros/Accelerator.h"

using namespace cuikit::test;
using Json = nlohmann::ordered_json;

namespace {

// A path in the data directory. Tests copy this document into their own directory before loading
// it, because loading a .cui writes a package beside it.
fs::path sample() { return fs::path(CUIKIT_DATA_DIR) / "sample.cui"; }

// Tells entries a save generates anew from entries it has to carry over. A name counts as
// generated if a part writer exists for it or if it is one of the three bookkeeping parts,
// compared without regard to case. The corpus test demands identical bytes for everything else, so
// a name wrongly accepted here would silently drop out of that check.
bool writtenByModel(const std::string& name) {
  PdString text = PdString::fromUtf8(name);
  if (cuikit::partWriterFor(text.view())) return true;
  for (const char16_t* part : {u"[Content_Types].xml", u"_rels/.rels", u"Menu_Package_Info.xml"})
    if (cuikit::equalsIgnoringCase(text.view(), part)) return true;
  return false;
}

// Skips groups without macros, so the result is the first macro of the first group that has one,
// or null if none does. The kept-entries tests use the result unchecked because their package
// holds one macro, MM_A; the corpus test asserts it first.
CKvMenuMacro* firstMacro(CKvCustSection* section) {
  CKvMacroGroupRoot* root = section->getMenuGroup()->getMacroGroupRoot();
  for (int32_t g = 0; g < root->getMacroGroupCount(); ++g)
    if (root->getMacroGroupAt(g)->getMacroCount() > 0)
      return root->getMacroGroupAt(g)->getMacroAt(0);
  return nullptr;
}

// Returns the quoted Target values in document order, duplicates included and entities left
// undecoded. The order matters: the empty-package test compares the whole list.
std::vector<std::string> relationshipTargets(const std::string& rels) {
  std::vector<std::string> targets;
  std::regex target("Target=\"([^\"]*)\"");
  for (std::sregex_iterator it(rels.begin(), rels.end(), target), end; it != end; ++it)
    targets.push_back((*it)[1]);
  return targets;
}

}  // namespace

struct ConversionCase {
  const char* name;
  // Chooses how `file` is read: true takes it as a path inside the corpus, false uses only its
  // last component, as the name for a copy of the sample.
  bool fromCorpus;
  const char* file;
  // The model's parts in archive order, without the three bookkeeping entries, which the test
  // appends itself.
  std::vector<std::string> parts;
};

class PackageConversion : public HostTest, public ::testing::WithParamInterface<ConversionCase> {};

// Loads a .cui, which converts it to a package on disk, then loads that package into a second
// section and compares the two models. Both sections must report themselves unmodified, so neither
// the conversion nor a plain load counts as an edit.
TEST_P(PackageConversion, CuiBecomesPackageWithItsFamiliesAndLoadsBackEqual) {
  const ConversionCase& c = GetParam();
  if (c.fromCorpus) CUIKIT_NEEDS_CORPUS();
  fs::path cui = c.fromCorpus ? corpus(c.file) : file(fs::path(c.file).filename().string());
  if (!c.fromCorpus) fs::copy_file(sample(), cui);
  SectionPtr first;
  ASSERT_TRUE(first->load(pd(cui).constPtr()));
  // After the load the section is bound to the package and no longer to the document: sample.cui
  // gives sample.CUIX in the same directory, with the extension in capitals. The comparison is by
  // exact string, so the case counts.
  fs::path package = cui.parent_path() / (cui.stem().string() + ".CUIX");
  EXPECT_EQ(u8(first->getFileName()), package.string());
  EXPECT_FALSE(first->isModified());
  std::vector<std::string> expected = c.parts;
  // Bookkeeping parts close the archive in this order. The vectors are compared whole, so an
  // extra, missing or moved entry fails the test.
  for (const char* bookkeeping : {"Menu_Package_Info.xml", "[Content_Types].xml", "_rels/.rels"})
    expected.push_back(bookkeeping);
  EXPECT_EQ(entryNames(package), expected);

  SectionPtr second;
  ASSERT_TRUE(second->load(pd(package).constPtr()));
  // Compared through comparableDump because writing raises the revision stamps of changed macros;
  // those stamps are blanked on both sides before the comparison.
  EXPECT_EQ(comparableDump(second.get()), comparableDump(first.get()));
  EXPECT_FALSE(second->isModified());
}

// A family the document lacks gets no part. The sample lists 12 parts, so its package must have 15
// entries; the corpus document lists 7 and must give 10, with no ribbon, accelerator or image menu
// part among them.
INSTANTIATE_TEST_SUITE_P(
    Documents, PackageConversion,
    ::testing::Values(
        ConversionCase{"sample",
                       false,
                       "sample.cui",
                       {"Header.cui", "MenuGroup.cui", "QuickAccessToolbarRoot.cui",
                        "RibbonRoot.cui", "ToolbarRoot.cui", "PopMenuRoot.cui",
                        "AcceleratorRoot.cui", "DoubleClickRoot.cui", "TabletMenuRoot.cui",
                        "DigitizerButtonRoot.cui", "ImageMenuRoot.cui", "MouseButtonRoot.cui"}},
        ConversionCase{"corpus",
                       true,
                       "cui/eleceng_symbols.cui",
                       {"Header.cui", "MenuGroup.cui", "ToolbarRoot.cui", "PopMenuRoot.cui",
                        "TabletMenuRoot.cui", "DigitizerButtonRoot.cui", "MouseButtonRoot.cui"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostTest, SaveAfterEditShowsTheEditAfterReload) {
  fs::path cui = file("sample.cui");
  fs::copy_file(sample(), cui);
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(cui).constPtr()));
  CKvMenuMacro* macro =
      section->getMenuGroup()->getMacroGroupRoot()->findMacroByUID(u"MM_CIRCLE", nullptr, nullptr);
  ASSERT_NE(macro, nullptr);
  // The edits touch three different parts: the command belongs to MenuGroup.cui, the new key to
  // AcceleratorRoot.cui and the major version to Header.cui. One save has to write them all.
  macro->setCommand(u"^C^C_circle _2P");
  CKvMenuAccelerator* key = section->getMenuGroup()->getAcceleratorRoot()->createAcceleratorAt(-1);
  key->setUID(u"ACC_NEW");
  key->setMenuMacroID(u"MM_CIRCLE");
  key->setKeyCombo(u"CONTROL", u"K", u"false");
  section->setFileMajorVersion(7);
  ASSERT_TRUE(section->isModified());
  ASSERT_TRUE(section->save());
  EXPECT_FALSE(section->isModified());

  SectionPtr reloaded;
  // The section's file name is the package made by the first load, so this reads what save() wrote
  // and not the untouched sample.cui.
  ASSERT_TRUE(reloaded->load(section->getFileName().constPtr()));
  CKvMenuMacro* read =
      reloaded->getMenuGroup()->getMacroGroupRoot()->findMacroByUID(u"MM_CIRCLE", nullptr, nullptr);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(u8(read->getCommand()), "^C^C_circle _2P");
  EXPECT_EQ(reloaded->getFileMajorVersion(), 7);
  EXPECT_EQ(comparableDump(reloaded.get()), comparableDump(section.get()));
}

TEST_F(HostTest, EmptyModelSavesTheHeaderAndTheBookkeepingParts) {
  SectionPtr section;
  fs::path target = file("Empty.cuix");
  // A new section has no file name yet, but it is also unmodified, and save() returns true for an
  // unmodified section before a target matters.
  EXPECT_TRUE(section->save()) << "not modified: nothing to do";
  EXPECT_FALSE(fs::exists(target));
  // saveAs refuses a .cui target and must not leave a file behind; the same section is then
  // accepted with a .cuix name.
  EXPECT_FALSE(section->saveAs(pd(file("Empty.cui")).constPtr()));
  EXPECT_FALSE(fs::exists(file("Empty.cui")));
  ASSERT_TRUE(section->saveAs(pd(target).constPtr()));

  auto entries = entryMap(target);
  // With no families to write, Header.cui is the only model part; even MenuGroup.cui is absent.
  EXPECT_EQ(entryNames(target), (std::vector<std::string>{"Header.cui", "Menu_Package_Info.xml",
                                                          "[Content_Types].xml", "_rels/.rels"}));
  const std::string& rels = entries["_rels/.rels"];
  // Targets are absolute, with a leading slash. The four entries give three relationships, since
  // the relationships part does not list itself.
  EXPECT_EQ(
      relationshipTargets(rels),
      (std::vector<std::string>{"/Header.cui", "/Menu_Package_Info.xml", "/[Content_Types].xml"}));
  std::regex id("Id=\"R[0-9a-f]{16}\"");
  // Counts the identifiers, R followed by 16 lowercase hex digits: one for each of the three
  // relationships. Their values change from save to save, so only the form is checked.
  EXPECT_EQ(
      std::distance(std::sregex_iterator(rels.begin(), rels.end(), id), std::sregex_iterator()), 3);
  EXPECT_NE(rels.find("http://schemas.openxmlformats.org/package/2006/relationships"),
            std::string::npos);
  EXPECT_NE(rels.find("Type=\"CUI\""), std::string::npos);

  const std::string& types = entries["[Content_Types].xml"];
  for (const char* row :
       {"Extension=\"cui\" ContentType=\"text/xml\"", "Extension=\"xml\" ContentType=\"text/xml\"",
        "Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\""})
    EXPECT_NE(types.find(row), std::string::npos) << row;
  // Image types are declared only when the package holds such an image; the kept-entries test sees
  // the png row appear for sub/deep.png.
  EXPECT_EQ(types.find("image/"), std::string::npos);

  const std::string& info = entries["Menu_Package_Info.xml"];
  // Group 1 is the time, with seven fractional digits of which the first is not 0, and an offset
  // in whole hours: .1234567+02:00 matches, .0123456+02:00 does not. A row with another form is
  // not collected, so the name list below comes out short and the test fails.
  std::regex row(
      "PartData_Modified=\"(\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.[1-9]\\d{6}[+-]\\d\\d:00)"
      "\" "
      "PartData_Name=\"([^\"]*)\"");
  std::vector<std::string> names;
  for (std::sregex_iterator it(info.begin(), info.end(), row), end; it != end; ++it)
    names.push_back((*it)[2]);
  // Neither the content types nor the relationships part gets a row here, though the content types
  // part does have a relationship.
  EXPECT_EQ(names, (std::vector<std::string>{"/Header.cui", "/Menu_Package_Info.xml"}));

  SectionPtr reloaded;
  EXPECT_TRUE(reloaded->load(pd(target).constPtr()));
}

// A package as another program writes it: parts this system does not model, LSP files, an
// image in a subfolder, CRLF line ends.
class KeptEntriesTest : public HostTest {
 protected:
  Entries original() const {
    const std::string macros =
        "<MacroGroup Name=\"G\"><MenuMacro UID=\"MM_A\"><Macro type=\"Custom\"><Name "
        "xlate=\"true\" UID=\"X\">A</Name>"
        "<Command>^C^Ca</Command></Macro></MenuMacro></MacroGroup>";
    // ToolPanelRoot.cui has a byte order mark, single quotes and mixed line ends, so parsing and
    // rewriting it would show in a byte comparison. The binary entries pass their length because a
    // zero byte would end a plain literal: in notes.bin 3 + 8 + 1 bytes are written out, and the
    // 13th is the literal's own terminating zero.
    return {{"Header.cui", partXml("CustSection",
                                   "<FileVersion MajorVersion=\"0\" MinorVersion=\"6\" "
                                   "IncrementalVersion=\"1\" UserVersion=\"1\"/>")},
            {"MenuGroup.cui",
             "<?xml version=\"1.0\"?>\r\n<MenuGroup Name=\"KEEP\">" + macros + "</MenuGroup>\r\n"},
            {"AcceleratorRoot.cui",
             partXml("AcceleratorRoot",
                     "<MenuAccelerator UID=\"K1\"><Accelerator><KeyCombo accKeys=\"CONTROL\" "
                     "AccelChar=\"Q\" bUseVirtual=\"false\"/><MenuItem><MacroRef "
                     "MenuMacroID=\"MM_A\"/></MenuItem></Accelerator></MenuAccelerator>")},
            {"ToolPanelRoot.cui",
             "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<ToolPanelRoot>\r\n  <x "
             "a='1'/>\n</ToolPanelRoot>\r\n"},
            {"LSPFiles.cui", partXml("LSPFile", "tools.lsp")},
            {"Extras/notes.bin", std::string("\x00\x01\x02 binary \xFF", 13)},
            {"sub/deep.png", std::string("\x89PNG fake image", 15)},
            {"Menu_Package_Info.xml", partXml("MenuPackageParts")},
            {"[Content_Types].xml", partXml("Types")},
            {"_rels/.rels", partXml("Relationships")}};
  }
  fs::path make() const {
    fs::path package = file("Kept.cuix");
    writeZip(package, original());
    return package;
  }
  // The names must exist in both `from` and `saved`, and their bytes must be equal. A failed
  // ASSERT leaves only this helper, so the calling test goes on with its later checks.
  static void expectKept(const std::map<std::string, std::string>& saved, const Entries& from,
                         const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      auto it =
          std::find_if(from.begin(), from.end(), [&](const auto& e) { return e.first == name; });
      ASSERT_NE(it, from.end());
      ASSERT_TRUE(saved.count(name)) << name;
      EXPECT_EQ(saved.at(name), it->second) << name;
    }
  }
};

TEST_F(KeptEntriesTest, EntriesTheModelDoesNotHoldSurviveLoadEditSave) {
  fs::path package = make();
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(package).constPtr()));
  ASSERT_EQ(section->getLSPFileCount(), 1);
  // The edit is needed to make save() write at all; it changes MenuGroup.cui only, which leaves
  // the LSP list as loaded and its part eligible to be kept byte for byte.
  firstMacro(section.get())->setCommand(u"^C^Cchanged");
  ASSERT_TRUE(section->save());

  auto saved = entryMap(package);
  expectKept(saved, original(),
             {"ToolPanelRoot.cui", "LSPFiles.cui", "Extras/notes.bin", "sub/deep.png"});
  EXPECT_NE(saved["MenuGroup.cui"].find("^C^Cchanged"), std::string::npos);
  // Kept parts have their relationships and package-information rows; images only rows.
  auto targets = relationshipTargets(saved["_rels/.rels"]);
  for (const char* part : {"/ToolPanelRoot.cui", "/LSPFiles.cui", "/Extras/notes.bin"})
    EXPECT_NE(std::find(targets.begin(), targets.end(), part), targets.end()) << part;
  EXPECT_EQ(std::find(targets.begin(), targets.end(), "/sub/deep.png"), targets.end());
  EXPECT_NE(saved["Menu_Package_Info.xml"].find("PartData_Name=\"/sub/deep.png\""),
            std::string::npos);
  EXPECT_NE(saved["[Content_Types].xml"].find("Extension=\"png\" ContentType=\"image/png\""),
            std::string::npos);

  // A copy carries them along.
  SectionPtr copy;
  copy->copyFrom(section.get());
  ASSERT_TRUE(copy->saveAs(pd(file("Copy.cuix")).constPtr()));
  expectKept(entryMap(file("Copy.cuix")), original(),
             {"ToolPanelRoot.cui", "LSPFiles.cui", "Extras/notes.bin"});
}

TEST_F(KeptEntriesTest, AnEditedLspListIsWrittenWithTheMenuGroup) {
  fs::path package = make();
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(package).constPtr()));
  section->addLSPFile(u"more.lsp");
  ASSERT_TRUE(section->save());
  auto saved = entryMap(package);
  // LSPFiles.cui is carried over only while the list is unchanged. After an edit the list goes
  // into MenuGroup.cui, and keeping the old part too would leave two differing lists in one
  // package.
  EXPECT_FALSE(saved.count("LSPFiles.cui")) << "stale once the list changed";
  SectionPtr back;
  ASSERT_TRUE(back->load(pd(package).constPtr()));
  ASSERT_EQ(back->getLSPFileCount(), 2);
  EXPECT_EQ(u8(back->getLSPFileAt(0)), "tools.lsp");
  EXPECT_EQ(u8(back->getLSPFileAt(1)), "more.lsp");
  EXPECT_EQ(firstMacro(back.get())->getCommand().view(), u"^C^Ca") << "the macros stay";
}

TEST_F(KeptEntriesTest, ChangedLspListAndEmptiedFamilyAreNotBroughtBack) {
  fs::path package = make();
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(package).constPtr()));
  section->removeLSPFile(u"tools.lsp");
  // K1 is the only accelerator, so this empties a family the model does hold. Its old part must
  // go, while ToolPanelRoot.cui, which the model does not hold, must stay: absence from the model
  // alone does not decide what is kept.
  section->getMenuGroup()->getAcceleratorRoot()->removeAcceleratorAt(0);
  ASSERT_EQ(section->getMenuGroup()->getAcceleratorRoot()->getAcceleratorCount(), 0);
  ASSERT_TRUE(section->save());
  auto saved = entryMap(package);
  EXPECT_FALSE(saved.count("LSPFiles.cui"));
  EXPECT_EQ(saved["MenuGroup.cui"].find("LSPFile"), std::string::npos);
  EXPECT_FALSE(saved.count("AcceleratorRoot.cui"));
  EXPECT_TRUE(saved.count("ToolPanelRoot.cui"));
}

TEST_F(KeptEntriesTest, SavePartRewritesOnePartAndKeepsEveryOtherEntry) {
  fs::path package = make();
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(package).constPtr()));
  EXPECT_TRUE(section->savePart(u"MenuGroup.cui")) << "not modified: true at once";
  const std::string before = readFile(package);
  EXPECT_TRUE(section->savePart(u"MenuGroup.cui"));
  EXPECT_EQ(readFile(package), before) << "not modified: nothing written";

  firstMacro(section.get())->setCommand(u"^C^Cpart");
  // From here the section is modified, so the name is really examined. Null, empty and a known
  // family without an entry in this archive all return false and leave the file as it was.
  EXPECT_FALSE(section->savePart(nullptr));
  EXPECT_FALSE(section->savePart(u""));
  EXPECT_FALSE(section->savePart(u"PopMenuRoot.cui")) << "not in the package";
  EXPECT_EQ(readFile(package), before);
  // The name is matched without regard to case, and the entry keeps its stored spelling,
  // MenuGroup.cui, as the loop below checks.
  ASSERT_TRUE(section->savePart(u"menugroup.CUI"));
  // savePart leaves the modified flag set, even though the only edit was in the part just written;
  // a full save() clears it.
  EXPECT_TRUE(section->isModified());

  Entries after = readZip(package);
  Entries expected = original();
  // Unlike save(), savePart leaves the bookkeeping parts alone too: count, order, names and all
  // bytes outside MenuGroup.cui equal the original.
  ASSERT_EQ(after.size(), expected.size());
  for (size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].first, expected[i].first);
    if (after[i].first == "MenuGroup.cui")
      EXPECT_NE(after[i].second.find("^C^Cpart"), std::string::npos);
    else
      EXPECT_EQ(after[i].second, expected[i].second) << after[i].first;
  }
  EXPECT_FALSE(fs::exists(package.string() + ".tmp"));
}

class CorpusPackage : public HostTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CorpusPackage, LoadsAndKeepsWhatTheModelDoesNotWrite) {
  CUIKIT_NEEDS_CORPUS();
  fs::path package = corpus(std::string("cuix/") + GetParam());
  // Read before the save, which overwrites this same path.
  const Entries original = readZip(package);
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(package).constPtr()));
  EXPECT_FALSE(section->getMenuGroupName().isEmpty());
  ASSERT_NE(firstMacro(section.get()), nullptr);
  firstMacro(section.get())->setCommand(u"^C^C_edited");
  ASSERT_TRUE(section->save());

  SectionPtr reloaded;
  ASSERT_TRUE(reloaded->load(pd(package).constPtr()));
  EXPECT_EQ(u8(firstMacro(reloaded.get())->getCommand()), "^C^C_edited");
  EXPECT_EQ(comparableDump(reloaded.get()), comparableDump(section.get()));
  auto saved = entryMap(package);
  int kept = 0;
  for (const auto& [name, bytes] : original) {
    if (writtenByModel(name)) continue;
    ASSERT_TRUE(saved.count(name)) << name;
    EXPECT_EQ(saved[name], bytes) << name;
    ++kept;
  }
  // Guards against an empty pass: if every entry counted as written by the model, the loop would
  // have compared nothing.
  EXPECT_GT(kept, 0);
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusPackage,
                         ::testing::Values("blockmenus.cuix", "eleceng_symbols.cuix",
                                           "TCLLC-Tools_7828479.cuix", "TCLLC-Tools_b9bed36.cuix"),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so
                           // blockmenus.cuix becomes blockmenus_cuix. The cast is needed because
                           // isalnum is undefined for negative char values.
                           std::string name = info.param;
                           for (char& c : name)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

TEST_F(HostTest, CorpusPackageGivesTheMacrosOfItsDocument) {
  CUIKIT_NEEDS_CORPUS();
  SectionPtr document, package;
  ASSERT_TRUE(document->load(pd(corpus("cui/eleceng_symbols.cui")).constPtr()));
  ASSERT_TRUE(package->load(pd(corpus("cuix/eleceng_symbols.cuix")).constPtr()));
  // Only the macro groups are compared, so differences elsewhere between the document and its
  // package do not matter here.
  EXPECT_EQ(comparableDump(package.get())["macroGroups"],
            comparableDump(document.get())["macroGroups"]);
}
