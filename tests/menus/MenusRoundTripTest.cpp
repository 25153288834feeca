// Pop menus and toolbars through a CUI document, a package and back, and from real files.
#include <nlohmann/json.hpp>

#include "inspect/Inspect.h"
#include "menus/PopMenu.h"
#include "menus/Toolbar.h"
#include "section/MenuGroup.h"
#include "support/TestHost.h"

using namespace cuikit::test;
using Json = nlohmann::ordered_json;

namespace {

Json dumpOf(CKvCustSection* section) { return Json::parse(cuikitDumpSection(section, true)); }

Json findByUid(const Json& list, const std::string& uid) {
  for (const Json& e : list)
    if (e["uid"] == uid) return e;
  return Json();
}

TEST_F(HostTest, MenusSurviveAPackageExceptWhatIsNotWritten) {
  SectionPtr document;
  ASSERT_TRUE(document->load(pd(data("menus/menus.cui")).constPtr()));
  Json expected = dumpOf(document.get());
  ASSERT_EQ(expected["popMenus"].size(), 7u);
  ASSERT_EQ(expected["toolbars"].size(), 2u);

  // The forms the file carries come back: workspace behaviors (a word read as 12 too), merge
  // indexes, rows and a flyout's description. Only the macro project's menu is never stored.
  Json& menus = expected["popMenus"];
  EXPECT_EQ(findByUid(menus, "ID_MnFile")["workspaceBehavior"], 1);
  EXPECT_EQ(findByUid(menus, "ID_MnOlder")["workspaceBehavior"], 12);
  EXPECT_EQ(findByUid(menus, "ID_MnFile")["items"][0]["mergeIndex"], 4);
  menus.erase(std::remove_if(menus.begin(), menus.end(),
                             [](const Json& m) { return m["uid"] == "ID_VBA_UID_PM_1"; }),
              menus.end());
  Json& toolbars = expected["toolbars"];
  EXPECT_EQ(toolbars[0]["rows"], 3);
  Json& flyout = toolbars[0]["items"][3];
  ASSERT_EQ(flyout["itemType"], 3);
  EXPECT_EQ(flyout["description"]["text"], "Opens the modify tools");
  EXPECT_EQ(flyout["description"]["uid"], "XLS_FLY_D");

  // A flyout image found beside the target goes into the package.
  write("out/modify16.png", "\x89PNG small");
  fs::path package = file("out/menus.cuix");
  ASSERT_TRUE(document->saveAs(pd(package).constPtr()));
  SectionPtr loaded;
  ASSERT_TRUE(loaded->load(pd(package).constPtr()));
  expected["imageFiles"] = Json::array({"modify16.png"});
  EXPECT_EQ(dumpOf(loaded.get()), expected);
  std::vector<std::string> images;
  for (int32_t i = 0; i < loaded->getImageFileCount(); ++i)
    images.push_back(u8(loaded->getImageFileAt(i)));
  EXPECT_EQ(images, std::vector<std::string>{"modify16.png"});
}

TEST_F(HostTest, BothFormsOfTheRealCustomizationGiveTheSameMenus) {
  CUIKIT_NEEDS_CORPUS();
  // The package first: loading the document writes a package of the same stem beside it.
  SectionPtr package;
  ASSERT_TRUE(package->load(pd(corpus("cuix/eleceng_symbols.cuix")).constPtr()));
  SectionPtr document;
  ASSERT_TRUE(document->load(pd(corpus("cui/eleceng_symbols.cui")).constPtr()));
  Json a = dumpOf(package.get()), b = dumpOf(document.get());
  EXPECT_EQ(a["popMenus"].size(), 20u);
  EXPECT_EQ(a["toolbars"].size(), 19u);
  for (const char* key : {"macroGroups", "popMenus", "toolbars"}) EXPECT_EQ(a[key], b[key]) << key;

  // Submenus point at menus of the same root; the first menu is the pull-down POP1.
  CKvPopMenuRoot* menus = document->getMenuGroup()->getPopMenuRoot();
  CKvPopMenu* top = menus->getPopMenuAt(0);
  EXPECT_EQ(u8(top->getPullDownAlias()), "POP1");
  int32_t refs = 0;
  for (int32_t i = 0; i < top->getItemCount(); ++i)
    if (auto* ref = dynamic_cast<CKvPopMenuRef*>(top->getItemAt(i))) {
      ++refs;
      EXPECT_NE(menus->findPopMenuByUID(ref->getPopMenuUID().constPtr()), nullptr);
    }
  EXPECT_EQ(refs, 19);
  CKvToolbar* toolbar = document->getMenuGroup()->getToolbarRoot()->getToolbarAt(0);
  EXPECT_EQ(toolbar->isVisible(), 1);
  EXPECT_EQ(toolbar->getXVal(), 200);
}

TEST_F(HostTest, OtherRealPackagesLoadTheirMenusAndToolbars) {
  CUIKIT_NEEDS_CORPUS();
  struct {
    const char* file;
    int32_t popMenus, toolbars;
  } const cases[] = {
      {"cuix/blockmenus.cuix", 13, 0},
      {"cuix/TCLLC-Tools_7828479.cuix", 0, 0},
      {"cuix/TCLLC-Tools_b9bed36.cuix", 0, 0},
  };
  for (const auto& c : cases) {
    SectionPtr section;
    ASSERT_TRUE(section->load(pd(corpus(c.file)).constPtr())) << c.file;
    CKvMenuGroup* group = section->getMenuGroup();
    EXPECT_EQ(group->getPopMenuRoot()->getPopMenuCount(), c.popMenus) << c.file;
    EXPECT_EQ(group->getToolbarRoot()->getToolbarCount(), c.toolbars) << c.file;
    Json summary = Json::parse(cuikitSummarizeSection(section.get()));
    EXPECT_EQ(summary["popMenus"], c.popMenus) << c.file;
    EXPECT_EQ(summary["toolbars"], c.toolbars) << c.file;
  }
}

}  // namespace
