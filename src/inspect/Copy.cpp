// Copying elements between models. The plan is made on the dumps: what the requested elements
// need, which of them the target already has in the same form (shared), and which clash (renamed
// or replaced). The renames are written into a copy of the source's dump, a scratch model is
// built from it, and each element goes into the target through its family's copyFrom.
#include <algorithm>
#include <map>
#include <set>

#include "../host/HostServices.h"
#include "../host/Paths.h"
#include "../host/Text.h"
#include "../json/JsonWrite.h"
#include "../macros/MenuMacro.h"
#include "../menus/PopMenu.h"
#include "../menus/Toolbar.h"
#include "../ribbon/QuickAccessToolbar.h"
#include "../ribbon/RibbonPanel.h"
#include "../ribbon/RibbonTab.h"
#include "../section/CustSection.h"
#include "../section/MenuGroup.h"
#include "Inspect.h"
#include "InspectInternal.h"
#include "References.h"

namespace cuikit {

namespace {

// How one family's element is put into the target: a new one, or in place of the target's.
using CopyInto = void (*)(CKvMenuGroup* from, CKvMenuGroup* to, const PdString& uid, bool replace);

// Looks the macro up by UID in the source and notes which macro group holds it. A UID the source
// lacks is skipped silently. With replace, a macro the target already has is overwritten where it
// stands, so it keeps its place in the target's own macro group even if the source files it under
// another name.
void copyMacro(CKvMenuGroup* from, CKvMenuGroup* to, const PdString& uid, bool replace) {
  int32_t group = -1, index = -1;
  CKvMenuMacro* source = from->getMacroGroupRoot()->findMacroByUID(uid.constPtr(), &group, &index);
  if (!source) return;
  CKvMacroGroupRoot* root = to->getMacroGroupRoot();
  if (replace) {
    if (CKvMenuMacro* existing = root->findMacroByUID(uid.constPtr(), nullptr, nullptr))
      return existing->copyFrom(source);
  }
  // Into the macro group of the same name, made when the target has none.
  CKvMacroGroup* sourceGroup = from->getMacroGroupRoot()->getMacroGroupAt(group);
  CKvMacroGroup* into = root->findMacroGroupByName(sourceGroup->getName().constPtr());
  if (!into) {
    into = root->createMacroGroup(sourceGroup->getName().constPtr());
    // Only a group made here takes the source's citizen; one the target already had keeps its own.
    into->setCitizen(sourceGroup->getCitizen().constPtr());
  }
  into->createMacro(uid.constPtr())->copyFrom(source);
}

// The lists of the families copied by UID alone.
CKvPopMenuRoot* popMenus(CKvMenuGroup* group) { return group->getPopMenuRoot(); }
CKvToolbarRoot* toolbars(CKvMenuGroup* group) { return group->getToolbarRoot(); }
CKvRibbonPanelSourceCollection* panels(CKvMenuGroup* group) {
  return group->getRibbonRoot()->getPanelSourceCollection();
}
CKvRibbonTabSourceCollection* tabs(CKvMenuGroup* group) {
  return group->getRibbonRoot()->getTabSourceCollection();
}
CKvQuickAccessToolbarRoot* quickAccess(CKvMenuGroup* group) {
  return group->getQuickAccessToolbarRoot();
}

// The element of that UID copied into the target's list: over the target's own with `replace`,
// else into a new element appended there.
template <auto list, auto find, auto create>
void copyByUID(CKvMenuGroup* from, CKvMenuGroup* to, const PdString& uid, bool replace) {
  auto* source = (list(from)->*find)(uid.constPtr());
  auto* root = list(to);
  // With replace the target's element is written over in place; when it is not found, the next
  // line makes a new one, as it does without replace.
  decltype(source) into = replace ? (root->*find)(uid.constPtr()) : nullptr;
  // The index -1 asks for a place at the end of the list.
  if (!into) into = (root->*create)(-1, uid.constPtr());
  if (source) into->copyFrom(source);
}

// The families that can be copied, in the order they go into the target (what is needed
// before what needs it).
struct FamilyRow {
  ReferenceKind kind;
  CopyInto copy;
};
// run() walks this table row by row, so its order decides the order of the writes, whatever order
// the elements were discovered in. A node whose kind has no row here would never be written.
constexpr FamilyRow kFamilies[] = {
    {ReferenceKind::Macro, copyMacro},
    {ReferenceKind::PopMenu,
     copyByUID<popMenus, &CKvPopMenuRoot::findPopMenuByUID, &CKvPopMenuRoot::createPopMenuAt>},
    {ReferenceKind::Toolbar,
     copyByUID<toolbars, &CKvToolbarRoot::findToolbarByUID, &CKvToolbarRoot::createToolbarAt>},
    {ReferenceKind::RibbonPanel,
     copyByUID<panels, &CKvRibbonPanelSourceCollection::findPanelSourceByUID,
               &CKvRibbonPanelSourceCollection::createPanelSourceAt>},
    {ReferenceKind::RibbonTab, copyByUID<tabs, &CKvRibbonTabSourceCollection::findTabSourceByUID,
                                         &CKvRibbonTabSourceCollection::createTabSourceAt>},
    {ReferenceKind::QuickAccessToolbar,
     copyByUID<quickAccess, &CKvQuickAccessToolbarRoot::findQuickAccessToolbarByUID,
               &CKvQuickAccessToolbarRoot::createQuickAccessToolbarAt>},
};

// New: the target has no element of that UID. Same: the target's element serves and nothing is
// written. Rename: the copy goes in beside the target's under another UID. Replace: the target's
// element takes the source's content and keeps the UID.
enum class Fate { New, Same, Rename, Replace };

// One element taking part in the copy, whether requested by name or pulled in by a reference.
// Nodes refer to each other by index, since m_nodes may reallocate while it grows.
struct Node {
  ReferenceKind kind = ReferenceKind::Macro;
  std::string place;  // in the source's dump
  const Json* element = nullptr;
  std::string uid;
  // Differs from uid only when the fate is Rename; the scratch model and the target are searched
  // by this one.
  std::string finalUid;
  Fate fate = Fate::New;
  std::string targetPlace;    // the target's element of the same UID, when there is one
  std::vector<size_t> needs;  // nodes this one refers to
  std::map<std::string, std::string> aliasRenames;  // a toolbar's aliases, folded, to new ones
};

// Macro UIDs are compared exactly, those of the other kinds by the looser form of nameKey.
bool exactKind(ReferenceKind kind) { return kind == ReferenceKind::Macro; }

// A missing UID gives an empty string; a UID that is not a string throws, which ends in the catch
// of cuikitCopyElements.
std::string uidOf(const Json& element) { return element.value("uid", ""); }

// The image files: found in the source's folders, shared or renamed in the target's folder.
struct ImagePlan {
  std::map<std::string, std::string> renames;         // folded last part to the new name
  // The pair holds the source first, while pdutCopyFile takes the target first.
  std::vector<std::pair<PdString, PdString>> copies;  // source file, target file
};

// Puts the number before the extension: "logo.png" with 2 gives "logo_2.png". A name without a
// dot, or with its only dot in front, gets it at the end: ".png" gives ".png_2".
std::string withSuffix(const std::string& name, int n) {
  size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return name + "_" + std::to_string(n);
  return name.substr(0, dot) + "_" + std::to_string(n) + name.substr(dot);
}

// Plans the whole copy on the two dumps before the target model is touched. It keeps references to
// the request and the result, so both must outlive it, and it is meant for a single run().
class Copier {
 public:
  Copier(CKvCustSection* source, CKvCustSection* target, const CuikitCopyRequest& request,
         CuikitCopyResult& result)
      : m_target(target),
        m_request(request),
        m_result(result),
        m_sourceDump(dumpJson(source)),
        m_targetDump(dumpJson(target)),
        m_sourceNames(m_sourceDump),
        m_targetNames(m_targetDump) {}

