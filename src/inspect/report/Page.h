// The report page: one class that draws the dump, its parts defined in one file for each thing
// the page draws (menus, toolbars, ribbon, ...). Every text of the file is outside input and
// goes into the page through the HTML builder.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../../host/PdTypes.h"
#include "../../json/JsonWrite.h"
#include "../../macros/Element.h"
#include "../../menus/PopMenu.h"
#include "../../menus/Toolbar.h"
#include "../Inspect.h"
#include "../InspectInternal.h"
#include "../Resolve.h"
#include "Html.h"

class CKvCustSection;

namespace cuikit::report {

using html::Element;
using html::Html;

// Reading the dump: a field that is missing or of another type reads as empty.
std::string str(const Json& object, const char* key);
int num(const Json& object, const char* key, int fallback = 0);
std::string tripleText(const Json& object, const char* key);
const Json& list(const Json& object, const char* key);
const Json& member(const Json& object, const char* key);  // an object, else an empty one
// The aliases of an element as one text, "A, B".
std::string aliasesOf(const Json& element);

// A label of a menu, a menu item or a workspace: "&" marks the access key that follows it and
// "&&" is an ampersand; a leading "~" marks the item disabled; each "$(…)" is an expression the
// host works out when it shows the label. Ribbon and panel texts have no access keys: their "&"
// stands as it is.
struct LabelPiece {
  enum Kind { Text, Key, Expression } kind;
  std::string_view text;  // the key's character, or the whole expression
};
struct LabelParts {
  bool disabled = false;
  std::vector<LabelPiece> pieces;
};
LabelParts splitLabel(std::string_view text);
Html menuLabel(const std::string& text);
// The same label as plain text: no marks, the expressions as they stand.
std::string plainLabel(const std::string& text);

// "1 toolbar", "2 toolbars".
std::string counted(size_t n, std::string_view one, std::string_view many);
// The word of an enumeration's value as a reader says it ("ApplicationOnly": "application
// only"), or the number when the table has no word for it.
std::string wordFor(WordTable table, int32_t value);
// Where a toolbar is docked, as a word; empty for a value without one.
std::string dockSide(int side);

// How an element is drawn: at its own place (it carries its id, and a flyout opens the
// toolbar it names), or as a copy inside another (a pull-down on the menu bar, a submenu, the
// toolbar a flyout opens).
enum class Drawing { Placed, Copy };

// The regular files of a folder by name ignoring case.
using Listing = std::map<std::u16string, std::filesystem::path>;

class Page {
 public:
  Page(CKvCustSection* section, Json dump, std::vector<CuikitFinding> findings,
       const CuikitReportOptions& options);
  Page(const Page&) = delete;  // the resolver holds on to the dump
  Page& operator=(const Page&) = delete;
  std::string html();

 private:
  struct Macro {
    std::string place, name, command, help, small, large;
  };

  // Places: ids for elements, labels for the elements that refer to others (Report.cpp).
  std::optional<std::string> idAt(const std::string& place, const std::string& label);
  std::optional<std::string> idIf(Drawing drawing, const std::string& place,
                                  const std::string& label) {
    return drawing == Drawing::Placed ? idAt(place, label) : std::nullopt;
  }
  Html linkTo(std::string place, const std::string& text) const;
  std::string labelOf(std::string place) const;
  Html facts() const;
  static Html section(const char* key, const std::string& title, const Html& body,
                      bool open = false);
  static Html note(const std::string& text);

  // Images (Images.cpp).
  void findImageFolders(CKvCustSection* section, const std::vector<PdString>& imageFolders);
  std::string imageClass(const std::string& name);
  std::string imageStyles() const;
  Html icon(const std::string& name, bool large, const std::string& label);

  // Macros (Macros.cpp).
  void indexMacros();
  const Macro* macro(const std::string& uid) const;
  std::string macroIdOf(const Json& item) const;
  std::string macroTitle(const std::string& id) const;
  Html macroLink(const std::string& id) const;
  void collectReferences(const Json& node, const std::string& place,
                         std::map<std::string, std::vector<std::string>>& out) const;
  Html macrosSection();

  Html menuBox(size_t index, int depth, std::set<size_t>& path, Drawing drawing);
  Html menusSection();
  Html toolbarButtons(size_t index, Drawing drawing);
  Html toolbarsSection();
  Html ribbonItem(const Json& item, const std::string& place, const std::string& owner,
                  Drawing drawing);
  Html rowsOf(const Json& holder, const std::string& place, const std::string& owner,
              Drawing drawing);
  Html panelBox(size_t index, Drawing drawing);
  Html ribbonSection();
  Html quickAccessSection();
  Html referenceTo(const Json& ref, const char* key, ReferenceKind kind, const char* nameKey,
                   bool nameIsTriple) const;
  Html workspacesSection();
  Html acceleratorsSection();
  Html otherSection();
  Html findingsSection();

  CuikitReportOptions m_options;
  Json m_dump;
  Resolver m_names{m_dump};
  std::vector<CuikitFinding> m_findings;
  std::map<std::string, Macro> m_macros;  // by place
  std::set<std::string> m_placed;
  std::map<std::string, std::string> m_labels;
  std::vector<Listing> m_imageFolders;
  std::map<std::u16string, int> m_imageIndex;
  std::vector<std::string> m_images;
};

}  // namespace cuikit::report
