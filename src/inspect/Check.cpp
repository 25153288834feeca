// Checking a model: every reference from one element to another names an element that exists.
// The rules work on the dump, one table row per kind of reference, so every family's fields
// are checked by the place they take in the dump.
#include <map>
#include <set>
#include <string_view>

#include "../host/Text.h"
#include "../json/JsonWrite.h"
#include "../section/CustSection.h"
#include "Inspect.h"

namespace cuikit {

namespace {

enum class Kind {
  Macro,
  PopMenu,
  Toolbar,
  ToolbarAlias,
  RibbonPanel,
  RibbonTab,
  QuickAccessToolbar
};

struct KindName {
  Kind kind;
  const char* noun;
  bool exact;  // macro UIDs compare as exact text, everything else ignoring case
};
constexpr KindName kKinds[] = {
    {Kind::Macro, "macro", true},
    {Kind::PopMenu, "pop menu", false},
    {Kind::Toolbar, "toolbar", false},
    {Kind::ToolbarAlias, "toolbar alias", false},
    {Kind::RibbonPanel, "ribbon panel", false},
    {Kind::RibbonTab, "ribbon tab", false},
    {Kind::QuickAccessToolbar, "quick access toolbar", false},
};

const KindName& nameOf(Kind kind) {
  for (const KindName& k : kKinds)
    if (k.kind == kind) return k;
  return kKinds[0];
}

// Where the identifiers of each kind are defined. "*" is any key or index.
struct DefinitionRow {
  Kind kind;
  const char* pattern;
};
constexpr DefinitionRow kDefinitions[] = {
    {Kind::Macro, "/macroGroups/*/macros/*/uid"},
    {Kind::PopMenu, "/popMenus/*/uid"},
    {Kind::Toolbar, "/toolbars/*/uid"},
    {Kind::ToolbarAlias, "/toolbars/*/aliases/*"},
    {Kind::RibbonPanel, "/ribbon/panelSources/*/uid"},
    {Kind::RibbonTab, "/ribbon/tabSources/*/uid"},
    {Kind::QuickAccessToolbar, "/quickAccessToolbars/*/uid"},
};

// Families whose elements must not share a UID. Macros compare as exact text, the rest
// ignoring case.
struct UniqueRow {
  const char* family;
  const char* pattern;
  bool exact;
};
constexpr UniqueRow kUnique[] = {
    {"macro", "/macroGroups/*/macros/*/uid", true},
    {"accelerator", "/accelerators/*/uid", false},
    {"pop menu", "/popMenus/*/uid", false},
    {"toolbar", "/toolbars/*/uid", false},
    {"ribbon panel", "/ribbon/panelSources/*/uid", false},
    {"ribbon tab", "/ribbon/tabSources/*/uid", false},
    {"quick access toolbar", "/quickAccessToolbars/*/uid", false},
    {"double-click action", "/doubleClickActions/*/uid", false},
    {"tablet menu", "/tabletMenus/*/uid", false},
    {"digitizer button group", "/digitizerButtonGroups/*/uid", false},
    {"image menu", "/imageMenus/*/uid", false},
    {"mouse button group", "/mouseButtonGroups/*/uid", false},
    {"workspace", "/workspaces/list/*/uid", false},
};

// What a reference needs of its surroundings before it is checked.
enum class When {
  Always,
  MacroCommand,  // a command holder whose commandType is 1 (a macro)
  OwnGroup,      // a workspace reference whose "menuGroup" names this menu group
  OwnGroupTab,   // a panel of a workspace tab reference whose tab names this menu group
};

// References; "**" is any depth.
struct ReferenceRow {
  const char* pattern;
  Kind kind;
  When when;
};
constexpr ReferenceRow kReferences[] = {
    {"/**/menuMacroID", Kind::Macro, When::Always},
    {"/**/commandID", Kind::Macro, When::MacroCommand},
    {"/popMenus/*/items/*/popMenuUID", Kind::PopMenu, When::Always},
    {"/toolbars/*/items/*/targetAlias", Kind::ToolbarAlias, When::Always},
    {"/ribbon/tabSources/*/panelReferences/*/panelId", Kind::RibbonPanel, When::Always},
    {"/ribbon/tabSelectors/*/tabs/*", Kind::RibbonTab, When::Always},
    {"/workspaces/list/*/wsPops/*/popMenuUID", Kind::PopMenu, When::OwnGroup},
    {"/workspaces/list/*/wsToolbars/*/toolbarUID", Kind::Toolbar, When::OwnGroup},
    {"/workspaces/list/*/wsRibbon/tabReferences/*/tabId", Kind::RibbonTab, When::OwnGroup},
    {"/workspaces/list/*/wsRibbon/tabReferences/*/panelReferences/*/panelId", Kind::RibbonPanel,
     When::OwnGroupTab},
    {"/workspaces/list/*/wsQat/toolbarId", Kind::QuickAccessToolbar, When::OwnGroup},
};

std::vector<std::string_view> segments(std::string_view pattern) {
  std::vector<std::string_view> parts;
  size_t start = 1;
  while (start <= pattern.size()) {
    size_t end = pattern.find('/', start);
    if (end == std::string_view::npos) end = pattern.size();
    parts.push_back(pattern.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

struct Match {
  std::string place;
  const Json* value;
  std::vector<const Json*> parents;  // outermost first
};

void collect(const Json& node, const std::vector<std::string_view>& pattern, size_t at,
             const std::string& place, std::vector<const Json*>& parents, std::vector<Match>& out) {
  if (at == pattern.size()) {
    out.push_back({place, &node, parents});
    return;
  }
  std::string_view step = pattern[at];
  auto visitChildren = [&](auto visit) {
    if (node.is_object()) {
      for (const auto& [key, child] : node.items()) visit(key, child);
    } else if (node.is_array()) {
      for (size_t i = 0; i < node.size(); ++i) visit(std::to_string(i), node[i]);
    }
  };
  parents.push_back(&node);
  if (step == "**") {
    // This step matches nothing, or one more level with the same step still to come.
    collect(node, pattern, at + 1, place, parents, out);
    visitChildren([&](const std::string& key, const Json& child) {
      if (child.is_structured()) collect(child, pattern, at, place + "/" + key, parents, out);
    });
  } else {
    visitChildren([&](const std::string& key, const Json& child) {
      if (step == "*" || step == key)
        collect(child, pattern, at + 1, place + "/" + key, parents, out);
    });
  }
  parents.pop_back();
}

std::vector<Match> find(const Json& dump, const char* pattern) {
  std::vector<Match> out;
  std::vector<const Json*> parents;
  collect(dump, segments(pattern), 0, "", parents, out);
  return out;
}

std::string folded(const std::string& text, bool exact) {
  if (exact) return text;
  return foldedUtf8(text);
}

bool sameGroup(const Json& holder, const std::string& group) {
  return holder.is_object() && holder.contains("menuGroup") && holder["menuGroup"].is_string() &&
         equalsIgnoringCase(PdString::fromUtf8(holder["menuGroup"].get<std::string>()).view(),
                            PdString::fromUtf8(group).view());
}

}  // namespace

std::vector<CuikitFinding> checkDump(const Json& dump) {
  std::vector<CuikitFinding> findings;
  std::string group = dump.at("menuGroup").at("name").get<std::string>();
  std::set<std::pair<Kind, std::string>> defined;
  for (const DefinitionRow& row : kDefinitions)
    for (const Match& m : find(dump, row.pattern))
      if (m.value->is_string())
        defined.insert({row.kind, folded(m.value->get<std::string>(), nameOf(row.kind).exact)});

  for (const ReferenceRow& row : kReferences) {
    for (const Match& m : find(dump, row.pattern)) {
      if (!m.value->is_string()) continue;
      std::string target = m.value->get<std::string>();
      if (target.empty()) continue;
      const Json& holder = *m.parents.back();
      if (row.when == When::MacroCommand &&
          !(holder.contains("commandType") && holder["commandType"] == 1))
        continue;
      if (row.when == When::OwnGroup && !sameGroup(holder, group)) continue;
      if (row.when == When::OwnGroupTab &&
          !(m.parents.size() >= 3 && sameGroup(*m.parents[m.parents.size() - 3], group)))
        continue;
      if (row.kind == Kind::ToolbarAlias) {
        // "GROUP.ALIAS" names a toolbar of that menu group; another group's is not ours to check.
        size_t dot = target.find('.');
        if (dot != std::string::npos) {
          if (!equalsIgnoringCase(PdString::fromUtf8(target.substr(0, dot)).view(),
                                  PdString::fromUtf8(group).view()))
            continue;
          target = target.substr(dot + 1);
        }
      }
      const KindName& kind = nameOf(row.kind);
      if (!defined.count({row.kind, folded(target, kind.exact)}))
        findings.push_back(
            {m.place, std::string("no ") + kind.noun + " is named \"" + target + "\""});
    }
  }
  for (const UniqueRow& row : kUnique) {
    std::map<std::string, std::string> first;
    for (const Match& m : find(dump, row.pattern)) {
      if (!m.value->is_string() || m.value->get<std::string>().empty()) continue;
      auto [at, inserted] = first.emplace(folded(m.value->get<std::string>(), row.exact), m.place);
      if (!inserted)
        findings.push_back({m.place, std::string("the ") + row.family + " UID \"" +
                                         m.value->get<std::string>() +
                                         "\" is used again (first at " + at->second + ")"});
    }
  }
  return findings;
}

}  // namespace cuikit

using namespace cuikit;

std::vector<CuikitFinding> cuikitCheckSection(CKvCustSection* section) {
  if (!section) return {};
  try {
    return checkDump(dumpJson(section));
  } catch (...) {
    return {};
  }
}