  // The steps depend on each other: fates need the full set of nodes, aliases need the fates, and
  // the rewritten dump needs the final UIDs, alias renames and image renames. Until the scratch
  // model is built, a failure leaves the target model and the image folder as they were.
  bool run() {
    if (!requested()) return false;
    // An index and a fresh size() on each turn, because follow() may append nodes and move the
    // vector. References in a circle still end, since add() never adds the same place twice.
    for (size_t i = 0; i < m_nodes.size(); ++i) follow(i);  // grows as needs are found
    decide();
    planAliases();
    ImagePlan images = planImages();
    Json renamed = rewritten(images);
    CKvCustSection* scratch = createCustSection();
    if (!scratch) return fail("out of memory");
    std::vector<CuikitFinding> errors;
    // Building from the rewritten dump lets the host's own copyFrom do the transfer, with UIDs and
    // references already in their final form.
    bool built = cuikitBuildSection(scratch, renamed.dump(), errors);
    if (!built) {
      scratch->release();
      for (const CuikitFinding& e : errors)
        m_result.warnings.push_back("the copy cannot be made: " + e.place + ": " + e.message);
      return false;
    }
    // Files are copied only once the scratch model stands. A file that fails gives a warning and
    // the elements still go in.
    for (const auto& [from, to] : images.copies)
      if (!pdutCopyFile(to.constPtr(), from.constPtr()))
        m_result.warnings.push_back("the image " + from.toUtf8() + " cannot be copied to " +
                                    to.toUtf8());
    // Families on the outside, nodes inside: a macro found last is still written before the
    // toolbar that led to it.
    for (const FamilyRow& family : kFamilies)
      for (const Node& node : m_nodes)
        if (node.kind == family.kind && node.fate != Fate::Same)
          family.copy(scratch->getMenuGroup(), m_target->getMenuGroup(),
                      PdString::fromUtf8(node.finalUid), node.fate == Fate::Replace);
    // The scratch model must live until the last copyFrom has read from it.
    scratch->release();
    report();
    return true;
  }

