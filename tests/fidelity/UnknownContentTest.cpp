// Attributes and child elements the readers do not know, inside elements they do know, stay
// with their element: through a save and a load, copyFrom, and a dump built back.
#include <pugixml.hpp>

#include "cuix/PackageSupport.h"

using namespace cuikit;
using namespace cuikit::test;
using Json = nlohmann::ordered_json;

namespace {

// Unknown content on a macro, a toolbar button, a ribbon panel, the ribbon root, a workspace,
// the menu group and the document's root.
const char kDocument[] = R"(<?xml version="1.0"?>
<CustSection lang="de-DE">
  <FileVersion MajorVersion="0" MinorVersion="1" IncrementalVersion="0" UserVersion="0"/>
  <Header>
    <WorkspaceRoot>
      <WorkspaceConfigRoot>
        <WorkspaceConfig UID="WSC1"><Name>Main</Name></WorkspaceConfig>
      </WorkspaceConfigRoot>
      <Workspace UID="WS1" Theme="dark"><Name>Main</Name><Layout Mode="x"/></Workspace>
    </WorkspaceRoot>
  </Header>
  <MenuGroup Name="G" Origin="script">
    <MacroGroup Name="ACAD">
      <MenuMacro UID="M1" Origin="gen"><Macro type="Any"><Name>Line</Name><Command>^C^C_line</Command></Macro><Filter Kind="a">one &amp; two</Filter></MenuMacro>
    </MacroGroup>
    <MenuRoot>
      <ToolbarRoot>
        <Toolbar UID="T1" ToolbarOrient="top" ToolbarVisible="show" xval="0" yval="0" rows="1"><Name>TB</Name>
          <ToolbarButton IsSeparator="false" UID="B1" Accent="red"><Name>Btn</Name><MenuItem><MacroRef MenuMacroID="M1"/></MenuItem><QuadButton Size="2"/></ToolbarButton>
        </Toolbar>
      </ToolbarRoot>
      <RibbonRoot>
        <RibbonPanelSourceCollection>
          <RibbonPanelSource UID="P1" Text="Panel" Style="flat"><Name>P</Name><RibbonRow UID="R1"/><Filter Kind="b"/></RibbonPanelSource>
        </RibbonPanelSourceCollection>
        <PanelSetRoot UID="PS0"><PanelSet UID="PS1"/></PanelSetRoot>
      </RibbonRoot>
    </MenuRoot>
  </MenuGroup>
</CustSection>
)";

// Where each element's "extra" stands in the dump, and what it holds.
struct Expected {
  const char* pointer;
  const char* extra;
};
const Expected kExpected[] = {
    {"/extra", R"({"attributes":[["lang","de-DE"]],"elements":[]})"},
    {"/menuGroup/extra", R"({"attributes":[["Origin","script"]],"elements":[]})"},
    {"/macroGroups/0/macros/0/extra",
     R"({"attributes":[["Origin","gen"]],"elements":["<Filter Kind=\"a\">one &amp; two</Filter>"]})"},
    {"/toolbars/0/items/0/extra",
     R"({"attributes":[["Accent","red"]],"elements":["<QuadButton Size=\"2\"/>"]})"},
    {"/ribbon/panelSources/0/extra",
     R"({"attributes":[["Style","flat"]],"elements":["<Filter Kind=\"b\"/>"]})"},
    {"/ribbon/extra",
     R"({"attributes":[],"elements":["<PanelSetRoot UID=\"PS0\"><PanelSet UID=\"PS1\"/></PanelSetRoot>"]})"},
    {"/workspaces/list/0/extra",
     R"({"attributes":[["Theme","dark"]],"elements":["<Layout Mode=\"x\"/>"]})"},
};

void expectExtras(CKvCustSection* section) {
  Json dump = Json::parse(cuikitDumpSection(section, true));
  for (const Expected& e : kExpected) {
    Json::json_pointer at(e.pointer);
    ASSERT_TRUE(dump.contains(at)) << e.pointer;
    EXPECT_EQ(dump[at], Json::parse(e.extra)) << e.pointer;
  }
}

