// Names and the elements they stand for, read once from the dump.
#include "Resolve.h"

#include "../host/Text.h"
#include "../json/JsonRead.h"

namespace cuikit {

namespace {

struct KindRow {
  ReferenceKind kind;
  const char* noun;
  bool exact;           // macro UIDs compare as exact text, everything else ignoring case
  const char* pattern;  // where the names of the kind are defined
  size_t up;            // how many steps above the name its element is
};
// Rows must stand in the order of ReferenceKind, because rowOf indexes by the enumeration's value.
// The assertion below checks only the number of rows, so two swapped rows would still compile and
// answer for each other's kind.
constexpr KindRow kKinds[] = {
    {ReferenceKind::Macro, "macro", true, "/macroGroups/*/macros/*/uid", 1},
    {ReferenceKind::PopMenu, "pop menu", false, "/popMenus/*/uid", 1},
    {ReferenceKind::Toolbar, "toolbar", false, "/toolbars/*/uid", 1},
    {ReferenceKind::ToolbarAlias, "toolbar alias", false, "/toolbars/*/aliases/*", 2},
    {ReferenceKind::RibbonPanel, "ribbon panel", false, "/ribbon/panelSources/*/uid", 1},
    {ReferenceKind::RibbonTab, "ribbon tab", false, "/ribbon/tabSources/*/uid", 1},
    {ReferenceKind::QuickAccessToolbar, "quick access toolbar", false, "/quickAccessToolbars/*/uid",
     1},
};
static_assert(std::size(kKinds) == kReferenceKinds);

const KindRow& rowOf(ReferenceKind kind) { return kKinds[size_t(kind)]; }

// Splits after the leading slash: "/a/b" gives "a" and "b", and an empty pattern gives no parts.
// The parts are views into the argument, whose text must outlive them.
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

// Walks the dump depth first, matching one pattern step per level. The parents vector is a stack
// shared by the whole recursion, and each match takes its own copy, outermost first. Matches hold
// pointers into the dump, so the dump must outlive them.
void collect(const Json& node, const std::vector<std::string_view>& pattern, size_t at,
             const std::string& place, std::vector<const Json*>& parents,
             std::vector<DumpMatch>& out) {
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
  // For a "**" step the node is pushed here and again by the call that tries the next step on the
  // same node. The last parent is still the direct holder, but counting further up is reliable
  // only for patterns without "**".
  parents.push_back(&node);
  if (step == "**") {
    // This step matches nothing, or one more level with the same step still to come.
    collect(node, pattern, at + 1, place, parents, out);
    visitChildren([&](const std::string& key, const Json& child) {
      // Scalars have no children to search; one that is itself the target is matched by the next
      // step, tried on its holder above.
      if (child.is_structured())
        collect(child, pattern, at, place + "/" + pointerStep(key), parents, out);
    });
  } else {
    visitChildren([&](const std::string& key, const Json& child) {
      // The pattern step is compared with the plain key, while the place is built from the
      // pointerStep form.
      if (step == "*" || step == key)
        collect(child, pattern, at + 1, place + "/" + pointerStep(key), parents, out);
    });
  }
  parents.pop_back();
}

// The elements of the dump by where they stand, the deeper rows after the ones they sit in.
struct ElementRow {
  const char* pattern;
  const char* family;
  const char* noun;
  bool named = true;  // false: the report names what it holds without it (a macro's group)
};
constexpr ElementRow kElements[] = {
    {"/menuGroup", "menu group", "menu group"},
    {"/macroGroups/*", "macro group", "macro group", false},
    {"/macroGroups/*/macros/*", "macro", "macro"},
    {"/accelerators/*", "accelerator", "accelerator"},
    {"/popMenus/*", "pop menu", "menu"},
    {"/popMenus/*/items/*", "pop menu item", "item"},
    {"/toolbars/*", "toolbar", "toolbar"},
    {"/toolbars/*/items/*", "toolbar item", "item"},
    {"/ribbon/panelSources/*", "ribbon panel", "panel"},
    {"/ribbon/panelSources/*/**/items/*", "ribbon item", "item"},
    {"/ribbon/panelSources/*/dialogBoxLauncher", "ribbon item", "dialog box launcher"},
    {"/ribbon/tabSources/*", "ribbon tab", "tab"},
    {"/ribbon/tabSources/*/panelReferences/*", "panel reference", "panel reference"},
    {"/ribbon/tabSelectors/*", "tab selector", "tab selector"},
    {"/quickAccessToolbars/*", "quick access toolbar", "quick access toolbar"},
    {"/quickAccessToolbars/*/items/*", "quick access item", "item"},
    {"/doubleClickActions/*", "double-click action", "double-click action"},
    {"/tabletMenus/*", "tablet menu", "tablet menu"},
    {"/tabletMenus/*/items/*", "tablet menu item", "item"},
    {"/digitizerButtonGroups/*", "digitizer button group", "digitizer buttons"},
    {"/digitizerButtonGroups/*/items/*", "digitizer button", "button"},
    {"/imageMenus/*", "image menu", "image menu"},
    {"/imageMenus/*/items/*", "image menu item", "item"},
    {"/mouseButtonGroups/*", "mouse button group", "mouse buttons"},
    {"/mouseButtonGroups/*/items/*", "mouse button", "button"},
    {"/workspaces/list/*", "workspace", "workspace"},
    {"/workspaces/list/*/wsPops/*", "workspace menu", "menu"},
    {"/workspaces/list/*/wsToolbars/*", "workspace toolbar", "toolbar"},
    {"/workspaces/list/*/wsRibbon/tabReferences/*", "workspace tab", "tab"},
    {"/workspaces/list/*/wsRibbon/tabReferences/*/panelReferences/*", "workspace panel", "panel"},
};

// The first name an element has: its name triple, or the field its family names it by.
std::string nameOf(const Json& element) {
  // The order decides which name wins, and empty texts are passed over: with an empty name and a
  // displayName of "Draw", the result is "Draw". A "current" record, where there is one, is asked
  // before both lists.
  static const char* const kTriples[] = {"name", "flyoutName", "dialogTitle", "displayName",
                                         "workspaceName"};
  static const char* const kTexts[] = {"name", "text", "control", "rule", "displayText"};
  if (!element.is_object()) return {};
  auto textAt = [&](const Json& holder, const char* key) -> std::string {
    auto it = holder.find(key);
    if (it == holder.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_object()) {
      auto text = it->find("text");
      if (text != it->end() && text->is_string()) return text->get<std::string>();
    }
    return {};
  };
  if (auto current = element.find("current"); current != element.end())
    if (std::string name = textAt(*current, "name"); !name.empty()) return name;
  for (const char* key : kTriples)
    if (std::string name = textAt(element, key); !name.empty()) return name;
  for (const char* key : kTexts)
    if (std::string name = textAt(element, key); !name.empty()) return name;
  return {};
}

// A place that is malformed or does not exist in this dump makes the library throw; callers get
// null instead.
const Json* nodeAt(const Json& dump, const std::string& place) {
  try {
    return &dump.at(nlohmann::json_pointer<std::string>(place));
  } catch (...) {
    return nullptr;
  }
}

}  // namespace

bool placeMatches(std::string_view pattern, std::string_view place) {
  std::vector<std::string_view> want = segments(pattern), have = segments(place);
  if (place.empty()) have.clear();
  // Steps matched so far, with "**" taking any number of steps.
  auto match = [&](auto& self, size_t p, size_t h) -> bool {
    if (p == want.size()) return h == have.size();
    if (want[p] == "**") {
      // The bound includes have.size(), so "**" can also swallow everything that is left.
      for (size_t k = h; k <= have.size(); ++k)
        if (self(self, p + 1, k)) return true;
      return false;
    }
    return h < have.size() && (want[p] == "*" || want[p] == have[h]) && self(self, p + 1, h + 1);
  };
  return match(match, 0, 0);
}

// Tests each prefix of the place from the shortest on, so the result runs from the outermost
// element to the innermost. "/toolbars/2/items/0/name" gives the toolbar, then its item; the
// prefixes "/toolbars", "/toolbars/2/items" and the full place match no row.
std::vector<ElementName> elementsAt(const Json& dump, const std::string& place) {
  std::vector<ElementName> out;
  for (size_t end = place.find('/', 1);; end = place.find('/', end + 1)) {
    std::string prefix = place.substr(0, end);
    for (const ElementRow& row : kElements) {
      if (!placeMatches(row.pattern, prefix)) continue;
      // The element may be absent from this dump; the entry is then still added, with its family
      // and noun but without UID or name.
      const Json* element = nodeAt(dump, prefix);
      std::string uid;
      if (element && element->is_object())
        if (auto it = element->find("uid"); it != element->end() && it->is_string())
          uid = it->get<std::string>();
      out.push_back(
          {prefix, row.family, row.noun, uid, element ? nameOf(*element) : "", row.named});
      // The first matching row wins, so a prefix yields at most one element.
      break;
    }
    if (end == std::string::npos) break;
  }
  // A place inside no known element belongs to the file as a whole, so callers always get at least
  // one entry.
  if (out.empty()) out.push_back({"", "file", "file", "", "", true});
  return out;
}

// Only the first element shown brings its noun; later ones add just a name, or the UID when the
// name is empty, as in "toolbar Company › Line".
std::string labelAt(const Json& dump, const std::string& place) {
  std::string label;
  std::vector<ElementName> chain = elementsAt(dump, place);
  for (const ElementName& element : chain) {
    // An unnamed row is skipped unless it is the last one, so a macro's label leaves out its group
    // while the group's own label still shows it. Comparing addresses works because the loop takes
    // references into chain.
    if (!element.named && &element != &chain.back()) continue;
    if (label.empty()) {
      label = element.noun;
      if (!element.name.empty())
        label += " " + element.name;
      else if (!element.uid.empty())
        label += " " + element.uid;
    } else {
      label += " \xE2\x80\xBA " + (element.name.empty() ? element.uid : element.name);
    }
  }
  return label;
}

const char* nounOf(ReferenceKind kind) { return rowOf(kind).noun; }

// Names must go through this both when stored and when looked up, with the same exact flag, or the
// lookup misses.
std::string nameKey(const std::string& name, bool exact) {
  if (exact) return name;
  return foldedUtf8(name);
}

std::vector<DumpMatch> findInDump(const Json& dump, std::string_view pattern) {
  std::vector<DumpMatch> out;
  std::vector<const Json*> parents;
  collect(dump, segments(pattern), 0, "", parents, out);
  return out;
}

// Indexes every defined name by kind. The referents point into the dump, so it must outlive the
// resolver.
Resolver::Resolver(const Json& dump) {
  auto group = dump.find("menuGroup");
  if (group != dump.end() && group->is_object()) {
    auto name = group->find("name");
    if (name != group->end() && name->is_string()) m_group = name->get<std::string>();
  }
  for (const KindRow& row : kKinds) {
    for (const DumpMatch& m : findInDump(dump, row.pattern)) {
      // The size test keeps the subtraction below from wrapping round.
      if (!m.value->is_string() || m.parents.size() < row.up) continue;
      std::string place = m.place;
      // Removing steps turns the name's place into its element's: the alias at
      // "/toolbars/4/aliases/1" goes up 2 to "/toolbars/4", with index 4. For a macro the index
      // counts within its own group.
      for (size_t i = 0; i < row.up; ++i) place.erase(place.rfind('/'));
      // This has to be read before place is moved into the referent. A last step that does not
      // start with a number makes stoul throw.
      size_t index = std::stoul(place.substr(place.rfind('/') + 1));
      m_names[size_t(row.kind)].emplace(
          nameKey(m.value->get<std::string>(), row.exact),
          Referent{std::move(place), index, m.parents[m.parents.size() - row.up]});
    }
  }
}

// The pointer refers to an entry of m_names, so it must not be used after the resolver is gone.
const Referent* Resolver::find(ReferenceKind kind, const std::string& name) const {
  const auto& names = m_names[size_t(kind)];
  auto it = names.find(nameKey(name, rowOf(kind).exact));
  return it == names.end() ? nullptr : &it->second;
}

// Only toolbar aliases may carry a group prefix. In a group named "Company", "company.TB_DRAW" is
// looked up as "TB_DRAW", while "Other.TB_DRAW" is tried whole and then answered as OtherGroup,
// not Missing. Other kinds are looked up as they stand, dots included.
Resolution Resolver::resolve(ReferenceKind kind, const std::string& name) const {
  std::string looked = name;
  if (kind == ReferenceKind::ToolbarAlias) {
    // The first dot splits the name, so "A.B.C" means "B.C" in group "A".
    size_t dot = name.find('.');
    if (dot != std::string::npos) {
      if (!isThisGroup(name.substr(0, dot))) {
        // Another group's toolbar; an alias of ours that happens to hold a dot still counts.
        if (const Referent* r = find(kind, name)) return {Answer::Found, r, name};
        return {Answer::OtherGroup, nullptr, name};
      }
      looked = name.substr(dot + 1);
    }
  }
  const Referent* r = find(kind, looked);
  // The answer carries the name actually looked up, without this group's prefix. The lookup has to
  // come before the move that empties it.
  return {r ? Answer::Found : Answer::Missing, r, std::move(looked)};
}

bool Resolver::isThisGroup(const std::string& group) const {
  // The converted strings are temporaries that last until the comparison returns, so their views
  // must not be kept beyond it.
  return equalsIgnoringCase(PdString::fromUtf8(group).view(), PdString::fromUtf8(m_group).view());
}

}  // namespace cuikit
