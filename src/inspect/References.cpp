/*
 * Collects references and image names by running fixed path patterns over a dump node, then
 * dropping matches that are empty, not text, or ruled out by their surroundings.
 */
#include "References.h"

namespace cuikit {

namespace {

struct ReferencePlace {
  const char* pattern;
  ReferenceKind kind;
  bool onlyMacroCommand;  // the holder's commandType must be 1
};
constexpr ReferencePlace kPlaces[] = {
    {"/**/menuMacroID", ReferenceKind::Macro, false},
    {"/**/commandID", ReferenceKind::Macro, true},
    {"/**/popMenuUID", ReferenceKind::PopMenu, false},
    {"/**/targetAlias", ReferenceKind::ToolbarAlias, false},
    {"/**/panelReferences/*/panelId", ReferenceKind::RibbonPanel, false},
};

bool nonEmptyText(const DumpMatch& m) {
  return m.value->is_string() && !m.value->get_ref<const std::string&>().empty();
}

}  // namespace

std::vector<Reference> referencesIn(const Json& node) {
  std::vector<Reference> found;
  // Results are grouped by table row, not by position in the dump: all menuMacroID matches come
  // before the first commandID.
  for (const ReferencePlace& row : kPlaces) {
    for (DumpMatch& m : findInDump(node, row.pattern)) {
      if (!nonEmptyText(m)) continue;
      if (row.onlyMacroCommand) {
        // The last parent is the object holding commandID. The contains test must come first,
        // because reading an absent key of a const object is undefined.
        const Json& holder = *m.parents.back();
        if (!(holder.contains("commandType") && holder["commandType"] == 1)) continue;
      }
      found.push_back({row.kind, std::move(m)});
    }
  }
  return found;
}

std::vector<DumpMatch> imagesIn(const Json& node) {
  std::vector<DumpMatch> found;
  for (const char* pattern : {"/**/smallImage", "/**/largeImage"})
    for (DumpMatch& m : findInDump(node, pattern))
      if (nonEmptyText(m) && m.place.find("/base/") == std::string::npos)
        found.push_back(std::move(m));
  return found;
}

// "icons/a\b.png" gives "b.png"; a name ending in a separator gives an empty string.
std::string lastPartOf(const std::string& name) {
  size_t slash = name.find_last_of("/\\");
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace cuikit