class UnknownContent : public HostTest {
 protected:
  fs::path saved(CKvCustSection* section, const std::string& name) {
    fs::path path = file(name);
    EXPECT_TRUE(section->saveAs(pd(path).constPtr()));
    return path;
  }
  pugi::xml_document part(const fs::path& package, const std::string& entry) {
    pugi::xml_document doc;
    std::string bytes = entryMap(package)[entry];
    EXPECT_TRUE(doc.load_buffer(bytes.data(), bytes.size())) << entry;
    return doc;
  }
};

TEST_F(UnknownContent, SurvivesSaveAndLoadAfterTheKnownContent) {
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(write("doc.cui", kDocument)).constPtr()));
  expectExtras(section.get());
  fs::path package = saved(section.get(), "out.cuix");

  // Written after what the writer writes, in the file's order.
  pugi::xml_node button =
      part(package, "ToolbarRoot.cui").child("ToolbarRoot").child("Toolbar").child("ToolbarButton");
  EXPECT_STREQ(button.last_attribute().name(), "Accent");
  EXPECT_STREQ(button.last_child().name(), "QuadButton");
  pugi::xml_node ribbon = part(package, "RibbonRoot.cui").child("RibbonRoot");
  EXPECT_STREQ(ribbon.last_child().name(), "PanelSetRoot");
  EXPECT_STREQ(ribbon.last_child().child("PanelSet").attribute("UID").value(), "PS1");
  EXPECT_STREQ(part(package, "Header.cui").child("CustSection").attribute("lang").value(), "de-DE");

  SectionPtr again;
  ASSERT_TRUE(again->load(pd(package).constPtr()));
  expectExtras(again.get());
  // A second round writes each kept element once.
  fs::path second = saved(again.get(), "second.cuix");
  EXPECT_EQ(entryMap(second)["ToolbarRoot.cui"], entryMap(package)["ToolbarRoot.cui"]);
  EXPECT_EQ(entryMap(second)["RibbonRoot.cui"], entryMap(package)["RibbonRoot.cui"]);
}

TEST_F(UnknownContent, CopyFromCarriesItAndDumpBuildKeepsIt) {
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(write("doc.cui", kDocument)).constPtr()));
  SectionPtr copy;
  copy->copyFrom(section.get());
  expectExtras(copy.get());

  SectionPtr built;
  std::vector<CuikitFinding> errors;
  ASSERT_TRUE(cuikitBuildSection(built.get(), cuikitDumpSection(section.get(), true), errors));
  EXPECT_TRUE(errors.empty());
  expectExtras(built.get());
  SectionPtr reloaded;
  ASSERT_TRUE(reloaded->load(pd(saved(built.get(), "built.cuix")).constPtr()));
  expectExtras(reloaded.get());
}

TEST_F(UnknownContent, ElementsWithoutItDumpNoExtra) {
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(write("doc.cui", kDocument)).constPtr()));
  Json dump = Json::parse(cuikitDumpSection(section.get(), true));
  EXPECT_FALSE(dump["toolbars"][0].contains("extra"));
  EXPECT_FALSE(dump["macroGroups"][0].contains("extra"));
}

TEST_F(UnknownContent, BuildRefusesWhatWouldNotBeXml) {
  struct Case {
    const char* extra;
    const char* place;
  };
  const Case cases[] = {
      {R"({"elements": ["<Open>"]})", "/toolbars/0/extra/elements/0"},
      {R"({"elements": ["<A/><B/>"]})", "/toolbars/0/extra/elements/0"},
      {R"({"elements": ["plain text"]})", "/toolbars/0/extra/elements/0"},
      {R"({"attributes": [["a b", "v"]]})", "/toolbars/0/extra/attributes/0"},
      {R"({"attributes": [["name"]]})", "/toolbars/0/extra/attributes/0"},
      {R"({"attributes": "x"})", "/toolbars/0/extra/attributes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extra);
    Json description = {{"toolbars", Json::array({{{"uid", "T1"}}})}};
    description["toolbars"][0]["extra"] = Json::parse(c.extra);
    SectionPtr built;
    std::vector<CuikitFinding> errors;
    EXPECT_FALSE(cuikitBuildSection(built.get(), description.dump(), errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].place, c.place);
  }
}

}  // namespace
