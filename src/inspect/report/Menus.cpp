// Menus: the menu bar with its pull-downs on hover, then every menu drawn open, grouped by its
// role.
#include "../../menus/PopMenuImpl.h"
#include "Page.h"

namespace cuikit::report {

namespace {

enum class MenuRole { PullDown, Shortcut, Other };

// The menu's role by its "POPn" aliases, by the pop menu family's own rules.
MenuRole roleOf(const Json& menu) {
  bool shortcut = false;
  for (const Json& alias : list(menu, "aliases")) {
    if (!alias.is_string()) continue;
    PdString text = PdString::fromUtf8(alias.get<std::string>());
    if (isPullDownAlias(text.view())) return MenuRole::PullDown;
    shortcut = shortcut || isContextAlias(text.view());
  }
  return shortcut ? MenuRole::Shortcut : MenuRole::Other;
}

constexpr const char* kArrow = " \xE2\x80\xBA ";

}  // namespace

// Submenus open on hover, three levels deep, and a menu that holds itself is not drawn again.
Html Page::menuBox(size_t index, int depth, std::set<size_t>& path, Drawing drawing) {
  const Json& menu = list(m_dump, "popMenus")[index];
  std::string place = "/popMenus/" + std::to_string(index);
  Element box("div");
  box.attr("class", "menu");
  const Json& items = list(menu, "items");
  // What links and findings call the entries: "menu Company › Line", without the marks.
  std::string owner = "menu " + plainLabel(tripleText(menu, "name")) + kArrow;
  path.insert(index);
  for (size_t i = 0; i < items.size(); ++i) {
    const Json& item = items[i];
    std::string itemPlace = place + "/items/" + std::to_string(i);
    int type = num(item, "itemType");
    if (type == PopMenuItemType::Separator || num(item, "separator")) {
      box.add(Element("div").attr("class", "msep").attrIf("id", idIf(drawing, itemPlace, "")));
      continue;
    }
    if (type == PopMenuItemType::Submenu) {
      const Referent* sub = m_names.find(ReferenceKind::PopMenu, str(item, "popMenuUID"));
      std::string name =
          sub ? tripleText(*sub->element, "name") : str(item, "popMenuUID") + " (missing)";
      Element entry("div");
      entry.attr("class", "mi")
          .attrIf("id", idIf(drawing, itemPlace, owner + plainLabel(name)))
          .add(Element("span").add(menuLabel(name)))
          .add(Element("span").attr("class", "arrow").text("\xE2\x96\xB8"));
      if (sub && !path.count(sub->index) && depth < 3)
        entry.add(menuBox(sub->index, depth + 1, path, Drawing::Copy));
      box.add(entry);
      continue;
    }
    std::string macroId = str(item, "menuMacroID");
    std::string name = tripleText(item, "name");
    Html label = menuLabel(name);
    name = plainLabel(name);
    // An item without a label shows the name of the macro it runs, which is a name and no label:
    // its "&" stands as it is.
    const Macro* m = name.empty() ? macro(macroId) : nullptr;
    if (m) label = Html::text(name = m->name);
    std::optional<std::string> id = idIf(drawing, itemPlace, owner + name);
    box.add(Element("div")
                .attr("class", "mi")
                .attrIf("id", id)
                .attr("title", macroTitle(macroId))
                .add(label));
  }
  path.erase(index);
  return box;
}

Html Page::menusSection() {
  const Json& menus = list(m_dump, "popMenus");
  Html bar, pulldowns, shortcuts, others;
  for (size_t i = 0; i < menus.size(); ++i) {
    std::set<size_t> path;
    std::string name = tripleText(menus[i], "name");
    MenuRole role = roleOf(menus[i]);
    if (role == MenuRole::PullDown)
      bar += Element("div")
                 .attr("class", "top")
                 .attr("tabindex", "0")
                 .add(menuLabel(name))
                 .add(menuBox(i, 0, path, Drawing::Copy));
    std::string place = "/popMenus/" + std::to_string(i);
    std::optional<std::string> id = idAt(place, "menu " + plainLabel(name));
    Html title = menuLabel(name) + Html::text(" ") + note(aliasesOf(menus[i]));
    Html box = Element("div")
                   .attrIf("id", id)
                   .add(Element("div").attr("class", "mtitle").add(title))
                   .add(menuBox(i, 0, path, Drawing::Placed));
    (role == MenuRole::PullDown   ? pulldowns
     : role == MenuRole::Shortcut ? shortcuts
                                  : others) += box;
  }
  Html body;
  auto group = [&](const char* heading, const char* cls, const Html& boxes) {
    if (boxes.empty()) return;
    body += Element("h3").text(heading);
    body += Element("div").attr("class", cls).add(boxes);
  };
  group("Menu bar", "mbar", bar);
  group("Pull-down menus", "menus", pulldowns);
  group("Shortcut menus", "menus", shortcuts);
  group("Other menus", "menus", others);
  if (body.empty()) body = Element("p").attr("class", "note").text("No menus.");
  return section("menus", "Menus (" + std::to_string(menus.size()) + ")", body);
}

}  // namespace cuikit::report
