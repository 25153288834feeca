// A realistic legacy menu, written in a single-byte and in a multibyte code page.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>

#include "host/CodePage.h"
#include "inspect/Inspect.h"
#include "macros/Accelerator.h"
#include "macros/MenuMacro.h"
#include "menus/ImageMenu.h"
#include "menus/PopMenu.h"
#include "menus/Toolbar.h"
#include "section/MenuGroup.h"
#include "support/TestHost.h"

using namespace cuikit::test;

namespace {

// Turns the UTF-8 literals of this file into the bytes a legacy menu would hold. A character the
// code page lacks records a test failure and gives an empty string, so the test runs on instead of
// reading an empty optional.
std::string encode(const std::string& utf8, const char* codePage) {
  cuikit::CodePage page(codePage);
  std::optional<std::string> bytes = page.encode(PdString::fromUtf8(utf8).view());
  EXPECT_TRUE(bytes) << codePage;
  return bytes.value_or(std::string());
}

// Labels of one language; the menu has a POP section per group of labels, with nested
// submenus, toolbars with buttons, flyouts and controls, accelerators, help strings and an
// image menu.
struct Language {
  // Becomes part of the test's name, where GoogleTest takes only letters, digits and underscores,
  // so "windows-1252" could not serve itself.
  const char* testName;
  const char* codePage;
  std::vector<std::string> words;
};

// Builds the text in UTF-8; the caller encodes it as a whole. The word indexes used here are the
// ones the test expects back, so change both together.
std::string realisticMenu(const Language& language, int menus) {
  const auto& w = language.words;
  std::string text = "//\r\n//  Company menu\r\n//\r\n***MENUGROUP=Firma\r\n";
  // Runs on through the POP sections without a reset: each takes 8 + 5 = 13 numbers, so the first
  // has ID_0 to ID_12 and the second starts at ID_13.
  int id = 0;
  // Wraps round the list: with eight words, word(9) is w[1].
  auto word = [&](int i) { return w[size_t(i) % w.size()]; };
  for (int m = 1; m <= menus; ++m) {
    text += "\r\n***POP" + std::to_string(m) + "\r\n**MENU" + std::to_string(m) + "\r\n";
    text += "ID_M" + std::to_string(m) + "  [&" + word(m) + "]\r\n";
    for (int i = 0; i < 8; ++i, ++id)
      text += "ID_" + std::to_string(id) + " [" + word(id) + " " + std::to_string(i) + "]^C^C_cmd" +
              std::to_string(id) + "\r\n";
    text += "  [--]\r\n";
    text += "ID_S" + std::to_string(m) + " [->" + word(m + 1) + "]\r\n";
    // The "->" label above opens a submenu and "<-" on the fifth item closes it. Without that mark
    // the ID_T item would land in the submenu and the item count checked below would change.
    for (int i = 0; i < 5; ++i, ++id)
      text += "ID_" + std::to_string(id) + "   [" + std::string(i == 4 ? "<-" : "") + word(id) +
              "]^C^C_sub" + std::to_string(id) + "\r\n";
    text += "ID_T" + std::to_string(m) + " [" + word(m + 2) + " $(if,1,x)]^C^C_tail\r\n";
  }
  text += "\r\n***TOOLBARS\r\n";
  for (int t = 0; t < 4; ++t) {
    text += "**TB_" + std::to_string(t) + "\r\n";
    text += "ID_TB" + std::to_string(t) + " [_Toolbar(\"" + word(t) + "\", _Top, _Show, " +
            std::to_string(10 * t) + ", 20, 1)]\r\n";
    // Buttons reuse ID_0 to ID_8, which the first POP section also defines.
    for (int b = 0; b < 6; ++b)
      text += "ID_" + std::to_string(b + t) + " [_Button(\"" + word(b) +
              "\", \"b16.bmp\", \"b32.bmp\")]^C^C_cmd" + std::to_string(b + t) + "\r\n";
    text += "ID_FLY" + std::to_string(t) + " [_Flyout(\"" + word(t + 1) +
            "\", \"f16.bmp\", \"f32.bmp\", _OtherIcon, FIRMA.TB_0)]\r\n";
    text += "[_Control(_Layer)]\r\n[--]\r\n";
  }
  text +=
      "\r\n***ACCELERATORS\r\nID_0 [CONTROL+\"Q\"]\r\nID_1 [\"F5\"]\r\n[SHIFT+ALT+\"X\"]^C^C_x\r\n";
  text += "\r\n***HELPSTRINGS\r\n";
  // The dash between the words is not ASCII either, so every code page in the list must be able to
  // encode it.
  for (int i = 0; i < 20; ++i)
    text += "ID_" + std::to_string(i) + " [" + word(i) + " – " + word(i + 3) + "]\r\n";
  text += "\r\n***IMAGE\r\n**image_" + word(0) + "\r\n[" + word(1) + "]\r\n";
  text += "[blocks(b1," + word(2) + ")]^C^C_insert;b1\r\n[blank]^C^C\r\n";
  return text;
}

const Language kLanguages[] = {
    {"Windows1252",
     "windows-1252",
     {"Ändern", "Löschen", "Öffnen", "Zeichnen", "Schließen", "Größe", "Café", "Façade"}},
    {"Gbk", "gbk", {"绘图", "修改", "打开", "保存", "标注", "图层", "插入", "视图"}},
    // The same code page by its Windows number.
    {"Number936", "936", {"绘图", "修改", "打开", "保存", "标注", "图层", "插入", "视图"}},
};

class MnuCodePage : public HostTest, public ::testing::WithParamInterface<Language> {
 protected:
  // Runs even when an ASSERT ends the test body early, so the code page does not stay set for
  // later tests.
  ~MnuCodePage() override { pdHostSetAnsiCodePage(nullptr); }
};

TEST_P(MnuCodePage, RealisticMenuConverts) {
  const Language& language = GetParam();
  constexpr int kMenus = 12;
  std::string utf8 = realisticMenu(language, kMenus);
  fs::path path = write("firma.mnu", encode(utf8, language.codePage));
  // Must come before the load: the file has no byte-order mark, so its bytes do not tell how to
  // decode them.
  pdHostSetAnsiCodePage(language.codePage);
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(path).constPtr()));
  // Every line is understood and every byte valid: the load has nothing to say but what the
  // save it makes could not find, the button and flyout images.
  std::set<std::string> missing;
  for (const CuikitFinding& f : cuikitSectionFindings(section.get())) {
    if (f.kind == "image-missing" && f.file == file("firma.CUIX").string())
      missing.insert(f.message);
    else
      ADD_FAILURE() << cuikitFormatFinding(f);
  }
  // The set folds repeated messages together, leaving one for each of b16.bmp, b32.bmp, f16.bmp
  // and f32.bmp.
  EXPECT_EQ(missing.size(), 4u);
  nlohmann::json info = nlohmann::json::parse(cuikitSummarizeSection(section.get()));
  // The menu text spells it "Firma"; the summary gives it in capitals.
  EXPECT_EQ(info["menuGroup"], "FIRMA");
  EXPECT_EQ(info["popMenus"], 2 * kMenus);  // each POP section has one submenu
  EXPECT_EQ(info["toolbars"], 4);
  EXPECT_EQ(info["accelerators"], 3);
  EXPECT_EQ(info["imageMenus"], 1);

  CKvMenuGroup* group = section->getMenuGroup();
  CKvPopMenu* first = group->getPopMenuRoot()->getPopMenuAt(0);
  EXPECT_EQ(first->getName(), pd("&" + language.words[1]));
  EXPECT_EQ(first->getItemCount(), 8 + 1 + 1 + 1);  // items, separator, submenu, diesel item
  auto* item = dynamic_cast<CKvPopMenuItem*>(first->getItemAt(0));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->getName(), pd(language.words[0] + " 0"));
  // The help text comes from the HELPSTRINGS section, joined by ID: for ID_3 that is word(3) and
  // word(6), "Zeichnen – Café" in the first language.
  CKvMenuMacro* macro = group->getMacroGroupRoot()->findMacroByUID(u"ID_3", nullptr, nullptr);
  ASSERT_NE(macro, nullptr);
  EXPECT_EQ(macro->getHelpString(), pd(language.words[3] + " – " + language.words[6]));
  EXPECT_EQ(group->getToolbarRoot()->getToolbarAt(1)->getName(), pd(language.words[1]));
  CKvImageMenu* image = group->getImageMenuRoot()->getImageMenuAt(0);
  EXPECT_EQ(image->getDialogTitle(), pd(language.words[1]));
  // The label is the text after the comma in "blocks(b1,...)".
  EXPECT_EQ(image->getItemAt(0)->getDisplayName(), pd(language.words[2]));

  // The package beside the menu gives the same menus, decoded the same way.
  SectionPtr package;
  // The load above wrote this package, so this has to follow it.
  ASSERT_TRUE(package->load(pd(file("firma.CUIX")).constPtr()));
  nlohmann::json a = nlohmann::json::parse(cuikitDumpSection(section.get(), true));
  nlohmann::json b = nlohmann::json::parse(cuikitDumpSection(package.get(), true));
  for (const char* key : {"popMenus", "toolbars", "accelerators", "imageMenus"})
    EXPECT_EQ(a[key], b[key]) << key;
}

INSTANTIATE_TEST_SUITE_P(CodePages, MnuCodePage, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.testName); });

// A byte-order mark means UTF-8 whatever the code page.
TEST_F(HostTest, Utf8ByteOrderMarkWins) {
  // Chosen to clash with the file: the two UTF-8 bytes of "Ö", C3 96, are also a valid GBK pair,
  // so ignoring the mark would give a different title.
  pdHostSetAnsiCodePage("gbk");
  fs::path path = write("bom.mnu", "\xEF\xBB\xBF***POP1\r\n[Öffnen]\r\n");
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(path).constPtr()));
  pdHostSetAnsiCodePage(nullptr);
  EXPECT_EQ(section->getMenuGroup()->getPopMenuRoot()->getPopMenuAt(0)->getName(),
            pd(std::string("Öffnen")));
}

}  // namespace
