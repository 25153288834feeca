/*
 * Checks how workspaces travel between XML or package files and the objects of a section. Reading
 * tests put an XML string into a file, load it, pass its root element to readWorkspaceRoot and ask
 * the getters for the result. Writing tests fill a workspace root, write it as a part or a whole
 * package, then search the text or load it into a second section. Whole sections are compared
 * through their JSON dumps. Two rules run through the cases: configuration entries create the
 * workspaces, and settings elements are attached to them by name, ignoring letter case.
 */
#include <nlohmann/json.hpp>

#include <functional>

#include "cui/CuiRead.h"
#include "host/Findings.h"
#include "inspect/Inspect.h"
#include "support/TestHost.h"
#include "workspaces/Workspace.h"
#include "workspaces/WorkspaceFormat.h"

using namespace cuikit::test;
using Json = nlohmann::json;

namespace {

// A "WorkspaceRoot" document with one configuration entry "W" and one settings element.
std::string document(const std::string& attributes, const std::string& body) {
  // Both elements are named "W" because settings are attached by name; with different names the
  // attributes and body would reach no workspace. The arguments are pasted in as they are, so
  // callers pass finished XML.
  return "<WorkspaceRoot><WorkspaceConfigRoot><WorkspaceConfig UID=\"C\"><Name>W</Name>"
         "</WorkspaceConfig></WorkspaceConfigRoot><Workspace " +
         attributes + "><Name>W</Name>" + body + "</Workspace></WorkspaceRoot>";
}

// Parsing the dump lets tests compare by structure and remove single keys before comparing.
Json dumpOf(CKvCustSection* section) { return Json::parse(cuikitDumpSection(section, true)); }

// Gives a test one section to read into or write from, plus helpers for files in the test folder.
// Tests that need a second, independent section declare their own SectionPtr and pass its
// workspace root to the helpers.
class WorkspaceFormatTest : public HostTest {
 protected:
  // Reads a document written into the test folder into the section's workspace root.
  bool read(const std::string& xml, CKvWorkspaceRoot* into = nullptr) {
    // The counter gives ws1.xml, ws2.xml and so on, so a test that reads several documents does
    // not write over an earlier one.
    fs::path file = write("ws" + std::to_string(++m_files) + ".xml", xml);
    // The document stays in scope until readWorkspaceRoot returns, because the reader works on the
    // element it hands out.
    cuikit::LoadedDocument doc(pd(file).constPtr());
    // A document without a root element gives false before the reader is called. Without a target,
    // the reading goes into the fixture's own section.
    return doc.root() && cuikit::readWorkspaceRoot(doc.root(), into ? into : root());
  }
  CKvWorkspaceRoot* root() { return section->getWorkspaceRoot(); }
  CKvWorkspace* first() { return root()->getWorkspaceAt(0); }
  // Every call uses the same file name, and some tests open that file again afterwards, so what
  // they load is the text of the latest call. The check is an EXPECT because an ASSERT cannot be
  // used in a function that returns a value.
  std::string partText(CKvWorkspaceRoot* r) {
    fs::path path = file("WorkspaceRoot.cui");
    EXPECT_EQ(cuikit::writeWorkspaceRoot(pd(path), r), cuikit::PartResult::Written);
    return readFile(path);
  }
  // A default-constructed SectionPtr already holds a usable section; the tests call through it
  // without assigning one.
  SectionPtr section;
  int m_files = 0;
};

// Takes the first toolbar without a check, so the workspace must have at least one. The two
// helpers below have the same precondition for windows and for a tab with a panel.
CKvWSToolbar* toolbar(CKvWorkspace* w) { return w->getWSToolbarRoot()->getWSToolbarAt(0); }
CKvWSESW* window(CKvWorkspace* w) { return w->getWSESWRoot()->getWSESWAt(0); }
CKvWSRibbonPanelSourceReference* panel(CKvWorkspace* w) {
  return w->getWSRibbonRoot()->getTabReferenceAt(0)->getPanelReferenceAt(0);
}

// One row of the reading table: the pieces of XML to read, and the one number expected from the
// workspace they produce.
struct ReadCase {
  const char* attributes;  // of "Workspace"
  const char* body;        // after its "Name"
  // Returns a plain integer so that enumerations, flags and sizes fit in the same table.
  std::function<int32_t(CKvWorkspace*)> get;
  int32_t expected;
};

// Pins down what a missing, unknown or out-of-range attribute turns into, which differs from one
// attribute to the next. An unknown "StartOn" gives 0 while a missing one gives 2, and an unknown
// word gives 12 for a window's "DockFloat" but 0 for its "AutoHide".
TEST_F(WorkspaceFormatTest, AttributesReadByTheirVocabularies) {
  auto startOn = [](CKvWorkspace* w) { return w->getStartOn(); };
  auto menuBar = [](CKvWorkspace* w) { return w->getMenuBar(); };
  auto popDisplay = [](CKvWorkspace* w) { return w->getWSPopRoot()->getWSPopAt(0)->getDisplay(); };
  auto xval = [](CKvWorkspace* w) { return toolbar(w)->getXVal(); };
  auto orient = [](CKvWorkspace* w) { return toolbar(w)->getToolbarOrient(); };
  auto dockFloat = [](CKvWorkspace* w) { return window(w)->getDockFloat(); };
  auto lock = [](CKvWorkspace* w) { return w->getWSRibbonRoot()->getLockMode(); };
  auto qatOrientation = [](CKvWorkspace* w) { return w->getWSQATRoot()->getOrientation(); };
  // The rows keep only the character pointers of these two strings, so the strings are named
  // locals that outlive the table.
  const std::string pop1 = "<WSPopRoot><WSPop Display=\"1\"/></WSPopRoot>";
  const std::string popTrue = "<WSPopRoot><WSPop Display=\"true\"/></WSPopRoot>";
  // Rows worth knowing before changing the reader: words match in other letter cases ("LAYOUT",
  // "drawingonly"); xval keeps -10000 but turns -10001 into 0; negative dock rows and columns
  // become 0; rows="2x" reads as 2, so the digits before other text count; and a window's width is
  // accepted as both "dockWidth" and "dockwidth".
  const ReadCase cases[] = {
      {"StartOn=\"LAYOUT\"", "", startOn, 1},
      {"StartOn=\"bogus\"", "", startOn, 0},
      {"", "", startOn, 2},  // absent leaves the new value
      {"ScrollBars=\"bogus\"", "", [](CKvWorkspace* w) { return w->getScrollBars(); }, 0},
      {"StatusBar=\"drawingonly\"", "", [](CKvWorkspace* w) { return w->getStatusBar(); }, 3},
      {"MenuBar=\"ON\"", "", menuBar, 1},
      {"MenuBar=\"yes\"", "", menuBar, 0},
      {"DefaultWorkspace=\"TRUE\"", "",
       [](CKvWorkspace* w) { return int(w->isDefaultWorkspace()); }, 1},
      {"", pop1.c_str(), popDisplay, 1},
      {"", popTrue.c_str(), popDisplay, 0},  // only "1" counts
      {"", "<WSToolbarRoot><WSToolbar xval=\"-10001\"/></WSToolbarRoot>", xval, 0},
      {"", "<WSToolbarRoot><WSToolbar xval=\"-10000\"/></WSToolbarRoot>", xval, -10000},
      {"", "<WSToolbarRoot><WSToolbar yval=\"-20000\"/></WSToolbarRoot>",
       [](CKvWorkspace* w) { return toolbar(w)->getYVal(); }, 0},
      {"", "<WSToolbarRoot><WSToolbar dockrow=\"-1\"/></WSToolbarRoot>",
       [](CKvWorkspace* w) { return toolbar(w)->getDockRow(); }, 0},
      {"", "<WSToolbarRoot><WSToolbar dockcolumn=\"-3\"/></WSToolbarRoot>",
       [](CKvWorkspace* w) { return toolbar(w)->getDockColumn(); }, 0},
      {"", "<WSToolbarRoot><WSToolbar rows=\"2x\"/></WSToolbarRoot>",
       [](CKvWorkspace* w) { return toolbar(w)->getRows(); }, 2},
      {"", "<WSToolbarRoot><WSToolbar ToolbarOrient=\"TOP\"/></WSToolbarRoot>", orient, 2},
      {"", "<WSToolbarRoot><WSToolbar ToolbarOrient=\"sideways\"/></WSToolbarRoot>", orient, 1},
      {"", "<WSESWRoot><WSESW DockFloat=\"Docked\"/></WSESWRoot>", dockFloat, 0},
      {"", "<WSESWRoot><WSESW DockFloat=\"bogus\"/></WSESWRoot>", dockFloat, 12},
      {"", "<WSESWRoot><WSESW Display=\"bogus\"/></WSESWRoot>",
       [](CKvWorkspace* w) { return window(w)->getDisplay(); }, 12},
      {"", "<WSESWRoot><WSESW Orientation=\"bogus\"/></WSESWRoot>",
       [](CKvWorkspace* w) { return window(w)->getOrientation(); }, 12},
      {"", "<WSESWRoot><WSESW Orientation=\"Left\"/></WSESWRoot>",
       [](CKvWorkspace* w) { return window(w)->getOrientation(); }, 4},
      {"", "<WSESWRoot><WSESW AutoHide=\"bogus\"/></WSESWRoot>",
       [](CKvWorkspace* w) { return window(w)->getAutoHide(); }, 0},
      {"", "<WSESWRoot><WSESW UseTransparency=\"YES\"/></WSESWRoot>",
       [](CKvWorkspace* w) { return window(w)->getUseTransparency(); }, 1},
      {"", "<WSESWRoot><WSESW dockWidth=\"5\"/></WSESWRoot>",
       [](CKvWorkspace* w) { return window(w)->getDockWidth(); }, 5},
      {"", "<WSESWRoot><WSESW dockwidth=\"6\"/></WSESWRoot>",
       [](CKvWorkspace* w) { return window(w)->getDockWidth(); }, 6},
      {"", "<WSESWRoot><WSESW dockHeight=\"7\"/></WSESWRoot>",
       [](CKvWorkspace* w) { return window(w)->getDockHeight(); }, 7},
      {"", "<WSRibbonRoot LockMode=\"bogus\"/>", lock, 7},
      {"", "<WSRibbonRoot LockMode=\"tabs\"/>", lock, 4},
      {"", "<WSRibbonRoot AutoHideMode=\"bogus\"/>",
       [](CKvWorkspace* w) { return w->getWSRibbonRoot()->getAutoHideMode(); }, 0},
      {"", "<WSRibbonRoot ShowPanelTitleInVerticalOrientation=\"TRUE\"/>",
       [](CKvWorkspace* w) {
         return w->getWSRibbonRoot()->getShowPanelTitleInVerticalOrientation();
       },
       1},
      {"", "<WSRibbonRoot><WSRibbonTabSourceReference Show=\"1\"/></WSRibbonRoot>",
       [](CKvWorkspace* w) { return w->getWSRibbonRoot()->getTabReferenceAt(0)->getShow(); },
       0},  // only "true" counts
      {"",
       "<WSRibbonRoot><WSRibbonTabSourceReference><WSRibbonPanelSourceReference/>"
       "</WSRibbonTabSourceReference></WSRibbonRoot>",
       [](CKvWorkspace* w) { return panel(w)->getPanelResizeOrder(); }, 100},
      {"",
       "<WSRibbonRoot><WSRibbonTabSourceReference><WSRibbonPanelSourceReference "
       "FloatingOrientation=\"bogus\" Orientation=\"floating\"/>"
       "</WSRibbonTabSourceReference></WSRibbonRoot>",
       [](CKvWorkspace* w) {
         // Packs two results into one number, the floating orientation as tens and the orientation
         // as units. The expected 1 is 0 * 10 + 1: the unknown word gives 0 and "floating" gives
         // 1.
         return panel(w)->getFloatingOrientation() * 10 + panel(w)->getOrientation();
       },
       1},
      {"",
       "<WSQuickAccessToolbarRoot><WSQuickAccessToolbarReference Orientation=\"below\"/>"
       "</WSQuickAccessToolbarRoot>",
       qatOrientation, 1},
      {"",
       "<WSQuickAccessToolbarRoot><WSQuickAccessToolbarReference Orientation=\"bogus\"/>"
       "</WSQuickAccessToolbarRoot>",
       qatOrientation, 0},
  };
  for (const ReadCase& c : cases) {
    // Adds the row's XML to a failure message, since the rows share the same check lines.
    SCOPED_TRACE(std::string(c.attributes) + c.body);
    // Reading appends to a root, so a shared section would hold two workspaces at the second row,
    // and index 0 would still be the workspace of the first.
    SectionPtr fresh;
    CKvWorkspaceRoot* r = fresh->getWorkspaceRoot();
    ASSERT_TRUE(read(document(c.attributes, c.body), r));
    // Stops the test here on a wrong count, because the getter below uses the workspace without
    // checking it.
    ASSERT_EQ(r->getWorkspaceCount(), 1);
    EXPECT_EQ(c.get(r->getWorkspaceAt(0)), c.expected);
  }
}

// Follows a document with three entries and four settings elements to show which entry receives
// which settings, and what happens to settings that fit none.
TEST_F(WorkspaceFormatTest, ConfigurationEntriesAndSettingsAreMatchedByName) {
  // Settings alone create nothing: without a configuration entry the reading fails and the root
  // stays empty.
  EXPECT_FALSE(read("<WorkspaceRoot><Workspace><Name>W</Name></Workspace></WorkspaceRoot>"));
  EXPECT_EQ(root()->getWorkspaceCount(), 0);

  ASSERT_TRUE(read(R"(<WorkspaceRoot>
    <WorkspaceConfigRoot>
      <WorkspaceConfig Display="1" myWorkspace="TRUE" UID="C1"><Name UID="N1">Plot</Name></WorkspaceConfig>
      <WorkspaceConfig Display="true" UID="C2"><Name xlate="true">PLOT</Name></WorkspaceConfig>
      <WorkspaceConfig UID="C3"><Name>Other</Name></WorkspaceConfig>
    </WorkspaceConfigRoot>
    <Workspace StartOn="Model" UID="S1"><Name xlate="true">plot</Name>
      <WSPopRoot><WSPop pUID="P1"/></WSPopRoot></Workspace>
    <Workspace StartOn="Layout" UID="S1b"><Name>PLOT</Name></Workspace>
    <Workspace StartOn="Model"><WSPopRoot><WSPop pUID="lost"/></WSPopRoot></Workspace>
    <Workspace StartOn="Model"><Name>Nobody</Name><WSPopRoot><WSPop/></WSPopRoot></Workspace>
  </WorkspaceRoot>)"));
  // One workspace per entry. The settings element without a name and the one named "Nobody" match
  // no entry, so they add no workspace and their pop menus are dropped.
  ASSERT_EQ(root()->getWorkspaceCount(), 3);
  CKvWorkspace* plot = root()->getWorkspaceAt(0);
  CKvWorkspace* upper = root()->getWorkspaceAt(1);
  EXPECT_EQ(plot->getDisplay(), 0);  // only "true" counts
  EXPECT_EQ(upper->getDisplay(), 1);
  EXPECT_EQ(plot->getNameXlate(), 0);  // no xlate attribute
  EXPECT_EQ(upper->getNameXlate(), 1);
  // Both settings elements go to the first entry of that name; the configuration name keeps
  // its letter case while the settings name takes the element's.
  EXPECT_EQ(u8(plot->getName()), "Plot");
  // "plot" and "PLOT" both match the first entry, "Plot". They are applied in file order, so the
  // name, start value and UID are those of the second element.
  EXPECT_EQ(u8(plot->getWorkspaceName()), "PLOT");
  EXPECT_EQ(plot->getStartOn(), 1);
  EXPECT_EQ(u8(plot->getWorkspaceUID()), "S1b");
  // The second element has no pop menus of its own, and the one read from the first stays: a later
  // element adds to the settings instead of resetting them.
  EXPECT_EQ(plot->getWSPopRoot()->getWSPopCount(), 1);
  // The second entry is spelled exactly like the second settings element and still gets nothing,
  // since the first match ignoring case wins. Its start value stays at the 2 of a new workspace.
  EXPECT_EQ(upper->getStartOn(), 2);
  EXPECT_EQ(upper->getWSPopRoot()->getWSPopCount(), 0);
  EXPECT_EQ(root()->getWorkspaceAt(2)->getWSPopRoot()->getWSPopCount(), 0);
  // The marked flag comes from the file; no workspace becomes current by reading.
  EXPECT_EQ(plot->getMyWorkspace(), 1);
  EXPECT_EQ(root()->getMyWorkspace(), plot);
  EXPECT_EQ(root()->getCurrentWorkspace(), nullptr);
  // Reading straight into a root marks the section as modified, whereas a section loaded from a
  // package ends up unmodified, as the round trip test checks.
  EXPECT_TRUE(section->isModified());

  // A later reading appends.
  ASSERT_TRUE(read(document("", "")));
  EXPECT_EQ(root()->getWorkspaceCount(), 4);
}

// Appending a workspace re-marks the current one alone; the marks read from the entries stay.
TEST_F(WorkspaceFormatTest, ReadingBesideACurrentWorkspaceKeepsTheMarksOfTheFile) {
  // Index -1 appends, here and in the other tests.
  root()->createWorkspaceAt(-1)->setName(u"Here");
  root()->setCurrentWorkspace(first());
  ASSERT_TRUE(read(R"(<WorkspaceRoot><WorkspaceConfigRoot>
      <WorkspaceConfig myWorkspace="true"><Name>A</Name></WorkspaceConfig>
      <WorkspaceConfig><Name>B</Name></WorkspaceConfig>
    </WorkspaceConfigRoot></WorkspaceRoot>)"));
  ASSERT_EQ(root()->getWorkspaceCount(), 3);
  EXPECT_EQ(root()->getCurrentWorkspace(), first());
  // Making a workspace current also marks it, and that mark is still there after two more
  // workspaces were appended.
  EXPECT_EQ(first()->getMyWorkspace(), 1);
  // The mark from the file stays as well, so two workspaces can be marked at the same time.
  EXPECT_EQ(root()->getWorkspaceAt(1)->getMyWorkspace(), 1);
  EXPECT_EQ(root()->getWorkspaceAt(2)->getMyWorkspace(), 0);
}

// The references share one object and are applied one after the other, attribute by attribute. The
// second replaces the toolbar id, but it has no "MenuGroup", so the "A" of the first remains.
TEST_F(WorkspaceFormatTest, TheLastQuickAccessToolbarReferenceWins) {
  ASSERT_TRUE(read(document("", R"(<WSQuickAccessToolbarRoot>
      <WSQuickAccessToolbarReference MenuGroup="A" ToolbarId="Q1" UID="U1"/>
      <WSQuickAccessToolbarReference ToolbarId="Q2"><ModifiedRev MajorVersion="3"/></WSQuickAccessToolbarReference>
    </WSQuickAccessToolbarRoot>)")));
  CKvWSQATRoot* qat = first()->getWSQATRoot();
  EXPECT_EQ(u8(qat->getToolbarId()), "Q2");
  EXPECT_EQ(u8(qat->getMenuGroup()), "A");
  EXPECT_EQ(qat->getMajorVersion(), 3);
  EXPECT_EQ(qat->getMinorVersion(), 0);
}

// Writes a nearly empty workspace, then adds a filled one, and searches the raw text for what must
// be absent or present. The second text is also read back.
TEST_F(WorkspaceFormatTest, WriterLeavesOutWhatHasNoContent) {
  CKvWorkspace* bare = root()->createWorkspaceAt(-1);
  bare->setWorkspaceName(u"Bare");
  bare->getWSRibbonRoot()->setLockMode(kWsRibbonLockTabs);  // settings without a tab
  bare->getWSQATRoot()->setMenuGroup(u"ACME");              // no toolbar id
  // Asking for the pop menu root without adding a menu must not bring its element into the part.
  bare->getWSPopRoot();
  std::string text = partText(root());
  for (const char* absent : {"DefaultWorkspace", "Script", "WSRibbonRoot",
                             "WSQuickAccessToolbarRoot", "WSPopRoot", "Description"})
    EXPECT_EQ(text.find(absent), std::string::npos) << absent;
  EXPECT_NE(text.find("UID=\"\""), std::string::npos);  // UIDs are written even when empty

  CKvWorkspace* full = root()->createWorkspaceAt(-1);
  full->setWorkspaceName(u"Full");
  full->setDefaultWorkspace(1);
  full->getWSRibbonRoot()->setLockMode(3);  // no word: written empty, read as All
  CKvWSRibbonTabSourceReference* tab = full->getWSRibbonRoot()->createTabReferenceAt(-1);
  // Only the order is set; the group is still written, as "0", and comes back as "0".
  tab->createPanelReferenceAt(-1)->setFloatingOrder(u"4");
  CKvWSESW* w = full->getWSESWRoot()->createWSESWAt(-1);
  w->setDockWidth(250);
  w->setDockHeight(300);
  // This value has no word in the file either. It is written as an empty attribute, which the
  // reader turns into the same value again.
  w->setDockFloat(kWsUnknownWord);
  text = partText(root());
  for (const char* present :
       {"DefaultWorkspace=\"true\"", "LockMode=\"\"", "FloatingGroup=\"0\"", "FloatingOrder=\"4\"",
        "dockwidth=\"250\"", "dockheight=\"300\"", "DockFloat=\"\""})
    EXPECT_NE(text.find(present), std::string::npos) << present;

  SectionPtr back;
  // Opens the file left by the second partText call, so index 0 is "Bare" and index 1 is "Full".
  cuikit::LoadedDocument doc(pd(file("WorkspaceRoot.cui")).constPtr());
  ASSERT_TRUE(cuikit::readWorkspaceRoot(doc.root(), back->getWorkspaceRoot()));
  CKvWorkspace* again = back->getWorkspaceRoot()->getWorkspaceAt(1);
  EXPECT_EQ(again->getWSRibbonRoot()->getLockMode(), kWsRibbonLockAll);
  EXPECT_EQ(u8(panel(again)->getFloatingGroup()), "0");
  EXPECT_EQ(window(again)->getDockWidth(), 250);
  EXPECT_EQ(window(again)->getDockHeight(), 300);
  EXPECT_EQ(window(again)->getDockFloat(), kWsUnknownWord);
  // The lock mode set on "Bare" is lost on the way, because a ribbon without a tab is not written.
  EXPECT_EQ(back->getWorkspaceRoot()->getWorkspaceAt(0)->getWSRibbonRoot()->getLockMode(),
            kWsRibbonLockNone);
}

// Separates the two results that are not Written: an empty root gives Nothing and creates no file,
// while a path in a folder that does not exist gives Failed.
TEST_F(WorkspaceFormatTest, WriterFailures) {
  fs::path path = file("WorkspaceRoot.cui");
  EXPECT_EQ(cuikit::writeWorkspaceRoot(pd(path), root()), cuikit::PartResult::Nothing);
  EXPECT_FALSE(fs::exists(path));
  // The root needs a workspace before the failing path is tried, since an empty one gives Nothing,
  // as just checked.
  root()->createWorkspaceAt(-1)->setName(u"A");
  EXPECT_EQ(cuikit::writeWorkspaceRoot(pd(file("missing/WorkspaceRoot.cui")), root()),
            cuikit::PartResult::Failed);
}

// The settings are found again by the configuration name, so a workspace whose settings name
// is empty or was left behind by a rename keeps its settings and references through a file.
TEST_F(WorkspaceFormatTest, SettingsOfAWorkspaceSurviveWhateverItsSettingsName) {
  struct Case {
    const char* what;
    std::function<void(CKvWorkspace*)> setNames;
    const char* name;
    const char* workspaceName;
  } cases[] = {
      {"named only by its entry", [](CKvWorkspace* w) { w->setName(u"Legacy"); }, "Legacy",
       "Legacy"},
      {"entry renamed after the settings",
       [](CKvWorkspace* w) {
         // The entry is renamed last, so the two names differ when the part is written. "Old"
         // could not be matched to "New" on reading, so the settings come back under the entry's
         // name.
         w->setWorkspaceName(u"Old");
         w->setName(u"New");
       },
       "New", "New"},
      {"names that differ only in case keep their own",
       [](CKvWorkspace* w) {
         // These two names match when letter case is ignored, so the settings can be found under
         // their own spelling and keep it.
         w->setWorkspaceName(u"Plot");
         w->setName(u"PLOT");
       },
       "PLOT", "Plot"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SectionPtr fresh;
    CKvWorkspace* w = fresh->getWorkspaceRoot()->createWorkspaceAt(-1);
    c.setNames(w);
    w->setStartOn(kWsStartOnLayout);
    // Settings that found no entry would bring back a workspace without pop menus, so one
    // reference is enough to show that the match worked.
    w->getWSPopRoot()->createWSPopAt(-1)->setPopMenuUID(u"P1");
    // Only the file it leaves behind is needed here, not the returned text.
    partText(fresh->getWorkspaceRoot());
    SectionPtr back;
    cuikit::LoadedDocument doc(pd(file("WorkspaceRoot.cui")).constPtr());
    ASSERT_TRUE(cuikit::readWorkspaceRoot(doc.root(), back->getWorkspaceRoot()));
    CKvWorkspace* again = back->getWorkspaceRoot()->getWorkspaceAt(0);
    EXPECT_EQ(again->getWSPopRoot()->getWSPopCount(), 1);
    EXPECT_EQ(again->getStartOn(), kWsStartOnLayout);
    EXPECT_EQ(u8(again->getName()), c.name);
    EXPECT_EQ(u8(again->getWorkspaceName()), c.workspaceName);
  }
}

// Names equal ignoring case cannot bring settings back to the later workspaces: theirs are
// left out (with a warning), and the first keeps its own.
TEST_F(WorkspaceFormatTest, SettingsOfWorkspacesNamedAlikeDoNotOverwriteTheFirst) {
  SectionPtr fresh;
  CKvWorkspaceRoot* r = fresh->getWorkspaceRoot();
  const char16_t* names[] = {u"Beta", u"BETA", u"beta"};
  for (int32_t i = 0; i < 3; ++i) {
    CKvWorkspace* w = r->createWorkspaceAt(-1);
    w->setName(names[i]);
    // The temporary string lives until the end of the statement, so its character pointer is valid
    // during the call.
    w->setWorkspaceUID((u"WS_" + std::u16string(names[i])).c_str());
    // The first workspace differs from the other two in its start value and its UID, so settings
    // of a later one applied to it would show in the checks below.
    w->setStartOn(i == 0 ? kWsStartOnLayout : kWsStartOnModel);
  }
  fs::path package = file("alike.cuix");
  ASSERT_TRUE(fresh->saveAs(pd(package).constPtr()));
  int dropped = 0;
  // Each matching finding adds 1. With three workspaces of one name the first keeps its settings,
  // which leaves two warnings.
  for (const CuikitFinding& f : cuikitSectionFindings(fresh.get()))
    dropped += f.kind == "workspace-settings-dropped" && f.severity == CuikitSeverity::Warning;
  EXPECT_EQ(dropped, 2);
  SectionPtr back;
  ASSERT_TRUE(back->load(pd(package).constPtr()));
  // Only settings are dropped; the three configuration entries come back.
  ASSERT_EQ(back->getWorkspaceRoot()->getWorkspaceCount(), 3);
  CKvWorkspace* beta = back->getWorkspaceRoot()->getWorkspaceAt(0);
  EXPECT_EQ(u8(beta->getName()), "Beta");
  EXPECT_EQ(u8(beta->getWorkspaceName()), "Beta");
  EXPECT_EQ(u8(beta->getWorkspaceUID()), "WS_Beta");
  EXPECT_EQ(beta->getStartOn(), kWsStartOnLayout);
}

// Three workspaces, one current and marked, one default, every kind of reference with
// values that are all written.
void build(CKvWorkspaceRoot* root) {
  CKvWorkspace* a = root->createWorkspaceAt(-1);
  a->setUID(u"WSC_A");
  a->setDisplay(1);
  a->setMajorVersion(24);
  a->setMinorVersion(1);
  a->setUserVersion(3);
  a->setWorkspaceName(u"Drafting");
  a->setNameXlate(0);
  a->setNameUID(u"XLS_A");
  a->setWorkspaceNameUID(u"XLS_A");
  a->setWorkspaceUID(u"WSU_A");
  a->setStartOn(kWsStartOnModel);
  a->setScrollBars(kWsOff);
  a->setScreenMenus(kWsOn);
  a->setStatusBar(kWsStatusBarAllOn);
  a->setNavigationBar(kWsOn);
  a->setMenuBar(0);
  a->setLayoutModelTabs(kWsOff);
  a->setScript(u"(princ \"hi\")");
  a->setWorkspaceMajorVersion(24);
  a->setWorkspaceUserVersion(7);
  a->setDescription(u"Two-dimensional drafting");
  a->setDescriptionUID(u"XLS_AD");
  // The two passes use different UIDs and some different values, so references that were swapped,
  // merged or read twice would show in the comparison.
  for (int i = 0; i < 2; ++i) {
    CKvWSPop* pop = a->getWSPopRoot()->createWSPopAt(-1);
    pop->setUID(i ? u"WSP_2" : u"WSP_1");
    pop->setMenuGroup(u"ACME");
    pop->setPopMenuUID(i ? u"POP_2" : u"POP_1");
    pop->setDisplay(i);
    pop->setMinorVersion(i + 1);
    CKvWSToolbar* tb = a->getWSToolbarRoot()->createWSToolbarAt(-1);
    tb->setUID(i ? u"WST_2" : u"WST_1");
    tb->setMenuGroup(u"ACME");
    tb->setToolbarUID(i ? u"TB_2" : u"TB_1");
    tb->setDisplay(1);
    tb->setToolbarOrient(i ? kWsToolbarDockRight : kWsToolbarDockTop);
    // The lowest position the reader keeps; one less would come back as 0 and break the round
    // trip.
    tb->setXVal(-10000);
    tb->setYVal(i * 30);
    tb->setRows(i + 1);
    tb->setDockRow(i);
    tb->setDockColumn(2);
    tb->setUserVersion(5);
    CKvWSESW* w = a->getWSESWRoot()->createWSESWAt(-1);
    w->setUID(i ? u"WSE_2" : u"WSE_1");
    w->setDisplay(kWsYes);
    w->setDockFloat(i ? kWsFloating : kWsDocked);
    w->setOrientation(i ? kWsWindowLeft : kWsWindowIgnore);
    w->setAllowDock(kWsNo);
    w->setAutoHide(kWsOn);
    w->setUseTransparency(kWsNoYesIgnore);
    w->setXVal(10);
    w->setYVal(20);
    w->setWidth(300);
    w->setHeight(400);
    w->setDockXVal(-5);
    w->setDockYVal(6);
    w->setDockWidth(250);
    w->setDockHeight(350);
    w->setDefaultGroup(u"Group");
    w->setClassName(u"PaletteClass");
    w->setCommandName(i ? u"TOOLPALETTES" : u"PROPERTIES");
    w->setCommandPosition(u"1");
    w->setMajorVersion(2);
    w->setName(u"Window");
    w->setNameXlate(0);
    w->setNameUID(u"XLS_W");
  }
  CKvWSQATRoot* qat = a->getWSQATRoot();
  qat->setUID(u"WSQ_1");
  qat->setMenuGroup(u"ACME");
  qat->setToolbarId(u"QAT_1");
  qat->setOrientation(kWsQatBelow);
  qat->setMinorVersion(4);
  CKvWSRibbonRoot* ribbon = a->getWSRibbonRoot();
  ribbon->setAutoHideMode(kWsRibbonAutoHideTruncatePanelBar);
  ribbon->setLockMode(kWsRibbonLockFloatingPanels);
  ribbon->setShowPanelTitleInHorizontalOrientation(1);
  ribbon->setMajorVersion(9);
  for (int t = 0; t < 2; ++t) {
    CKvWSRibbonTabSourceReference* tab = ribbon->createTabReferenceAt(-1);
    tab->setUID(t ? u"WSR_T2" : u"WSR_T1");
    tab->setMenuGroup(u"ACME");
    tab->setTabId(t ? u"TAB_2" : u"TAB_1");
    tab->setShow(1);
    tab->setIsActive(t);
    tab->setUserVersion(1);
    // The first tab gets one panel and the second gets two, so a panel attached to the wrong tab
    // changes the counts.
    for (int p = 0; p <= t; ++p) {
      CKvWSRibbonPanelSourceReference* panel = tab->createPanelReferenceAt(-1);
      panel->setUID(p ? u"WSR_P2" : u"WSR_P1");
      panel->setPanelId(p ? u"PNL_2" : u"PNL_1");
      panel->setOrientation(p ? kWsPanelFloating : kWsPanelDocked);
      panel->setShow(1);
      panel->setXVal(100 * p);
      panel->setYVal(-3);
      panel->setFloatingGroup(u"1");
      panel->setFloatingOrder(p ? u"2" : u"1");
      panel->setFloatingOrientation(kWsPanelVertical);
      panel->setPanelResizeOrder(200);
      panel->setMajorVersion(1);
    }
  }
  CKvWorkspace* b = root->createWorkspaceAt(-1);
  b->setWorkspaceName(u"Plotting");
  b->setUID(u"WSC_B");
  b->setWorkspaceUID(u"WSU_B");
  root->setDefaultWorkspace(b);
  CKvWorkspace* c = root->createWorkspaceAt(-1);
  c->setWorkspaceName(u"3D");
  c->getWSESWRoot()->createWSESWAt(-1)->setCommandName(u"LAYERS");
  // This also marks the first workspace, and the mark is what a file keeps of it.
  root->setCurrentWorkspace(a);
}

// Saves the workspaces from build to a package, loads that into a second section and compares the
// two dumps, so a field missing from either the writer or the reader shows up here if build sets
// it and the dump prints it.
TEST_F(WorkspaceFormatTest, PackageRoundTripKeepsEveryWorkspaceField) {
  build(root());
  ASSERT_EQ(root()->getCurrentWorkspace(), first());
  fs::path package = file("Workspaces.cuix");
  ASSERT_TRUE(section->saveAs(pd(package).constPtr()));
  SectionPtr back;
  ASSERT_TRUE(back->load(pd(package).constPtr()));
  EXPECT_FALSE(back->isModified());
  Json saved = dumpOf(section.get()), loaded = dumpOf(back.get());
  // The file keeps the marked flag, not the root's current index.
  EXPECT_EQ(saved["workspaces"]["currentIndex"], 0);
  EXPECT_EQ(loaded["workspaces"]["currentIndex"], -1);
  EXPECT_EQ(back->getWorkspaceRoot()->getMyWorkspace(),
            back->getWorkspaceRoot()->getWorkspaceAt(0));
  saved["workspaces"].erase("currentIndex");
  loaded["workspaces"].erase("currentIndex");
  // Compared as indented text, one value to a line, which makes a failure easier to trace to its
  // field.
  EXPECT_EQ(saved.dump(1), loaded.dump(1));
  EXPECT_EQ(back->getWorkspaceRoot()->getDefaultWorkspace(),
            back->getWorkspaceRoot()->getWorkspaceAt(1));
  EXPECT_EQ(Json::parse(cuikitSummarizeSection(back.get()))["workspaces"], 3);
}

// A description printed by the dump builds the same workspaces: a configuration name that
// differs from the settings name, and a marked workspace that is not the current one.
TEST_F(WorkspaceFormatTest, ADumpBuildsTheSameWorkspaces) {
  build(root());
  CKvWorkspace* renamed = root()->getWorkspaceAt(1);
  // Changes the entry's name alone; the settings name stays "Plotting", so the description has to
  // carry both.
  renamed->setName(u"Plotting (old)");
  // Moves the mark to the third workspace while the first stays current, which the next line
  // confirms. The description must therefore state the two separately.
  root()->setMyWorkspace(root()->getWorkspaceAt(2));
  ASSERT_EQ(root()->getCurrentWorkspace(), first());
  const std::string description = cuikitDumpSection(section.get(), true);
  SectionPtr built;
  std::vector<CuikitFinding> errors;
  ASSERT_TRUE(cuikitBuildSection(built.get(), description, errors));
  // The differences as a patch, empty when the two are the same.
  EXPECT_EQ(Json::diff(dumpOf(built.get())["workspaces"], dumpOf(section.get())["workspaces"]),
            Json::array());
}

// Loads workspaces that are stored inside a whole document instead of a part of their own, and
// checks a few values from both of them.
TEST_F(WorkspaceFormatTest, DocumentHeaderHoldsTheWorkspaces) {
  SectionPtr doc;
  ASSERT_TRUE(doc->load(pd(data("workspaces/header-workspaces.cui")).constPtr()));
  CKvWorkspaceRoot* r = doc->getWorkspaceRoot();
  ASSERT_EQ(r->getWorkspaceCount(), 2);
  CKvWorkspace* wiring = r->getWorkspaceAt(0);
  EXPECT_EQ(r->getMyWorkspace(), wiring);
  EXPECT_EQ(r->getDefaultWorkspace(), wiring);
  EXPECT_EQ(wiring->getStatusBar(), kWsStatusBarAllOn);
  EXPECT_EQ(toolbar(wiring)->getToolbarOrient(), kWsToolbarDockLeft);
  EXPECT_EQ(toolbar(wiring)->getDockRow(), 2);
  EXPECT_EQ(u8(wiring->getWSPopRoot()->getWSPopAt(0)->getPopMenuUID()), "POP_1");
  CKvWSESW* properties = window(r->getWorkspaceAt(1));
  EXPECT_EQ(properties->getOrientation(), kWsWindowRight);
  EXPECT_EQ(properties->getDockWidth(), 320);
  EXPECT_EQ(properties->getNameXlate(), 0);
  // The package made beside the document holds them as its own part.
  SectionPtr package;
  // Has to come after the document was loaded, because that is what makes this package.
  ASSERT_TRUE(package->load(pd(file("header-workspaces.CUIX")).constPtr()));
  EXPECT_EQ(dumpOf(package.get())["workspaces"], dumpOf(doc.get())["workspaces"]);
}

TEST_F(WorkspaceFormatTest, CorpusFilesLoadTheirWorkspaces) {
  // Stands before the first use of a corpus path, as the rest of the test depends on those files.
  CUIKIT_NEEDS_CORPUS();
  struct Case {
    const char* file;
    // Number of panel references expected in the file's only tab.
    int panels;
  } cases[] = {{"cuix/TCLLC-Tools_7828479.cuix", 1}, {"cuix/TCLLC-Tools_b9bed36.cuix", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    SectionPtr loaded;
    ASSERT_TRUE(loaded->load(pd(corpus(c.file)).constPtr()));
    CKvWorkspaceRoot* r = loaded->getWorkspaceRoot();
    ASSERT_EQ(r->getWorkspaceCount(), 1);
    CKvWorkspace* w = r->getWorkspaceAt(0);
    EXPECT_EQ(u8(w->getName()), "TCLLC");
    EXPECT_EQ(w->getMenuBar(), 0);
    CKvWSRibbonRoot* ribbon = w->getWSRibbonRoot();
    EXPECT_EQ(ribbon->getShowPanelTitleInVerticalOrientation(), 1);
    ASSERT_EQ(ribbon->getTabReferenceCount(), 1);
    CKvWSRibbonTabSourceReference* tab = ribbon->getTabReferenceAt(0);
    EXPECT_EQ(u8(tab->getMenuGroup()), "TCLLC-TOOLS");
    ASSERT_EQ(tab->getPanelReferenceCount(), c.panels);
    EXPECT_EQ(tab->getPanelReferenceAt(0)->getFloatingOrientation(), kWsPanelVertical);
    // Saved and loaded again, the workspaces are the same.
    fs::path copy = file("copy.cuix");
    // Changes one field before saving, so the comparison covers an edited workspace and not just
    // an untouched one.
    loaded->getWorkspaceRoot()->getWorkspaceAt(0)->setScript(u"edited");
    ASSERT_TRUE(loaded->saveAs(pd(copy).constPtr()));
    SectionPtr again;
    ASSERT_TRUE(again->load(pd(copy).constPtr()));
    // The current index can stay in this comparison: both sections were loaded from files, and
    // loading makes no workspace current.
    EXPECT_EQ(dumpOf(again.get())["workspaces"], dumpOf(loaded.get())["workspaces"]);
  }
  // A header whose workspace root has no entries.
  SectionPtr doc;
  ASSERT_TRUE(doc->load(pd(corpus("cui/eleceng_symbols.cui")).constPtr()));
  EXPECT_EQ(doc->getWorkspaceRoot()->getWorkspaceCount(), 0);
}

}  // namespace
