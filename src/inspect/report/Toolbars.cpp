// Toolbars: rows of buttons; a flyout shows the toolbar it opens on hover.
#include "Page.h"

namespace cuikit::report {

namespace {

// Draws the dump's toolbars as HTML rows of buttons. toolbarsSection walks the list and gets each
// row from toolbarButtons, which calls itself for the toolbar a flyout opens and nests that row in
// the flyout. The Drawing value tells the two uses apart: Placed for a toolbar's own row, Copy for
// a row inside a flyout. Toolbars are handed on by their index in the dump, and that index also
// forms the places that ids are made from.
constexpr const char* kArrow = " \xE2\x80\xBA ";

// What a flyout's title says of the toolbar it opens.
std::string flyoutTarget(const Resolution& target, const std::string& alias) {
  // Found is the one answer whose referent is dereferenced here, so it must come with one; the
  // others fall back on the alias as written.
  switch (target.answer) {
    case Answer::Found:
      return tripleText(*target.referent->element, "name");
    case Answer::OtherGroup:
      return alias + " (another menu group)";
    case Answer::Missing:
      break;
  }
  return alias + " (missing)";
}

}  // namespace

Html Page::toolbarButtons(size_t index, Drawing drawing) {
  const Json& toolbar = list(m_dump, "toolbars")[index];
  std::string place = "/toolbars/" + std::to_string(index);
  std::string tbName = tripleText(toolbar, "name");
  const Json& items = list(toolbar, "items");
  Html out;
  for (size_t i = 0; i < items.size(); ++i) {
    const Json& item = items[i];
    std::string itemPlace = place + "/items/" + std::to_string(i);
    int type = num(item, "itemType");
    std::string name = tripleText(item, type == ToolbarItemType::Flyout ? "flyoutName" : "name");
    // An item drawn again inside a flyout has the same itemPlace as in its own row, while an HTML
    // id must be unique in a page. That is why drawing is passed along.
    std::optional<std::string> id =
        idIf(drawing, itemPlace,
             "toolbar " + tbName + kArrow +
                 (type == ToolbarItemType::Control ? str(item, "control") : name));
    if (type == ToolbarItemType::Separator) {
      out += Element("span").attr("class", "vsep").attrIf("id", id);
    } else if (type == ToolbarItemType::Control) {
      out += Element("span")
                 .attr("class", "ctl")
                 .attrIf("id", id)
                 .attr("title", "control " + str(item, "control"))
                 .add(Element("span").text(str(item, "control")))
                 .add(Element("span").text("\xE2\x96\xBE"));
    } else if (type == ToolbarItemType::Flyout) {
      std::string alias = str(item, "targetAlias");
      Resolution target = m_names.resolve(ReferenceKind::ToolbarAlias, alias);
      const Referent* opens = target.referent;
      std::string image = str(item, "smallImage");
      std::string label = name;
      // With items separator, button "Line", button "Arc", the flyout takes "Line" as label. If
      // that button's macro is not found, the flyout's own smallImage stays. The title below keeps
      // the flyout's name either way.
      if (!num(item, "useOwnIcon") && opens) {
        // The flyout shows the first button of the toolbar it opens.
        for (const Json& b : list(*opens->element, "items"))
          if (num(b, "itemType") == ToolbarItemType::Button) {
            if (const Macro* m = macro(str(b, "menuMacroID"))) image = m->small;
            label = tripleText(b, "name");
            break;
          }
      }
      Element fly("span");
      fly.attr("class", "btn fly")
          .attrIf("id", id)
          .attr("title", "flyout " + name + " \xE2\x86\x92 " + flyoutTarget(target, alias))
          .add(icon(image, false, label));
      // Stops the recursion after one level: if toolbars 0 and 1 open each other, row 0 nests a
      // copy of row 1, whose flyout back to 0 nests nothing. A toolbar that opens itself gets no
      // nested row.
      if (opens && drawing == Drawing::Placed && opens->index != index)
        fly.add(Element("span")
                    .attr("class", "pop tbrow")
                    .add(toolbarButtons(opens->index, Drawing::Copy)));
      out += fly;
    } else {
      // Every type other than the three above is drawn as a button. Without a macro the icon gets
      // an empty image and the item's own name.
      std::string macroId = str(item, "menuMacroID");
      const Macro* m = macro(macroId);
      std::string title = name.empty() ? macroTitle(macroId) : name + "\n" + macroTitle(macroId);
      out +=
          Element("span")
              .attr("class", "btn")
              .attrIf("id", id)
              .attr("title", title)
              .add(icon(m ? m->small : std::string(), false, name.empty() && m ? m->name : name));
    }
  }
  return out;
}

Html Page::toolbarsSection() {
  const Json& toolbars = list(m_dump, "toolbars");
  Html body;
  for (size_t i = 0; i < toolbars.size(); ++i) {
    const Json& tb = toolbars[i];
    std::string name = tripleText(tb, "name");
    std::string place = "/toolbars/" + std::to_string(i);
    std::optional<std::string> id = idAt(place, "toolbar " + name);
    Html buttons = toolbarButtons(i, Drawing::Placed);
    // A hidden toolbar is still drawn, marked by the "off" class and the note.
    bool visible = num(tb, "visible");
    std::string where =
        std::string(dockSide(num(tb, "toolbarOrient"))) + (visible ? "" : ", hidden");
    body += Element("div")
                .attr("class", visible ? "tb" : "tb off")
                .attrIf("id", id)
                .add(Element("div").attr("class", "tbname").text(name + " ").add(note(where)))
                .add(Element("div").attr("class", "tbrow").add(buttons));
  }
  if (body.empty()) body = Element("p").attr("class", "note").text("No toolbars.");
  return section("toolbars", "Toolbars (" + std::to_string(toolbars.size()) + ")", body);
}

}  // namespace cuikit::report
