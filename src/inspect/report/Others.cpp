// The families without a picture of their own (image menus, tablets, buttons, double-click
// actions): their entries and the macros they run.
#include "Page.h"

namespace cuikit::report {

namespace {

struct Family {
  const char* key;
  const char* title;
  const char* nameKey;  // a name triple, or empty
};
constexpr Family kFamilies[] = {
    {"imageMenus", "Image menus", "dialogTitle"},
    {"tabletMenus", "Tablet menus", ""},
    {"digitizerButtonGroups", "Digitizer buttons", ""},
    {"mouseButtonGroups", "Mouse buttons", ""},
    {"doubleClickActions", "Double-click actions", "name"},
};

}  // namespace

Html Page::otherSection() {
  Html body;
  for (const Family& family : kFamilies) {
    const Json& elements = list(m_dump, family.key);
    if (elements.empty()) continue;
    Html rows;
    for (size_t i = 0; i < elements.size(); ++i) {
      const Json& e = elements[i];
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
    body += Element("h3").text(family.title);
    body += Element("table").add(Element("tbody").add(rows));
  }
  size_t properties = list(m_dump, "quickProperties").size();
  if (properties)
    body += Element("p")
                .attr("class", "note")
                .text(std::to_string(properties) + " quick properties entries.");
  if (body.empty()) body = Element("p").attr("class", "note").text("None.");
  return section("other", "Image menus, tablets, buttons, double-click actions", body);
}

}  // namespace cuikit::report
