// The report page: what it shows of a model, that every text of the file lands escaped, that
// it needs nothing from outside, and how a browser loads the page of a large model.
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "inspect/Inspect.h"
#include "inspect/report/Page.h"
#include "menus/PopMenu.h"
#include "menus/Toolbar.h"
#include "section/MenuGroup.h"
#include "support/TestHost.h"

using namespace cuikit::test;

namespace {

// A 1×1 PNG, so that the embedded bytes can be recognised.
const std::string kPng(
    "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1f\x15\xc4\x89"
    "\0\0\0\rIDATx\x9c\x63\xf8\xcf\xc0\xf0\x1f\0\x05\0\x01\xff\x89\x99=\x1d\0\0\0\0IEND\xae"
    "B`\x82",
    70);

std::string base64(const std::string& bytes) {
  static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
    if (i + 1 < bytes.size()) v |= uint32_t(uint8_t(bytes[i + 1])) << 8;
    if (i + 2 < bytes.size()) v |= uint8_t(bytes[i + 2]);
    out += kDigits[(v >> 18) & 63];
    out += kDigits[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? kDigits[(v >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kDigits[v & 63] : '=';
  }
  return out;
}

size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

fs::path sample() { return fs::path(CUIKIT_DATA_DIR) / "sample.cui"; }

class ReportTest : public HostTest {
 protected:
  // The sample with each `from` replaced by its `to`, written as NAME.
  fs::path sampleWith(const std::string& name,
                      std::initializer_list<std::pair<std::string, std::string>> changes) {
    std::string cui = readFile(sample());
    for (const auto& [from, to] : changes) {
      size_t at = cui.find(from);
      EXPECT_NE(at, std::string::npos) << from;
      if (at != std::string::npos) cui.replace(at, from.size(), to);
    }
    return write(name, cui);
  }
  // Loading a single document saves it as a package beside it: the sample is read from a copy.
  std::string reportOfSample() { return reportOf(sampleWith("sample.cui", {})); }
  std::string reportOf(const fs::path& path) {
    SectionPtr s;
    EXPECT_TRUE(s->load(pd(path).constPtr())) << path;
    return cuikitReportSection(s.get(), nullptr);
  }
  nlohmann::json dumpOf(const fs::path& path) {
    SectionPtr s;
    EXPECT_TRUE(s->load(pd(path).constPtr())) << path;
    return nlohmann::json::parse(cuikitDumpSection(s.get(), true));
  }
};

// Every attribute that could load something names only a place in the page or embedded data.
void expectSelfContained(const std::string& page) {
  EXPECT_EQ(page.find("http://"), std::string::npos);
  EXPECT_EQ(page.find("https://"), std::string::npos);
  EXPECT_EQ(page.find("@import"), std::string::npos);
  for (const char* attribute : {" src=\"", " srcset=\"", " action=\"", " poster=\"", " data=\""})
    EXPECT_EQ(page.find(attribute), std::string::npos) << attribute;
  for (size_t at = page.find(" href=\""); at != std::string::npos;
       at = page.find(" href=\"", at + 1))
    EXPECT_EQ(page.compare(at + 7, 1, "#"), 0) << page.substr(at, 40);
  for (size_t at = page.find("url("); at != std::string::npos; at = page.find("url(", at + 1))
    EXPECT_EQ(page.compare(at + 4, 12, "\"data:image/"), 0) << page.substr(at, 40);
}

}  // namespace

TEST_F(ReportTest, ShowsEveryMenuToolbarTabAndPanelWithTheImagesEmbedded) {
  fs::path cui = file("sample.cui");
  fs::copy_file(sample(), cui);
  write("LINE16.PNG", kPng);  // the sample names line16.png: found ignoring case
  nlohmann::json dump = dumpOf(cui);
  std::string page = reportOf(cui);
  ASSERT_FALSE(page.empty());

  struct Family {
    const char* pointer;
    const char* nameKey;
  };
  for (Family family :
       {Family{"/popMenus", ""}, Family{"/toolbars", "/name/text"},
        Family{"/ribbon/panelSources", "/text"}, Family{"/ribbon/tabSources", "/text"},
        Family{"/quickAccessToolbars", "/name/text"}}) {
    const auto& elements = dump.at(nlohmann::json::json_pointer(family.pointer));
    ASSERT_FALSE(elements.empty()) << family.pointer;
    for (size_t i = 0; i < elements.size(); ++i) {
      std::string place = std::string(family.pointer) + "/" + std::to_string(i);
      EXPECT_NE(page.find("id=\"at" + place + "\""), std::string::npos) << place;
      if (*family.nameKey) {
        std::string name = elements[i].at(nlohmann::json::json_pointer(family.nameKey));
        EXPECT_NE(page.find(">" + name + "<"), std::string::npos) << place << " " << name;
      }
    }
  }
  // Menu labels show their access keys; the menu bar holds the pull-down menu only.
  EXPECT_NE(page.find("<span class=\"u\">C</span>ompany"), std::string::npos);
  EXPECT_NE(page.find("class=\"mbar\""), std::string::npos);
  EXPECT_EQ(count(page, "class=\"top\""), 1u);
  // Hovering a menu item names the macro and its command; the split button lists its items.
  EXPECT_NE(page.find("title=\"Line \xE2\x80\x94 ^C^C_line\nDraws straight line segments\""),
            std::string::npos);
  EXPECT_NE(page.find("<div class=\"mi\" id=\"at/ribbon/panelSources/0/items/0/items/1/items/0\""),
            std::string::npos);
  // The image that is there is embedded once, the one that is not gets a placeholder.
  EXPECT_EQ(count(page, "data:image/png;base64," + base64(kPng)), 1u);
  EXPECT_NE(page.find("title=\"image missing: line32.png\""), std::string::npos);
  // The contextual tab and its selector, the macro table with who uses each macro.
  EXPECT_NE(page.find("AcTableCellSelected"), std::string::npos);
  EXPECT_NE(page.find("class=\"on ctx\""), std::string::npos);
  EXPECT_NE(page.find("id=\"at/macroGroups/1/macros/0\""), std::string::npos);
  EXPECT_NE(page.find("<a href=\"#at/accelerators/0\">accelerator Control+S</a>"),
            std::string::npos);
  // Sections start collapsed.
  EXPECT_EQ(page.find("<details open"), std::string::npos);
  EXPECT_GE(count(page, "<details class=\"sec\""), 8u);
  expectSelfContained(page);
}

TEST_F(ReportTest, EveryTextOfTheFileLandsEscaped) {
  // Texts that would open markup, close an attribute or end the script element.
  std::string cui = readFile(sample());
  auto replace = [&](const std::string& from, const std::string& to) {
    size_t at = cui.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    cui.replace(at, from.size(), to);
  };
  replace(">&amp;Company<", ">&lt;/script&gt;&lt;script&gt;alert(1)&lt;/script&gt;<");
  replace(">^C^C_line<", ">\" onmouseover=\"alert(2)<");
  replace(">Company</Name>", ">&lt;img src=x onerror=alert(3)&gt;</Name>");
  replace("Rule=\"AcTableCellSelected\"", "Rule=\"' onclick='alert(4)\"");
  replace("<Tags>draw</Tags>", "<Tags>&lt;/td&gt;&lt;iframe src=&quot;//evil&quot;&gt;</Tags>");
  write("hostile.cui", cui);
  std::string page = reportOf(file("hostile.cui"));
  ASSERT_FALSE(page.empty());
  EXPECT_EQ(count(page, "<script"), 1u);
  EXPECT_EQ(count(page, "</script"), 1u);
  for (const char* raw : {"<img", "<iframe", "\" onmouseover", "' onclick", "</td><iframe"})
    EXPECT_EQ(page.find(raw), std::string::npos) << raw;
  EXPECT_NE(page.find("&lt;img src=x onerror=alert(3)&gt;"), std::string::npos);
  EXPECT_NE(page.find("&quot; onmouseover=&quot;alert(2)"), std::string::npos);
  EXPECT_NE(page.find("&#39; onclick=&#39;alert(4)"), std::string::npos);
  expectSelfContained(page);
}

// How a label is drawn where "&" marks an access key (menus, their items, workspaces), and what
// links and findings call it.
TEST(ReportLabel, MarksAreDrawnAndLeftOutOfThePlainText) {
  struct Case {
    const char* label;
    const char* drawn;
    const char* plain;
  };
  const Case cases[] = {
      {"&Line", "<span class=\"u\">L</span>ine", "Line"},
      {"Save && Close", "Save &amp; Close", "Save & Close"},
      {"Ends with &", "Ends with &amp;", "Ends with &"},
      {"&\xC3\x84nderung", "<span class=\"u\">\xC3\x84</span>nderung", "\xC3\x84nderung"},
      {"~&Save", "<span class=\"dis\"><span class=\"u\">S</span>ave</span>", "Save"},
      {"a~b", "a~b", "a~b"},  // the mark counts only at the start
      {"$(if,$(getvar,tilemode),~)&Model",
       "<span class=\"expr\" title=\"$(if,$(getvar,tilemode),~)\">$(\xE2\x80\xA6)</span>"
       "<span class=\"u\">M</span>odel",
       "$(if,$(getvar,tilemode),~)Model"},
      // An "&" inside an expression is the expression's, a quoted ")" does not close it.
      {"$(eval,\"&a)\")x",
       "<span class=\"expr\" title=\"$(eval,&quot;&amp;a)&quot;)\">"
       "$(\xE2\x80\xA6)</span>x",
       "$(eval,\"&a)\")x"},
      // One never closed runs to the end of the label.
      {"&Go $(getvar",
       "<span class=\"u\">G</span>o <span class=\"expr\" title=\"$(getvar\">"
       "$(\xE2\x80\xA6)</span>",
       "Go $(getvar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(cuikit::report::menuLabel(c.label).str(), c.drawn);
    EXPECT_EQ(cuikit::report::plainLabel(c.label), c.plain);
  }
}

TEST_F(ReportTest, AnItemWithoutALabelShowsItsMacrosNameAsItStands) {
  fs::path cui = sampleWith("nameless.cui",
                            {{"<NameRef UID=\"XLS_LINE\" xlate=\"true\">&amp;Line</NameRef>", ""},
                             {">Line</Name>", ">Line &amp; arc</Name>"}});
  std::string page = reportOf(cui);
  EXPECT_NE(page.find("<div class=\"mi\" id=\"at/popMenus/0/items/0\" title=\"Line &amp; arc "),
            std::string::npos);
  EXPECT_NE(page.find("segments\">Line &amp; arc</div>"), std::string::npos);
  // The macro table names the item by the same text.
  EXPECT_NE(page.find(">menu Company \xE2\x80\xBA Line &amp; arc</a>"), std::string::npos);
}

// The ribbon's texts have no access keys: a panel's "&" stands in its caption and in the links
// that name it.
TEST_F(ReportTest, ARibbonTextKeepsItsAmpersand) {
  std::string page =
      reportOf(sampleWith("panel.cui", {{"Text=\"Draw\"", "Text=\"Draw &amp; Edit\""}}));
  EXPECT_NE(page.find("<div class=\"ptitle\">Draw &amp; Edit</div>"), std::string::npos);
  EXPECT_NE(page.find(">panel Draw &amp; Edit \xE2\x80\xBA Line</a>"), std::string::npos);
}

TEST_F(ReportTest, CountsTakeTheRightNumber) {
  std::string page = reportOfSample();
  for (const char* fact :
       {"<span>2 toolbars</span>", "<span>1 ribbon tab</span>", "<span>1 ribbon panel</span>",
        "<span>0 workspaces</span>", "Ribbon (1 tab, 1 panel)"})
    EXPECT_NE(page.find(fact), std::string::npos) << fact;
}

// The selector rules every model carries, which show no tabs, are worth a note only beside a
// ribbon.
TEST_F(ReportTest, SelectorRulesWithoutTabsAreNotedBesideARibbonOnly) {
  std::string withRibbon = reportOfSample();
  EXPECT_NE(withRibbon.find(" further selector rules show no tabs."), std::string::npos);
  std::string cui = readFile(sample());
  size_t from = cui.find("<RibbonPanelSourceCollection>");
  size_t to = cui.find("<RibbonTabSelectors>");
  ASSERT_LT(from, to);
  cui.replace(from, to - from, "");
  std::string without = reportOf(write("noribbon.cui", cui));
  EXPECT_EQ(without.find("further selector rule"), std::string::npos);
  EXPECT_NE(without.find("Ribbon (0 tabs, 0 panels)"), std::string::npos);
  // The selector that names a tab still shows, with its tab missing.
  EXPECT_NE(without.find("RBN_TAB_COMPANY (missing)"), std::string::npos);
}

// A button table of blank entries only is counted, not drawn; one with a macro is drawn.
TEST_F(ReportTest, BlankTabletAndButtonTablesAreLeftOut) {
  std::string page = reportOfSample();
  EXPECT_EQ(page.find("<h3>Digitizer buttons</h3>"), std::string::npos);
  EXPECT_EQ(page.find("BG_PUCK"), std::string::npos);
  EXPECT_NE(page.find("Not shown, as they hold blank entries only: 1 digitizer button table."),
            std::string::npos);
  for (const char* shown : {"<h3>Tablet menus</h3>", "<h3>Mouse buttons</h3>", "TM_DRAW"})
    EXPECT_NE(page.find(shown), std::string::npos) << shown;
}

TEST_F(ReportTest, WorkspaceSettingsShowAsWordsAndItsNameItsAccessKey) {
  std::string cui = readFile(fs::path(CUIKIT_DATA_DIR) / "workspaces" / "header-workspaces.cui");
  // The workspace and its settings entry carry the same name.
  for (size_t at = cui.find(">Wiring<"); at != std::string::npos; at = cui.find(">Wiring<", at))
    cui.replace(at, 8, ">&amp;Wiring<");
  std::string page = reportOf(write("workspaces.cui", cui));
  EXPECT_NE(page.find("<summary><span class=\"u\">W</span>iring<span class=\"note\">"),
            std::string::npos);
  EXPECT_NE(page.find("starts on: model, menu bar: on, status bar: all on, scroll bars: off, "
                      "screen menus: ignore, navigation bar: ignore, layout/model tabs: on"),
            std::string::npos);
  // Left out of the file: the defaults, in words too.
  EXPECT_NE(page.find("starts on: layout, menu bar: on, status bar: application only, "
                      "scroll bars: ignore"),
            std::string::npos);
  EXPECT_NE(page.find("left, row 2, column 0"), std::string::npos);
}

TEST_F(ReportTest, FindingsLinkToTheElementTheyName) {
  std::string cui = readFile(sample());
  size_t at = cui.find("MenuMacroID=\"MM_SAVE\"");
  ASSERT_NE(at, std::string::npos);
  cui.replace(at, 21,
              "MenuMacroID=\"MM_GONE\"");  // the first accelerator runs a macro that is not there
  write("dangling.cui", cui);
  std::string page = reportOf(file("dangling.cui"));
  EXPECT_NE(page.find("Findings of the check (1)"), std::string::npos);
  EXPECT_NE(
      page.find("<li><a href=\"#at/accelerators/0\">accelerator Control+S</a>: no macro is named "
                "&quot;MM_GONE&quot;"),
      std::string::npos);
  EXPECT_NE(page.find("<tr id=\"at/accelerators/0\">"), std::string::npos);
  EXPECT_NE(page.find("MM_GONE <span class=\"note\">(missing)</span>"), std::string::npos);
}

// Check and the report answer a flyout's target alias alike, the "GROUP.ALIAS" form included.
TEST_F(ReportTest, CheckAndTheReportAgreeOnAFlyoutsTarget) {
  struct Case {
    const char16_t* alias;
    bool finding;       // check: no toolbar alias of that name
    const char* shown;  // the report: what the flyout's title says it opens
  };
  const Case cases[] = {
      {u"TB_SHAPES", false, "Shapes"},
      {u"company.TB_SHAPES", false, "Shapes"},  // this menu group, in another case
      {u"COMPANY.tb_shapes", false, "Shapes"},
      {u"company.TB_NONE", true, "company.TB_NONE (missing)"},
      {u"OTHER.TB_SHAPES", false, "OTHER.TB_SHAPES (another menu group)"},
  };
  fs::path cui = file("sample.cui");
  fs::copy_file(sample(), cui);
  for (const Case& c : cases) {
    SCOPED_TRACE(u8(c.alias));
    SectionPtr s;
    ASSERT_TRUE(s->load(pd(cui).constPtr()));
    auto* flyout = dynamic_cast<CKvToolbarFlyout*>(
        s->getMenuGroup()->getToolbarRoot()->getToolbarAt(0)->getItemAt(3));
    ASSERT_NE(flyout, nullptr);
    flyout->setTargetAlias(c.alias);
    std::vector<CuikitFinding> findings = cuikitCheckSection(s.get());
    EXPECT_EQ(findings.size(), c.finding ? 1u : 0u);
    if (c.finding) {
      EXPECT_EQ(findings[0].place, "/toolbars/0/items/3/targetAlias");
    }
    std::string page = cuikitReportSection(s.get(), nullptr);
    EXPECT_NE(page.find("title=\"flyout Shapes \xE2\x86\x92 " + std::string(c.shown) + "\""),
              std::string::npos);
    // A resolved flyout opens the toolbar it names on hover.
    bool opens = std::string(c.shown) == "Shapes";
    EXPECT_EQ(page.find("<span class=\"pop tbrow\">") != std::string::npos, opens);
    EXPECT_NE(page.find("Findings of the check (" + std::to_string(findings.size()) + ")"),
              std::string::npos);
  }
}

TEST_F(ReportTest, AnEmptyModelGivesAPageAndNoModelNone) {
  SectionPtr s;
  std::string page = cuikitReportSection(s.get(), nullptr);
  EXPECT_NE(page.find("No menus."), std::string::npos);
  EXPECT_NE(page.find("No findings"), std::string::npos);
  expectSelfContained(page);
  EXPECT_EQ(cuikitReportSection(nullptr, nullptr), "");
}

// The browser tests drive the Linux Chromium; Windows builds leave them out.
#ifndef _WIN32
namespace {

// A large model as a CUI document: thousands of macros, hundreds of menus with submenus,
// toolbars with flyouts, ribbon panels on tabs.
std::string largeModel(int macros, int menus, int toolbars, int panels, int tabs) {
  std::ostringstream x;
  x << "<?xml version=\"1.0\"?>\n<CustSection>\n<FileVersion MajorVersion=\"0\" MinorVersion=\"6\" "
       "IncrementalVersion=\"1\" UserVersion=\"1\" />\n<MenuGroup Name=\"LARGE\">\n";
  for (int g = 0; g < macros / 100; ++g) {
    x << "<MacroGroup Name=\"Group" << g << "\">\n";
    for (int i = g * 100; i < g * 100 + 100; ++i)
      x << "<MenuMacro UID=\"MM_" << i
        << "\"><Macro type=\"Any\"><Tags>generated</Tags><Name>Command " << i
        << "</Name><Command>^C^C_command" << i
        << " _option</Command><HelpString>Runs command number " << i
        << " with its usual options</HelpString><SmallImage Name=\"icon" << i
        << "_16.png\" /><LargeImage Name=\"icon" << i << "_32.png\" /></Macro></MenuMacro>\n";
    x << "</MacroGroup>\n";
  }
  x << "<MenuRoot>\n<AcceleratorRoot>\n";
  for (int i = 0; i < macros / 10; ++i)
    x << "<MenuAccelerator UID=\"ACC_" << i
      << "\"><Accelerator><KeyCombo accKeys=\"Control\" AccelChar=\"A\" "
      << "bUseVirtual=\"false\" /><MenuItem><MacroRef MenuMacroID=\"MM_" << i * 10
      << "\" /></MenuItem></Accelerator></MenuAccelerator>\n";
  x << "</AcceleratorRoot>\n<PopMenuRoot>\n";
  for (int m = 0; m < menus; ++m) {
    x << "<PopMenu UID=\"PM_" << m << "\"><Alias>POP" << (m % 2 ? 500 + m % 400 : 1 + m % 400)
      << "</Alias><Name>Menu " << m << "</Name>\n";
    for (int i = 0; i < 12; ++i)
      x << "<PopMenuItem IsSeparator=\"" << (i == 6 ? "true" : "false") << "\" UID=\"PMI_" << m
        << "_" << i << "\"><NameRef>Item " << i << "</NameRef><MenuItem><MacroRef MenuMacroID=\"MM_"
        << (m * 12 + i) % macros << "\" /></MenuItem></PopMenuItem>\n";
    if (m + 1 < menus) x << "<PopMenuRef pUID=\"PM_" << m + 1 << "\" UID=\"PMR_" << m << "\" />\n";
    x << "</PopMenu>\n";
  }
  x << "</PopMenuRoot>\n<ToolbarRoot>\n";
  for (int t = 0; t < toolbars; ++t) {
    x << "<Toolbar ToolbarOrient=\"top\" ToolbarVisible=\"show\" UID=\"TB_" << t << "\"><Alias>TB_"
      << t << "</Alias><Name>Toolbar " << t << "</Name>\n";
    for (int i = 0; i < 16; ++i)
      x << "<ToolbarButton IsSeparator=\"false\" UID=\"TBB_" << t << "_" << i << "\"><Name>Button "
        << i << "</Name><MenuItem><MacroRef MenuMacroID=\"MM_" << (t * 16 + i) % macros
        << "\" /></MenuItem></ToolbarButton>\n";
    x << "<ToolbarControl Control=\"LayerControl\" UID=\"TBC_" << t << "\" />\n";
    x << "<ToolbarFlyout UseOwnIcon=\"false\" pTargetAlias=\"TB_" << (t + 1) % toolbars
      << "\" UID=\"TBF_" << t << "\"><FlyoutName>Flyout</FlyoutName></ToolbarFlyout>\n</Toolbar>\n";
  }
  x << "</ToolbarRoot>\n<RibbonRoot>\n<RibbonPanelSourceCollection>\n";
  for (int p = 0; p < panels; ++p) {
    x << "<RibbonPanelSource UID=\"RP_" << p << "\" Text=\"Panel " << p << "\"><RibbonRow UID=\"RR_"
      << p << "\">\n";
    for (int i = 0; i < 8; ++i)
      x << "<RibbonCommandButton UID=\"RB_" << p << "_" << i << "\" Text=\"Button " << i
        << "\" ButtonStyle=\"" << (i < 2 ? "LargeWithText" : "SmallWithText")
        << "\" MenuMacroID=\"MM_" << (p * 8 + i) % macros << "\" />\n";
    x << "<RibbonSplitButton UID=\"RS_" << p << "\" Text=\"Split\" ButtonStyle=\"LargeWithText\">";
    for (int i = 0; i < 4; ++i)
      x << "<RibbonCommandButton UID=\"RSB_" << p << "_" << i << "\" Text=\"Entry " << i
        << "\" ButtonStyle=\"SmallWithText\" MenuMacroID=\"MM_" << (p + i) % macros << "\" />";
    x << "</RibbonSplitButton>\n</RibbonRow><RibbonPanelBreak UID=\"RPB_" << p
      << "\" /><RibbonRow UID=\"RR2_" << p << "\"><RibbonCommandButton UID=\"RBX_" << p
      << "\" Text=\"More\" ButtonStyle=\"SmallWithText\" "
      << "MenuMacroID=\"MM_" << p % macros << "\" /></RibbonRow></RibbonPanelSource>\n";
  }
  x << "</RibbonPanelSourceCollection>\n<RibbonTabSourceCollection>\n";
  for (int t = 0; t < tabs; ++t) {
    x << "<RibbonTabSource UID=\"RT_" << t << "\" Text=\"Tab " << t << "\">\n";
    for (int p = t * panels / tabs; p < (t + 1) * panels / tabs; ++p)
      x << "<RibbonPanelSourceReference UID=\"RPR_" << p << "\" PanelId=\"RP_" << p << "\" />\n";
    x << "</RibbonTabSource>\n";
  }
  x << "</RibbonTabSourceCollection>\n</RibbonRoot>\n</MenuRoot>\n</MenuGroup>\n</CustSection>\n";
  return x.str();
}

std::string chromiumOnPath() {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');)
    for (const char* name : {"chromium", "chromium-browser"}) {
      fs::path candidate = fs::path(folder) / name;
      if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
  return {};
}

struct BrowserRun {
  int status = -1;
  std::string out, err;
};

}  // namespace

class ReportBrowserTest : public ReportTest {
 protected:
  void SetUp() override {
    m_chromium = chromiumOnPath();
    if (m_chromium.empty()) GTEST_SKIP() << "chromium is not installed (Debian package chromium)";
  }
  // Headless, offline, with a fresh profile; the sandbox is left out only for root.
  BrowserRun browse(const std::string& action, const fs::path& page) {
    fs::path profile = file("profile-" + std::to_string(m_runs++));
    std::string command =
        "timeout 120 '" + m_chromium +
        "' --headless --disable-gpu --disable-quic --no-first-run "
        "--disable-background-networking --disable-component-update --disable-sync "
        "--enable-logging=stderr --v=0 --window-size=1280,1600 --user-data-dir='" +
        profile.string() + "'" + (::geteuid() == 0 ? " --no-sandbox" : "") + " " + action +
        " 'file://" + page.string() + "' >'" + file("browser.out").string() + "' 2>'" +
        file("browser.err").string() + "'";
    BrowserRun run;
    int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = readFile(file("browser.out"));
    run.err = readFile(file("browser.err"));
    return run;
  }
  // The page with a probe that records when its load event fires.
  fs::path probed(const std::string& page, const std::string& name) {
    std::string probe =
        "<script>addEventListener('load',function(){document.documentElement.setAttribute('data-"
        "load-ms',"
        "String(Math.round(performance.now())))})</script>";
    std::string copy = page;
    size_t end = copy.rfind("</body>");
    EXPECT_NE(end, std::string::npos);
    copy.insert(end, probe);
    return write(name, copy);
  }
  // Console output from the page: a script error, or a load the page's policy refused.
  static std::string consoleLines(const std::string& log) {
    std::string lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
      if (line.find(":CONSOLE") != std::string::npos) lines += line + "\n";
    return lines;
  }
  std::string m_chromium;
  int m_runs = 0;
};

TEST_F(ReportBrowserTest, TheLargePageReachesItsLoadEventWithNothingFetched) {
#if defined(__SANITIZE_ADDRESS__)
  // Under the sanitizers the same shapes at a fifth of the size keep the run within its time;
  // the figure of record comes from the ordinary build.
  constexpr int kScale = 1;
#else
  constexpr int kScale = 5;
#endif
  fs::path cui = write("large.cui",
                       largeModel(600 * kScale, 40 * kScale, 30 * kScale, 40 * kScale, 4 * kScale));
  SectionPtr s;
  ASSERT_TRUE(s->load(pd(cui).constPtr()));
  ASSERT_EQ(s->getMenuGroup()->getPopMenuRoot()->getPopMenuCount(), 40 * kScale);
  auto started = std::chrono::steady_clock::now();
  std::string page = cuikitReportSection(s.get(), nullptr);
  double buildMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  ASSERT_FALSE(page.empty());
  expectSelfContained(page);
  fs::path probe = probed(page, "large.html");

  BrowserRun run = browse("--dump-dom", probe);
  ASSERT_EQ(run.status, 0) << run.err;
  std::smatch match;
  ASSERT_TRUE(std::regex_search(run.out, match, std::regex("data-load-ms=\"([0-9]+)\"")))
      << "no load event";
  EXPECT_EQ(consoleLines(run.err), "");
  // A measurement, not an assertion: docs/performance.md records the figure.
  std::cout << "[ report ] large model: page " << page.size() / 1024 << " KiB, built in "
            << int(buildMs) << " ms, load event after " << match[1] << " ms in headless Chromium\n";
}

TEST_F(ReportBrowserTest, TheSamplePageDrawsSomething) {
  fs::path cui = file("sample.cui");
  fs::copy_file(sample(), cui);
  fs::path page = probed(reportOf(cui), "sample.html");
  // "#all" opens every section, the one thing the script does on load when asked.
  BrowserRun dom = browse("--dump-dom", fs::path(page.string() + "#all"));
  ASSERT_EQ(dom.status, 0) << dom.err;
  EXPECT_NE(dom.out.find("data-load-ms=\""), std::string::npos);
  EXPECT_NE(dom.out.find("<details class=\"sec\" id=\"menus\" open=\"\">"), std::string::npos);
  EXPECT_EQ(consoleLines(dom.err), "");
  fs::path shot = file("sample.png");
  BrowserRun picture =
      browse("--screenshot='" + shot.string() + "'", fs::path(page.string() + "#all"));
  ASSERT_EQ(picture.status, 0) << picture.err;
  // A blank page of this size compresses to a few kilobytes; the drawn one does not.
  std::string png = readFile(shot);
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  EXPECT_GT(png.size(), 40000u);
}

#endif
