// Checking a model: every reference from one element to another names an element that exists.
// The rules work on the dump, one table row per place a reference takes, and the resolver the
// report uses too answers what each names.
#include <map>
#include <memory>
#include <set>

#include "../families/Families.h"
#include "../host/HostServices.h"
#include "../host/Text.h"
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

// The menu group a reference names: its holder's "menuGroup", else none.
std::string groupOf(const Json& holder) {
  auto it = holder.is_object() ? holder.find("menuGroup") : holder.end();
  return it != holder.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The model checked and the partial files it lists that were loaded: each reference is resolved
// in the menu group it names.
class Checker {
 public:
  Checker(const Json& dump, const std::vector<const Json*>& partials) : m_names(dump) {
    for (const Json* partial : partials)
      if (partial) m_partials.emplace_back(std::make_unique<Resolver>(*partial));
  }

  void references(const Json& dump, std::vector<CuikitFinding>& findings) const {
    for (const ReferenceRow& row : kReferences) {
      for (const DumpMatch& m : findInDump(dump, row.pattern)) {
        if (!m.value->is_string()) continue;
        std::string target = m.value->get<std::string>();
        if (target.empty()) continue;
        const Json& holder = *m.parents.back();
        if (row.when == When::MacroCommand &&
            !(holder.contains("commandType") && holder["commandType"] == 1))
          continue;
        const Resolver* names = &m_names;
        if (row.when == When::OwnGroup) names = resolverOf(groupOf(holder));
        if (row.when == When::OwnGroupTab)
          names = m.parents.size() >= 3 ? resolverOf(groupOf(*m.parents[m.parents.size() - 3]))
                                        : nullptr;
        if (!names) continue;
        Resolution found = names->resolve(row.kind, target);
        if (found.answer == Answer::OtherGroup) {
          // "GROUP.ALIAS" of a partial file's menu group.
          size_t dot = target.find('.');
          names = resolverOf(target.substr(0, dot));
          if (!names || names == &m_names) continue;
          found = names->resolve(row.kind, target.substr(dot + 1));
        }
        if (found.answer != Answer::Missing) continue;
        std::string message =
            std::string("no ") + nounOf(row.kind) + " is named \"" + found.name + "\"";
        if (names != &m_names) message += " in the partial file of " + names->groupName();
        findings.push_back({m.place, message});
      }
    }
  }

 private:
  // The resolver of a menu group: this one, a loaded partial file's, or none.
  const Resolver* resolverOf(const std::string& group) const {
    if (m_names.isThisGroup(group)) return &m_names;
    for (const auto& partial : m_partials)
      if (partial->isThisGroup(group)) return partial.get();
    return nullptr;
  }

  Resolver m_names;
  std::vector<std::unique_ptr<Resolver>> m_partials;
};

void repeatedUids(const Json& dump, std::vector<CuikitFinding>& findings) {
  std::set<std::string> reported;
  // Per family of the registry, the lists whose elements must not share a UID.
  for (const FamilyRow& family : families())
    for (const UniqueUids& row : family.unique) {
      if (!row.noun) continue;
      std::map<std::string, std::string> first;
      for (const DumpMatch& m : findInDump(dump, "/" + std::string(family.dumpKey) + row.below)) {
        if (!m.value->is_string() || m.value->get<std::string>().empty()) continue;
        auto [at, inserted] =
            first.emplace(nameKey(m.value->get<std::string>(), row.exact), m.place);
        if (!inserted && reported.insert(m.place).second)
          findings.push_back({m.place, std::string("the ") + row.noun + " UID \"" +
                                           m.value->get<std::string>() +
                                           "\" is used again (first at " + at->second + ")"});
      }
    }
  // Within any one list: two buttons of one toolbar, two items of one menu.
  std::map<std::string, std::string> firstInList;
  for (const DumpMatch& m : findInDump(dump, "/**/uid")) {
    if (m.parents.size() < 2 || !m.parents[m.parents.size() - 2]->is_array()) continue;
    if (!m.value->is_string() || m.value->get<std::string>().empty()) continue;
    std::string element = m.place.substr(0, m.place.rfind('/'));
    std::string list = element.substr(0, element.rfind('/'));
    bool exact = placeMatches("/macroGroups/*/macros", list);
    auto [at, inserted] =
        firstInList.emplace(list + '\x1f' + nameKey(m.value->get<std::string>(), exact), m.place);
    if (!inserted && reported.insert(m.place).second)
      findings.push_back({m.place, "the UID \"" + m.value->get<std::string>() +
                                       "\" is used again in this list (first at " + at->second +
                                       ")"});
  }
}

// The last part of a stored name, with either separator: "@CAD@\\BCS_PAR16.bmp" is "BCS_PAR16.bmp".
std::string lastPart(const std::string& name) {
  size_t slash = name.find_last_of("/\\");
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Every image an element names (the base record of a macro is its past, not looked for) that is
// neither in the package nor in one of the folders.
void missingImages(const Json& dump, const std::vector<PdString>& folders,
                   std::vector<CuikitFinding>& findings) {
  std::set<std::string> inPackage;
  for (const DumpMatch& m : findInDump(dump, "/imageFiles/*"))
    if (m.value->is_string()) {
      inPackage.insert(foldedUtf8(m.value->get<std::string>()));
      inPackage.insert(foldedUtf8(lastPart(m.value->get<std::string>())));
    }
  std::map<std::string, bool> found;  // by folded name, what was looked up once
  auto present = [&](const std::string& name) {
    std::string key = foldedUtf8(name);
    if (inPackage.count(key) || inPackage.count(foldedUtf8(lastPart(name)))) return true;
    auto [it, fresh] = found.emplace(key, false);
    if (fresh) {
      PdString file, part = PdString::fromUtf8(lastPart(name));
      for (const PdString& folder : folders)
        if (!part.isEmpty() && cuikitFindIgnoringCase(file, folder.constPtr(), part.constPtr()))
          it->second = true;
    }
    return it->second;
  };
  for (const char* pattern : {"/**/smallImage", "/**/largeImage"}) {
    for (const DumpMatch& m : findInDump(dump, pattern)) {
      if (!m.value->is_string() || m.value->get<std::string>().empty()) continue;
      if (m.place.find("/base/") != std::string::npos) continue;
      const std::string name = m.value->get<std::string>();
      if (!present(name))
        findings.push_back({m.place, "the image \"" + name +
                                         "\" is neither in the package nor in an image folder"});
    }
  }
}

}  // namespace

std::vector<CuikitFinding> checkDump(const Json& dump) {
  std::vector<CuikitFinding> findings;
  Checker(dump, {}).references(dump, findings);
  repeatedUids(dump, findings);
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

std::vector<CuikitCheckFinding> cuikitCheckSection(CKvCustSection* section,
                                                   const CuikitCheckOptions& options) {
  if (!section) return {};
  try {
    const Json dump = dumpJson(section);
    std::vector<Json> partialDumps;
    partialDumps.reserve(options.partials.size());
    std::vector<const Json*> partials;
    for (CKvCustSection* partial : options.partials)
      partials.push_back(partial ? &partialDumps.emplace_back(dumpJson(partial)) : nullptr);
    std::vector<CuikitFinding> findings;
    Checker(dump, options.checkPartials ? partials : std::vector<const Json*>{})
        .references(dump, findings);
    repeatedUids(dump, findings);
    if (options.checkImages) missingImages(dump, options.imageFolders, findings);
    if (options.checkPartials) {
      for (const DumpMatch& m : findInDump(dump, "/partialFiles/*")) {
        size_t index = std::stoul(m.place.substr(m.place.rfind('/') + 1));
        if (index >= partials.size() || !partials[index])
          findings.push_back(
              {m.place, "the partial file \"" +
                            (m.value->is_string() ? m.value->get<std::string>() : std::string()) +
                            "\" is not beside the file"});
      }
    }
    std::vector<CuikitCheckFinding> named;
    for (CuikitFinding& f : findings) {
      CuikitCheckFinding n;
      static_cast<CuikitFinding&>(n) = std::move(f);
      n.element = labelAt(dump, n.place);
      named.push_back(std::move(n));
    }
    return named;
  } catch (...) {
    return {};
  }
}
