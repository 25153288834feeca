// The macros: what hovering an element that runs one shows, links to them, and the table of
// every macro with the elements that use it.
#include "../../ribbon/RibbonItem.h"
#include "Page.h"

namespace cuikit::report {

void Page::indexMacros() {
  const Json& groups = list(m_dump, "macroGroups");
  for (size_t g = 0; g < groups.size(); ++g) {
    const Json& macros = list(groups[g], "macros");
    for (size_t m = 0; m < macros.size(); ++m) {
      const Json& current = macros[m].contains("current") ? macros[m]["current"] : macros[m];
      std::string place = "/macroGroups/" + std::to_string(g) + "/macros/" + std::to_string(m);
      m_macros.emplace(place, Macro{place, tripleText(current, "name"), str(current, "command"),
                                    tripleText(current, "helpString"), str(current, "smallImage"),
                                    str(current, "largeImage")});
    }
  }
}

const Page::Macro* Page::macro(const std::string& uid) const {
  const Referent* found = m_names.find(ReferenceKind::Macro, uid);
  if (!found) return nullptr;
  auto it = m_macros.find(found->place);
  return it == m_macros.end() ? nullptr : &it->second;
}

// The macro an element runs: its macro reference, or a command holder of the macro kind.
std::string Page::macroIdOf(const Json& item) const {
  std::string id = str(item, "menuMacroID");
  if (!id.empty()) return id;
  auto it = item.find("command");
  if (it != item.end() && it->is_object() && num(*it, "commandType") == RibbonCommandType::Macro)
    return str(*it, "commandID");
  if (item.contains("commandType") && num(item, "commandType") == RibbonCommandType::Macro)
    return str(item, "commandID");
  return {};
}

// What hovering shows: the macro's name and command, or that it names no macro.
std::string Page::macroTitle(const std::string& id) const {
  if (id.empty()) return {};
  const Macro* m = macro(id);
  if (!m) return "macro " + id + " (missing)";
  std::string title = m->name.empty() ? id : m->name;
  if (!m->command.empty()) title += " \xE2\x80\x94 " + m->command;
  if (!m->help.empty()) title += "\n" + m->help;
  return title;
}

Html Page::macroLink(const std::string& id) const {
  const Macro* m = macro(id);
  if (!m) return Html::text(id) + (id.empty() ? Html() : Html::text(" ") + note("(missing)"));
  return Element("a").attr("href", "#at" + m->place).text(m->name.empty() ? id : m->name);
}

// Who refers to each macro: every menuMacroID, and every command holder of the macro kind.
void Page::collectReferences(const Json& node, const std::string& place,
                             std::map<std::string, std::vector<std::string>>& out) const {
  if (node.is_object()) {
    std::string id = str(node, "menuMacroID");
    if (!id.empty()) out[id].push_back(place);
    if (num(node, "commandType") == RibbonCommandType::Macro && !str(node, "commandID").empty())
      out[str(node, "commandID")].push_back(place);
    for (auto it = node.begin(); it != node.end(); ++it)
      if (it.value().is_structured() && it.key() != "macroGroups")
        collectReferences(it.value(), place + "/" + it.key(), out);
  } else if (node.is_array()) {
    for (size_t i = 0; i < node.size(); ++i)
      if (node[i].is_structured()) collectReferences(node[i], place + "/" + std::to_string(i), out);
  }
}

Html Page::macrosSection() {
  std::map<std::string, std::vector<std::string>> refs;
  collectReferences(m_dump, "", refs);
  Html rows;
  const Json& groups = list(m_dump, "macroGroups");
  for (size_t g = 0; g < groups.size(); ++g) {
    const Json& macros = list(groups[g], "macros");
    for (size_t i = 0; i < macros.size(); ++i) {
      std::string uid = str(macros[i], "uid");
      const Macro* m = macro(uid);
      // A UID used again names the first macro that has it: the later one is not listed.
      if (!m || m->place != "/macroGroups/" + std::to_string(g) + "/macros/" + std::to_string(i))
        continue;
      const Json& current = macros[i].contains("current") ? macros[i]["current"] : macros[i];
      Html tags;
      for (const Json& t : list(current, "tags"))
        if (t.is_string()) tags += Element("span").attr("class", "tag").text(t.get<std::string>());
      Html users;
      auto it = refs.find(uid);
      if (it != refs.end())
        for (const std::string& place : it->second) {
          std::string label = labelOf(place);
          if (!users.empty()) users += Element("br");
          users += linkTo(place, label.empty() ? place : label);
        }
      std::optional<std::string> id = idAt(m->place, "macro " + m->name);
      Html name = icon(m->small, false, "") + Html::text(" " + m->name) + Element("br") + note(uid);
      rows += Element("tr")
                  .attrIf("id", id)
                  .add(Element("td").text(str(groups[g], "name")))
                  .add(Element("td").add(name))
                  .add(Element("td").add(Element("code").text(m->command)))
                  .add(Element("td").text(m->help))
                  .add(Element("td").add(tags))
                  .add(Element("td").add(users));
      rows += "\n";
    }
  }
  Element head("tr");
  for (const char* column : {"Group", "Name", "Command", "Help", "Tags", "Used by"})
    head.add(Element("th").text(column));
  Html body =
      Element("input").attr("type", "search").attr("id", "q").attr("placeholder", "Search macros");
  body += Element("table")
              .attr("id", "macros")
              .add(Element("thead").add(head))
              .add(Element("tbody").text("\n").add(rows));
  return section("macrosec", "Macros (" + std::to_string(m_names.count(ReferenceKind::Macro)) + ")",
                 body);
}

}  // namespace cuikit::report