 private:
  bool fail(const std::string& why) {
    m_result.warnings.push_back(why);
    return false;
  }

  // The requested names, each resolved in the source; false when one names nothing.
  bool requested() {
    bool all = true;
    auto each = [&](const std::vector<std::string>& names, ReferenceKind kind, const char* what) {
      for (const std::string& name : names) {
        const Referent* found = m_sourceNames.find(kind, name);
        // A toolbar may also be requested by an alias, and a pop menu likewise below; the UID is
        // tried first.
        if (!found && kind == ReferenceKind::Toolbar)
          found = m_sourceNames.find(ReferenceKind::ToolbarAlias, name);
        if (!found && kind == ReferenceKind::PopMenu) found = popMenuByAlias(name);
        if (!found) {
          m_result.warnings.push_back(std::string("the source has no ") + what + " \"" + name +
                                      "\"");
          all = false;
          continue;
        }
        add(kind, *found);
      }
    };
    each(m_request.macros, ReferenceKind::Macro, "macro");
    each(m_request.menus, ReferenceKind::PopMenu, "pop menu");
    each(m_request.toolbars, ReferenceKind::Toolbar, "toolbar");
    each(m_request.panels, ReferenceKind::RibbonPanel, "ribbon panel");
    each(m_request.tabs, ReferenceKind::RibbonTab, "ribbon tab");
    each(m_request.quickAccessToolbars, ReferenceKind::QuickAccessToolbar, "quick access toolbar");
    return all;
  }

  // The first menu with a matching alias wins, case folded. The last parent of a match is the
  // aliases list and the one before it the menu, whose UID leads to its referent.
  const Referent* popMenuByAlias(const std::string& alias) {
    for (const DumpMatch& m : findInDump(m_sourceDump, "/popMenus/*/aliases/*")) {
      if (!m.value->is_string() || foldedUtf8(m.value->get<std::string>()) != foldedUtf8(alias))
        continue;
      return m_sourceNames.find(ReferenceKind::PopMenu, uidOf(*m.parents[m.parents.size() - 2]));
    }
    return nullptr;
  }

  // Gives the index of the node for that place, making it if needed. An element needed by several
  // others, or requested twice, thus has one node and one fate.
  size_t add(ReferenceKind kind, const Referent& found) {
    for (size_t i = 0; i < m_nodes.size(); ++i)
      if (m_nodes[i].place == found.place) return i;
    Node node;
    node.kind = kind;
    node.place = found.place;
    node.element = found.element;
    node.uid = node.finalUid = uidOf(*found.element);
    m_nodes.push_back(std::move(node));
    return m_nodes.size() - 1;
  }

