// Checking a model: every reference from one element to another names an element that exists.
// The rules work on the dump, one table row per place a reference takes, and the resolver the
// report uses too answers what each names.
#include <map>

#include "../families/Families.h"
#include "../json/JsonWrite.h"
#include "../section/CustSection.h"
#include "Inspect.h"
#include "InspectInternal.h"
#include "Resolve.h"

namespace cuikit {

namespace {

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
  ReferenceKind kind;
  When when;
};
constexpr ReferenceRow kReferences[] = {
    {"/**/menuMacroID", ReferenceKind::Macro, When::Always},
    {"/**/commandID", ReferenceKind::Macro, When::MacroCommand},
    {"/popMenus/*/items/*/popMenuUID", ReferenceKind::PopMenu, When::Always},
    {"/toolbars/*/items/*/targetAlias", ReferenceKind::ToolbarAlias, When::Always},
    {"/ribbon/tabSources/*/panelReferences/*/panelId", ReferenceKind::RibbonPanel, When::Always},
    {"/ribbon/tabSelectors/*/tabs/*", ReferenceKind::RibbonTab, When::Always},
    {"/workspaces/list/*/wsPops/*/popMenuUID", ReferenceKind::PopMenu, When::OwnGroup},
    {"/workspaces/list/*/wsToolbars/*/toolbarUID", ReferenceKind::Toolbar, When::OwnGroup},
    {"/workspaces/list/*/wsRibbon/tabReferences/*/tabId", ReferenceKind::RibbonTab, When::OwnGroup},
    {"/workspaces/list/*/wsRibbon/tabReferences/*/panelReferences/*/panelId",
     ReferenceKind::RibbonPanel, When::OwnGroupTab},
    {"/workspaces/list/*/wsQat/toolbarId", ReferenceKind::QuickAccessToolbar, When::OwnGroup},
};

bool sameGroup(const Json& holder, const Resolver& names) {
  return holder.is_object() && holder.contains("menuGroup") && holder["menuGroup"].is_string() &&
         names.isThisGroup(holder["menuGroup"].get<std::string>());
}

}  // namespace

std::vector<CuikitFinding> checkDump(const Json& dump) {
  std::vector<CuikitFinding> findings;
  const Resolver names(dump);
  for (const ReferenceRow& row : kReferences) {
    for (const DumpMatch& m : findInDump(dump, row.pattern)) {
      if (!m.value->is_string()) continue;
      std::string target = m.value->get<std::string>();
      if (target.empty()) continue;
      const Json& holder = *m.parents.back();
      if (row.when == When::MacroCommand &&
          !(holder.contains("commandType") && holder["commandType"] == 1))
        continue;
      if (row.when == When::OwnGroup && !sameGroup(holder, names)) continue;
      if (row.when == When::OwnGroupTab &&
          !(m.parents.size() >= 3 && sameGroup(*m.parents[m.parents.size() - 3], names)))
        continue;
      Resolution found = names.resolve(row.kind, target);
      if (found.answer == Answer::Missing)
        findings.push_back(
            {m.place, std::string("no ") + nounOf(row.kind) + " is named \"" + found.name + "\""});
    }
  }
  // Per family of the registry, the lists whose elements must not share a UID.
  for (const FamilyRow& family : families())
    for (const UniqueUids& row : family.unique) {
      if (!row.noun) continue;
      std::map<std::string, std::string> first;
      for (const DumpMatch& m : findInDump(dump, "/" + std::string(family.dumpKey) + row.below)) {
        if (!m.value->is_string() || m.value->get<std::string>().empty()) continue;
        auto [at, inserted] =
            first.emplace(nameKey(m.value->get<std::string>(), row.exact), m.place);
        if (!inserted)
          findings.push_back({m.place, std::string("the ") + row.noun + " UID \"" +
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
