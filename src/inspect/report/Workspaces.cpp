// Workspaces: what each shows of menus, toolbars, ribbon tabs and the quick access toolbar, and
// its settings.
#include "../../workspaces/WorkspaceReferenceFormat.h"
#include "Page.h"

namespace cuikit::report {

// A workspace reference: a link when it names an element of this menu group.
Html Page::referenceTo(const Json& ref, const char* key, ReferenceKind kind, const char* nameKey,
                       bool nameIsTriple) const {
  // The group is tested before any lookup, so a reference to another group is printed as group:id,
  // such as OTHER:ID_1, and not reported as missing.
  std::string group = str(ref, "menuGroup"), id = str(ref, key);
  if (!m_names.isThisGroup(group)) return Html::text(group + ":" + id);
  const Referent* target = m_names.find(kind, id);
  if (!target) return Html::text(id + " ") + note("(missing)");
  // nameIsTriple must match how the target's kind stores nameKey: as a name triple or as a plain
  // string. An empty name falls back on the id, so the link keeps visible text.
  std::string name =
      nameIsTriple ? tripleText(*target->element, nameKey) : str(*target->element, nameKey);
  // A menu's name is a label with its access key; the others stand as they are.
  Html text = name.empty()                     ? Html::text(id)
              : kind == ReferenceKind::PopMenu ? menuLabel(name)
                                               : Html::text(name);
  // The anchor is "#at" plus the target's place, so the place /toolbars/2 gives #at/toolbars/2.
  return Element("a").attr("href", "#at" + target->place).add(text);
}

namespace {

Html tableRow(const char* heading, const Html& content) {
  return Element("tr").add(Element("th").text(heading)).add(Element("td").add(content));
}

// An entry that is not shown stays in the list with the class "off"; nullopt stands for no class.
Html listItem(const Html& content, bool shown) {
  return Element("li")
      .attrIf("class", shown ? std::nullopt : std::optional<std::string>("off"))
      .add(content);
}

// Where a toolbar of a workspace sits.
std::string placing(const Json& tb) {
  // Tested first, so a toolbar that is not displayed gets no position even when the dump holds
  // one.
  if (!num(tb, "display")) return "hidden";
  std::string where = dockSide(num(tb, "toolbarOrient"));
  // Orientation 1 is described by coordinates, every other value by dock row and column. With xVal
  // 40 and yVal 60 the text ends in "at 40, 60".
  if (num(tb, "toolbarOrient") == 1)
    return where + " at " + std::to_string(num(tb, "xVal")) + ", " +
           std::to_string(num(tb, "yVal"));
  return where + ", row " + std::to_string(num(tb, "dockRow")) + ", column " +
         std::to_string(num(tb, "dockColumn"));
}

}  // namespace

// Builds one collapsible block per workspace. Each part is gathered into its own Html first, and
// its table row is added only if something was gathered; the settings row is always there.
Html Page::workspacesSection() {
  const Json& root = member(m_dump, "workspaces");
  const Json& workspaces = list(root, "list");
  Html body;
  for (size_t w = 0; w < workspaces.size(); ++w) {
    const Json& ws = workspaces[w];
    std::string place = "/workspaces/list/" + std::to_string(w);
    std::string name = tripleText(ws, "name");
    std::string marks;
    // The fallback -1 equals no index, so a dump without currentIndex marks no workspace as
    // current. The marks add up: one workspace can read " current default".
    if (num(root, "currentIndex", -1) == int(w)) marks += " current";
    if (num(ws, "defaultWorkspace")) marks += " default";
    if (num(ws, "myWorkspace")) marks += " my workspace";
    Html rows;
    Html menus;
    for (const Json& pop : list(ws, "wsPops"))
      menus += listItem(referenceTo(pop, "popMenuUID", ReferenceKind::PopMenu, "name", true),
                        num(pop, "display"));
    if (!menus.empty()) rows += tableRow("Menus", Element("ul").add(menus));
    Html bars;
    for (const Json& tb : list(ws, "wsToolbars"))
      bars += Element("li")
                  .add(referenceTo(tb, "toolbarUID", ReferenceKind::Toolbar, "name", true))
                  .text(" ")
                  .add(note(placing(tb)));
    if (!bars.empty()) rows += tableRow("Toolbars", Element("ul").add(bars));
    Html tabs;
    // The panels are gathered before the tab's own entry is made, because they are appended to it
    // as one comma-separated run, and the "panels:" note is left out when there are none.
    for (const Json& tab : list(member(ws, "wsRibbon"), "tabReferences")) {
      Html panels;
      for (const Json& p : list(tab, "panelReferences")) {
        // A panel of a tab reference belongs to the tab's menu group.
        Json ref = p;
        // referenceTo reads the group from the object it is given, so the tab's group is written
        // into a copy; p itself is a const part of the dump.
        ref["menuGroup"] = str(tab, "menuGroup");
        if (!panels.empty()) panels += ", ";
        panels += referenceTo(ref, "panelId", ReferenceKind::RibbonPanel, "text", false);
      }
      Html entry = referenceTo(tab, "tabId", ReferenceKind::RibbonTab, "text", false);
      if (num(tab, "isActive")) entry += Html::text(" ") + note("active");
      if (!panels.empty()) entry += Html::text(" ") + note("panels:") + Html::text(" ") + panels;
      // A tab reference without "show" counts as shown, hence the fallback 1; only an explicit 0
      // turns it off.
      tabs += listItem(entry, num(tab, "show", 1));
    }
    if (!tabs.empty()) rows += tableRow("Ribbon tabs", Element("ul").add(tabs));
    const Json& qat = member(ws, "wsQat");
    // An empty toolbarId means there is nothing to refer to, so the row is left out instead of
    // showing a missing reference.
    if (!str(qat, "toolbarId").empty())
      rows +=
          tableRow("Quick access toolbar",
                   referenceTo(qat, "toolbarId", ReferenceKind::QuickAccessToolbar, "name", true));
    // Palettes are only counted, not listed, and a count of 0 adds no row.
    size_t palettes = list(ws, "wsEsws").size();
    if (palettes) rows += tableRow("Palettes", Html::text(std::to_string(palettes)));
    // The settings in the words the workspace's file uses for them.
    std::string settings;
    // Appends to settings by reference, with a comma before every entry but the first. The order
    // of the calls below is therefore the order on the page, as in "starts on: ..., menu bar: on".
    auto setting = [&](const char* label, const std::string& word) {
      settings += std::string(settings.empty() ? "" : ", ") + label + ": " + word;
    };
    setting("starts on", wordFor(kWorkspaceStartOnWords, num(ws, "startOn")));
    setting("menu bar", num(ws, "menuBar") ? "on" : "off");
    setting("status bar", wordFor(kStatusBarModeWords, num(ws, "statusBar")));
    setting("scroll bars", wordFor(kOnOffIgnoreWords, num(ws, "scrollBars")));
    setting("screen menus", wordFor(kOnOffIgnoreWords, num(ws, "screenMenus")));
    setting("navigation bar", wordFor(kOnOffIgnoreWords, num(ws, "navigationBar")));
    setting("layout/model tabs", wordFor(kOnOffIgnoreWords, num(ws, "layoutModelTabs")));
    rows += Element("tr")
                .add(Element("th").text("Settings"))
                .add(Element("td").attr("class", "note").text(settings));
    body += Element("details")
                .attr("class", "sec")
                .attrIf("id", idAt(place, "workspace " + plainLabel(name)))
                .add(Element("summary").add(menuLabel(name)).add(note(marks)))
                .add(Element("div").attr("class", "body").add(Element("table").add(rows)));
  }
  // Each workspace adds a block whatever it holds, so an empty body means an empty list, and the
  // heading then counts 0.
  if (body.empty()) body = Element("p").attr("class", "note").text("No workspaces.");
  return section("workspaces", "Workspaces (" + std::to_string(workspaces.size()) + ")", body);
}

}  // namespace cuikit::report