  // Adds a node for each element that this one refers to and records their indexes. The nodes
  // added are followed in turn by the loop in run(), which makes the set complete.
  void follow(size_t index) {
    // Collected apart from the node, because add() may reallocate m_nodes and leave a reference to
    // the node dangling.
    std::vector<size_t> needs;
    for (const Reference& r : referencesIn(*m_nodes[index].element)) {
      ReferenceKind kind = r.kind == ReferenceKind::ToolbarAlias ? ReferenceKind::Toolbar : r.kind;
      const Referent* found = nullptr;
      if (r.kind == ReferenceKind::ToolbarAlias) {
        Resolution resolution = m_sourceNames.resolve(r.kind, r.name());
        // Such a reference is not an error: it gives no node and no warning, and rewritten()
        // leaves it unchanged.
        if (resolution.answer == Answer::OtherGroup) continue;  // another file's toolbar
        found = resolution.referent;
      } else {
        found = m_sourceNames.find(r.kind, r.name());
      }
      if (!found) {
        m_result.warnings.push_back(labelAt(m_sourceDump, m_nodes[index].place + r.match.place) +
                                    ": the source has no " + nounOf(r.kind) + " \"" + r.name() +
                                    "\"; the reference is copied as it is");
        continue;
      }
      needs.push_back(add(kind, *found));
    }
    m_nodes[index].needs = std::move(needs);
  }

  // New, the same as the target's, renamed or replacing it. An element is the same only when
  // its dump equals the target's and nothing it needs is renamed.
  void decide() {
    // First each node is judged on its own dump; a node without a counterpart in the target stays
    // New.
    for (Node& node : m_nodes) {
      const Referent* there = m_targetNames.find(node.kind, node.uid);
      if (!there) continue;
      node.targetPlace = there->place;
      if (*there->element == *node.element)
        node.fate = Fate::Same;
      else
        node.fate = m_request.replace ? Fate::Replace : Fate::Rename;
    }
    // A rename spreads upwards to whatever refers to it. If macro M becomes M_2, an equal toolbar
    // using M cannot be shared, as the target's toolbar points to the target's M; it is renamed
    // too, and then a node that needs that toolbar. Replace does not spread, because the UID
    // stays. The loop ends because each repeat has turned at least one Same into another fate, and
    // none turns back.
    for (bool changed = true; changed;) {
      changed = false;
      for (Node& node : m_nodes) {
        if (node.fate != Fate::Same) continue;
        for (size_t need : node.needs)
          if (m_nodes[need].fate == Fate::Rename) {
            node.fate = m_request.replace ? Fate::Replace : Fate::Rename;
            changed = true;
            break;
          }
      }
    }
    // Only after the fates have settled. The UIDs are given one by one, so each search sees those
    // already handed out.
    for (Node& node : m_nodes)
      if (node.fate == Fate::Rename) node.finalUid = uniqueUid(node);
  }

  // uid_2, uid_3… free in the target and among the copies.
  std::string uniqueUid(const Node& node) {
    const bool exact = exactKind(node.kind);
    // Both UIDs of the other nodes count as taken: the final one because it will stand in the
    // target, the original because references in the source are looked up by it.
    auto taken = [&](const std::string& uid) {
      if (m_targetNames.find(node.kind, uid)) return true;
      for (const Node& other : m_nodes)
        if (&other != &node && other.kind == node.kind &&
            (nameKey(other.finalUid, exact) == nameKey(uid, exact) ||
             nameKey(other.uid, exact) == nameKey(uid, exact)))
          return true;
      return false;
    };
    // With A and A_2 in the target, A becomes A_3.
    for (int n = 2;; ++n) {
      std::string uid = node.uid + "_" + std::to_string(n);
      if (!taken(uid)) return uid;
    }
  }

