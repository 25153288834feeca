// The families without a picture of their own (image menus, tablets, buttons, double-click
// actions): their entries and the macros they run.
#include "Page.h"

namespace cuikit::report {

namespace {

struct Family {
  const char* key;
  const char* title;
  const char* nameKey;  // a name triple, or empty
  const char* one;      // what a table of the family is called, for the tables left out
  const char* many;
  bool skipBlank;  // the tables of blank entries that every file carries are left out
};
constexpr Family kFamilies[] = {
    {"imageMenus", "Image menus", "dialogTitle", "", "", false},
    {"tabletMenus", "Tablet menus", "", "tablet menu", "tablet menus", true},
    {"digitizerButtonGroups", "Digitizer buttons", "", "digitizer button table",
     "digitizer button tables", true},
    {"mouseButtonGroups", "Mouse buttons", "", "mouse button table", "mouse button tables", true},
    {"doubleClickActions", "Double-click actions", "name", "", "", false},
};

// A table whose every entry is blank runs nothing.
bool runsNothing(const Json& element) {
  for (const Json& item : list(element, "items"))
    if (!num(item, "blankLine") || !str(item, "menuMacroID").empty()) return false;
  return true;
}

}  // namespace

Html Page::otherSection() {
  Html body;
  std::string left;  // the tables left out
  for (const Family& family : kFamilies) {
    const Json& elements = list(m_dump, family.key);
    Html rows;
    size_t blank = 0;
    for (size_t i = 0; i < elements.size(); ++i) {
      const Json& e = elements[i];
      if (family.skipBlank && runsNothing(e)) {
        ++blank;
        continue;
      }
      std::string place = "/" + std::string(family.key) + "/" + std::to_string(i);
      std::string name = *family.nameKey ? tripleText(e, family.nameKey) : std::string();
      if (name.empty()) name = str(e, "uid");
      std::string aliases = aliasesOf(e);
      if (!str(e, "dxfName").empty()) aliases = str(e, "dxfName");
      Html what;
      const Json& items = list(e, "items");
      for (size_t j = 0; j < items.size(); ++j) {
        const Json& item = items[j];
        std::string label = tripleText(item, "displayName");
        Html entry;
        if (num(item, "blankLine")) {
          entry = note("(blank)");
        } else {
          if (!label.empty()) entry += label + ": ";
          entry += macroLink(str(item, "menuMacroID"));
        }
        what += Element("li")
                    .attrIf("id", idAt(place + "/items/" + std::to_string(j),
                                       std::string(family.title) + " " + name))
                    .add(entry);
      }
      if (items.empty() && e.contains("menuMacroID"))
        what = Element("li").add(macroLink(str(e, "menuMacroID")));
      rows += Element("tr")
                  .attrIf("id", idAt(place, std::string(family.title) + " " + name))
                  .add(Element("td").text(name))
                  .add(Element("td").text(aliases))
                  .add(Element("td").add(Element("ul").add(what)));
    }
    if (!rows.empty()) {
      body += Element("h3").text(family.title);
      body += Element("table").add(Element("tbody").add(rows));
    }
    if (blank) left += (left.empty() ? "" : ", ") + counted(blank, family.one, family.many);
  }
  if (!left.empty())
    body += Element("p")
                .attr("class", "note")
                .text("Not shown, as they hold blank entries only: " + left + ".");
  size_t properties = list(m_dump, "quickProperties").size();
  if (properties)
    body +=
        Element("p")
            .attr("class", "note")
            .text(counted(properties, "quick properties entry", "quick properties entries") + ".");
  if (body.empty()) body = Element("p").attr("class", "note").text("None.");
  return section("other", "Image menus, tablets, buttons, double-click actions", body);
}

}  // namespace cuikit::report
