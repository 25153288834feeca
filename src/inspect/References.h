// The references an element holds, found in its dump: which macro each item runs, which menu,
// toolbar or panel it opens, which images it shows. Where-used, the tables and copying all ask
// the same questions of the dump, so the places are listed once here.
#pragma once

#include <string>
#include <vector>

#include "Resolve.h"

namespace cuikit {

// One reference found under a node of the dump; the place is relative to that node.
struct Reference {
  ReferenceKind kind;
  DumpMatch match;
  const std::string& name() const { return match.value->get_ref<const std::string&>(); }
};
// Every non-empty reference under the node from an element to another element: macros (an
// item's macro, or a command holder's command when its commandType says it is a macro),
// submenus, flyout targets by alias and a tab's panels.
std::vector<Reference> referencesIn(const Json& node);

// Every non-empty image name under the node, outside a macro's base record (its past).
std::vector<DumpMatch> imagesIn(const Json& node);

// The last part of a stored image name, with either separator.
std::string lastPartOf(const std::string& name);

}  // namespace cuikit
