// Where a macro, a command or an image is used: every element whose dump names it.
#include <algorithm>
#include <map>
#include <set>

#include "../host/Text.h"
#include "../json/JsonRead.h"
#include "Inspect.h"
#include "InspectInternal.h"
#include "References.h"

namespace cuikit {

namespace {

std::string familyAt(const Json& dump, const std::string& place) {
  std::vector<ElementName> chain = elementsAt(dump, place);
  return chain.empty() ? std::string("file") : chain.back().family;
}

// The UIDs of the macros that answer to the text: the macro of that UID, and every macro whose
// command contains it; each with how its users run it.
std::map<std::string, std::string> macrosAnswering(const Json& dump, const std::string& what) {
  std::map<std::string, std::string> macros;
  for (const DumpMatch& m : findInDump(dump, "/macroGroups/*/macros/*")) {
    const Json& macro = *m.value;
    std::string uid = macro.value("uid", "");
    std::string command;
    if (macro.contains("current")) command = macro["current"].value("command", "");
    if (uid == what)
      macros.emplace(uid, "runs macro " + uid);
    else if (!what.empty() && command.find(what) != std::string::npos)
      macros.emplace(uid, "runs \"" + command + "\" (macro " + uid + ")");
  }
  return macros;
}

// Every leaf place of the dump numbered in the order the dump prints it.
void documentOrder(const Json& node, const std::string& place,
                   std::map<std::string, size_t>& rank) {
  if (node.is_object()) {
    for (const auto& [key, child] : node.items())
      documentOrder(child, place + "/" + pointerStep(key), rank);
  } else if (node.is_array()) {
    for (size_t i = 0; i < node.size(); ++i)
      documentOrder(node[i], place + "/" + std::to_string(i), rank);
  } else {
    rank.emplace(place, rank.size());
  }
}

}  // namespace

std::vector<CuikitUse> findUses(const Json& dump, const std::string& what) {
  std::vector<CuikitUse> uses;
  if (what.empty()) return uses;
  auto add = [&](const std::string& place, std::string how) {
    uses.push_back({labelAt(dump, place), familyAt(dump, place), place, std::move(how)});
  };
  const std::map<std::string, std::string> macros = macrosAnswering(dump, what);
  std::set<std::string> seen;
  for (const Reference& r : referencesIn(dump)) {
    if (r.kind != ReferenceKind::Macro) continue;
    auto it = macros.find(r.name());
    if (it != macros.end() && seen.insert(r.match.place).second) add(r.match.place, it->second);
  }
  const std::string image = foldedUtf8(lastPartOf(what));
  for (const DumpMatch& m : imagesIn(dump)) {
    const std::string& name = m.value->get_ref<const std::string&>();
    if (foldedUtf8(lastPartOf(name)) == image) add(m.place, "shows " + name);
  }
  // In model order: the order of the places in the dump.
  std::map<std::string, size_t> rank;
  documentOrder(dump, "", rank);
  std::stable_sort(uses.begin(), uses.end(), [&](const CuikitUse& a, const CuikitUse& b) {
    return rank[a.place] < rank[b.place];
  });
  return uses;
}

}  // namespace cuikit

using namespace cuikit;

std::vector<CuikitUse> cuikitFindUses(CKvCustSection* section, const std::string& what) {
  if (!section) return {};
  try {
    return findUses(dumpJson(section), what);
  } catch (...) {
    return {};
  }
}

std::vector<CuikitUse> cuikitReferencesIntoGroup(CKvCustSection* main, const std::string& group) {
  if (!main || group.empty()) return {};
  try {
    const Json dump = dumpJson(main);
    std::vector<CuikitUse> references;
    const std::string key = foldedUtf8(group);
    for (const DumpMatch& m : findInDump(dump, "/workspaces/list/*/**/menuGroup")) {
      if (!m.value->is_string() || foldedUtf8(m.value->get<std::string>()) != key) continue;
      std::string holder = m.place.substr(0, m.place.rfind('/'));
      references.push_back({labelAt(dump, holder), familyAt(dump, holder), holder,
                            "refers to menu group " + m.value->get<std::string>()});
    }
    return references;
  } catch (...) {
    return {};
  }
}