  // A copied toolbar's alias that a toolbar of the target already has (other than the one it
  // replaces) is renamed, so that flyouts keep opening the toolbar they opened.
  void planAliases() {
    // The aliases that will still be in the target after the copy, folded. Those of a toolbar
    // about to be replaced are left out, so its replacement may keep them.
    std::set<std::string> used;
    for (const DumpMatch& m : findInDump(m_targetDump, "/toolbars/*/aliases/*")) {
      // Cuts "/toolbars/3/aliases/0" down to "/toolbars/3", the form targetPlace has.
      std::string owner = m.place.substr(0, m.place.find("/aliases/"));
      bool replaced = std::any_of(m_nodes.begin(), m_nodes.end(), [&](const Node& node) {
        return node.fate == Fate::Replace && node.targetPlace == owner;
      });
      if (!replaced && m.value->is_string()) used.insert(foldedUtf8(m.value->get<std::string>()));
    }
    for (Node& node : m_nodes) {
      // A shared toolbar is not written, and its aliases are already in the set from the target.
      if (node.kind != ReferenceKind::Toolbar || node.fate == Fate::Same) continue;
      for (const DumpMatch& m : findInDump(*node.element, "/aliases/*")) {
        if (!m.value->is_string()) continue;
        const std::string alias = m.value->get<std::string>();
        std::string fresh = alias;
        for (int n = 2; used.count(foldedUtf8(fresh)); ++n) fresh = alias + "_" + std::to_string(n);
        // Kept aliases are recorded as well as renamed ones, so two toolbars copied together
        // cannot end up with the same alias.
        used.insert(foldedUtf8(fresh));
        if (fresh != alias) node.aliasRenames[foldedUtf8(alias)] = fresh;
      }
    }
  }

  // Decides for each image of the nodes to be written whether to copy it, share a file already
  // there, or give it a new name. Nothing is written to disk here; run() does that from the plan.
  ImagePlan planImages() {
    ImagePlan plan;
    std::set<std::string> done;
    for (const Node& node : m_nodes) {
      if (node.fate == Fate::Same) continue;
      for (const DumpMatch& m : imagesIn(*node.element)) {
        const std::string part = lastPartOf(m.value->get<std::string>());
        // Images are known by their folded file name alone, so a name used by many elements is
        // looked up, and warned about, once.
        if (part.empty() || !done.insert(foldedUtf8(part)).second) continue;
        PdString file;
        bool found = false;
        // The folders are tried in the order given and the first hit is used.
        for (const PdString& folder : m_request.sourceImageFolders)
          if ((found = cuikitFindIgnoringCase(file, folder.constPtr(),
                                              PdString::fromUtf8(part).constPtr())))
            break;
        if (!found) {
          m_result.warnings.push_back("the image \"" + part + "\" is not in the source's images");
          continue;
        }
        // Without a target folder the search above still reports missing images, but nothing is
        // copied or renamed.
        if (m_request.targetImageFolder.isEmpty()) continue;
        std::string name = part;
        // Tries the name itself, then numbered ones: a free name means a copy, a file with equal
        // bytes is shared, and a different file moves on to the next number.
        for (int n = 2;; ++n) {
          PdString there;
          if (!cuikitFindIgnoringCase(there, m_request.targetImageFolder.constPtr(),
                                      PdString::fromUtf8(name).constPtr())) {
            std::string folder = m_request.targetImageFolder.toUtf8();
            plan.copies.push_back({file, PdString::fromUtf8(folder + "/" + name)});
            break;
          }
          if (readWholeFile(toPath(there)) == readWholeFile(toPath(file))) break;  // shared
          // Built from the original name each time, so it runs logo_2.png, logo_3.png and not
          // logo_2_3.png.
          name = withSuffix(part, n);
        }
        // Also reached when the file shared is a numbered one, since the elements must then name
        // that file.
        if (name != part) {
          plan.renames[foldedUtf8(part)] = name;
          m_result.changes.push_back("renamed image " + part + " to " + name +
                                     " (another of that name is there)");
        }
      }
    }
    return plan;
  }

