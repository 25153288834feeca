// One answer to "which element does this reference name?", over the dump, for the check and the
// report alike: each kind of reference with its own comparison rule (macros by exact text, the
// others ignoring case) and the "GROUP.ALIAS" form of toolbar aliases.
//
//   Resolver names(dump);
//   Resolution r = names.resolve(ReferenceKind::ToolbarAlias, "COMPANY.TB_DRAW");
//   if (r.answer == Answer::Found) draw(*r.referent->element);
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "../json/JsonWrite.h"

namespace cuikit {

// The kinds of reference from one element to another.
enum class ReferenceKind {
  Macro,
  PopMenu,
  Toolbar,
  ToolbarAlias,
  RibbonPanel,
  RibbonTab,
  QuickAccessToolbar,
};
constexpr size_t kReferenceKinds = 7;

// What a kind is called in messages ("pop menu").
const char* nounOf(ReferenceKind kind);
// The text a name is compared by: itself when exact, else its case-folded form.
std::string nameKey(const std::string& name, bool exact);

// A node of a dump found by a pattern, with its place and the nodes above it (outermost first).
struct DumpMatch {
  std::string place;
  const Json* value;
  std::vector<const Json*> parents;
};
// Every node at a pattern of steps ("/popMenus/*/uid"): a key, "*" for any key or index, "**" for
// any depth.
std::vector<DumpMatch> findInDump(const Json& dump, std::string_view pattern);

// Whether a place ("/toolbars/1/items/0") is at a pattern of steps as findInDump takes them.
bool placeMatches(std::string_view pattern, std::string_view place);

// An element of the dump as people name it: its family ("toolbar item"), its UID and its name.
struct ElementName {
  std::string place;
  const char* family;
  const char* noun;  // what the report calls it ("menu" for a pop menu)
  std::string uid;
  std::string name;
  bool named;  // whether the report's name of what it holds includes it
};
// The elements a place lies in, outermost first; a place outside every element gives the file
// itself (family "file").
std::vector<ElementName> elementsAt(const Json& dump, const std::string& place);
// The report's name of the element a place lies in: "toolbar Company › Gone".
std::string labelAt(const Json& dump, const std::string& place);

// The element a reference names.
struct Referent {
  std::string place;  // the element's place in the dump
  size_t index;       // its position in its list
  const Json* element;
};

enum class Answer {
  Found,
  Missing,
  OtherGroup,  // a toolbar alias of another menu group: not this model's to answer
};
struct Resolution {
  Answer answer;
  const Referent* referent;  // when found
  std::string name;          // the name looked up, without a group prefix
};

class Resolver {
 public:
  // The dump must outlive the resolver.
  explicit Resolver(const Json& dump);

  // The element a name refers to, the first of its kind that has it; null when none has.
  const Referent* find(ReferenceKind kind, const std::string& name) const;
  // As find, and a toolbar alias "GROUP.ALIAS" names ALIAS when GROUP is this menu group.
  Resolution resolve(ReferenceKind kind, const std::string& name) const;
  // Whether a menu group name (of a workspace reference, of an alias) names this one.
  bool isThisGroup(const std::string& group) const;
  // How many distinct names of a kind the model defines.
  size_t count(ReferenceKind kind) const { return m_names[size_t(kind)].size(); }
  const std::string& groupName() const { return m_group; }

 private:
  std::string m_group;
  std::map<std::string, Referent> m_names[kReferenceKinds];
};

}  // namespace cuikit