  // The source's dump with the copies' UIDs, references, aliases and image names as they go
  // into the target.
  Json rewritten(const ImagePlan& images) {
    // The whole dump is kept, not only the nodes; elements outside the plan remain in the scratch
    // model and are never copied from it.
    Json out = m_sourceDump;
    // From a node's original UID to the node, per kind. The pointers hold because m_nodes no
    // longer grows at this stage.
    std::map<std::string, const Node*> byUid[kReferenceKinds];
    for (const Node& node : m_nodes)
      byUid[size_t(node.kind)][nameKey(node.uid, exactKind(node.kind))] = &node;
    const std::string sourceGroup = m_sourceNames.groupName();
    const std::string targetGroup = m_targetNames.groupName();
    for (const Node& node : m_nodes) {
      if (node.fate == Fate::Same) continue;
      Json& element = out[Json::json_pointer(node.place)];
      element["uid"] = node.finalUid;
      // References are read from the untouched source dump and written to the same relative place
      // in the copy, so edits made here cannot affect what is still to be read.
      for (const Reference& r : referencesIn(*node.element)) {
        Json& value = element[Json::json_pointer(r.match.place)];
        if (r.kind == ReferenceKind::ToolbarAlias) {
          Resolution resolution = m_sourceNames.resolve(r.kind, r.name());
          // An alias that is unresolved or belongs to another group keeps its text.
          if (resolution.answer != Answer::Found) continue;
          const Node* owner = nodeAt(resolution.referent->place);
          std::string alias = resolution.name;
          if (owner) {
            auto renamed = owner->aliasRenames.find(foldedUtf8(alias));
            if (renamed != owner->aliasRenames.end()) alias = renamed->second;
          }
          // "GROUP.ALIAS" of the source's group names the target's group once copied.
          bool prefixed = r.name().size() > resolution.name.size();
          value = prefixed && !sourceGroup.empty() ? targetGroup + "." + alias : alias;
          continue;
        }
        auto it = byUid[size_t(r.kind)].find(nameKey(r.name(), exactKind(r.kind)));
        // A reference to something without a node is left as it was, as follow() has warned.
        if (it != byUid[size_t(r.kind)].end()) value = it->second->finalUid;
      }
      // The check also matters because element["aliases"] would add an empty entry to an element
      // that has none.
      if (!node.aliasRenames.empty())
        for (Json& alias : element["aliases"]) {
          auto renamed = node.aliasRenames.find(foldedUtf8(alias.get<std::string>()));
          if (renamed != node.aliasRenames.end()) alias = renamed->second;
        }
      for (const DumpMatch& m : imagesIn(*node.element)) {
        auto renamed = images.renames.find(foldedUtf8(lastPartOf(m.value->get<std::string>())));
        // The full value gives way to the new file name, so a folder written in front of the old
        // name is dropped.
        if (renamed != images.renames.end()) element[Json::json_pointer(m.place)] = renamed->second;
      }
    }
    return out;
  }

  // Null when the element at that place is not part of the copy.
  const Node* nodeAt(const std::string& place) const {
    for (const Node& node : m_nodes)
      if (node.place == place) return &node;
    return nullptr;
  }

  // One line per node, in the order the nodes were found, each followed by its alias renames. The
  // old alias is shown in its folded spelling, the form it is stored in.
  void report() {
    std::vector<std::string> lines;
    for (const Node& node : m_nodes) {
      std::string label = labelAt(m_sourceDump, node.place);
      switch (node.fate) {
        case Fate::New:
          lines.push_back("copied " + label + " (" + node.uid + ")");
          break;
        case Fate::Same:
          lines.push_back("shared " + label + " (" + node.uid + "): the same is there");
          break;
        case Fate::Rename:
          lines.push_back("renamed " + label + " " + node.uid + " to " + node.finalUid +
                          " (the target has another " + node.uid + ")");
          break;
        case Fate::Replace:
          lines.push_back("replaced " + labelAt(m_targetDump, node.targetPlace) + " (" + node.uid +
                          ") with " + label);
          break;
      }
      for (const auto& [from, to] : node.aliasRenames)
        lines.push_back("renamed the alias " + from + " of " + label + " to " + to);
    }
    // Put in front, because planImages() has already added its lines and the elements should come
    // first.
    m_result.changes.insert(m_result.changes.begin(), lines.begin(), lines.end());
  }

  CKvCustSection* m_target;
  const CuikitCopyRequest& m_request;
  CuikitCopyResult& m_result;
  // These must be declared before the two resolvers, which are built from them: members are
  // initialized in the order of declaration.
  const Json m_sourceDump, m_targetDump;
  const Resolver m_sourceNames, m_targetNames;
  std::vector<Node> m_nodes;
};

}  // namespace

}  // namespace cuikit

using namespace cuikit;

// Null models give false without a warning. An exception from any step becomes a warning and
// false, so callers need not catch. True means the elements were written; there may still be
// warnings about images or unresolved references.
bool cuikitCopyElements(CKvCustSection* source, CKvCustSection* target,
                        const CuikitCopyRequest& request, CuikitCopyResult& result) {
  if (!source || !target) return false;
  try {
    return Copier(source, target, request, result).run();
  } catch (const std::exception& e) {
    result.warnings.push_back(std::string("the copy cannot be made: ") + e.what());
    return false;
  }
}
