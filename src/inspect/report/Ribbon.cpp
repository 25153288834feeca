// The ribbon: its tabs as a strip that switches pages of panels, the panels on no tab, and the
// contextual tab selectors; each item drawn by its kind and button style.
#include "../../ribbon/RibbonItem.h"
#include "Page.h"

namespace cuikit::report {

namespace {

constexpr const char* kArrow = " \xE2\x80\xBA ";

bool isLarge(int style) {
  return style == RibbonButtonStyle::LargeWithText ||
         style == RibbonButtonStyle::LargeWithHorizontalText ||
         style == RibbonButtonStyle::LargeWithoutText;
}
bool showsText(int style) {
  return style != RibbonButtonStyle::SmallWithoutText &&
         style != RibbonButtonStyle::LargeWithoutText;
}
bool isRow(int type) { return type == RibbonItemType::Row || type == RibbonItemType::RowPanel; }

// Drop-downs, controls and galleries are drawn as a field with its label.
const char* fieldKind(int type) {
  switch (type) {
    case RibbonItemType::DataBoundDropDown:
      return "drop-down";
    case RibbonItemType::Control:
      return "control";
    case RibbonItemType::GalleryControl:
      return "gallery";
  }
  return nullptr;
}

Html dropDownMark() {
  return Element("span")
      .attr("class", "ctl")
      .add(Element("span"))
      .add(Element("span").text("\xE2\x96\xBE"));
}

}  // namespace

Html Page::ribbonItem(const Json& item, const std::string& place, const std::string& owner,
                      Drawing drawing) {
  int type = num(item, "type", -1);
  std::string text = str(item, "text");
  std::string macroId = macroIdOf(item);
  const Macro* m = macro(macroId);
  if (text.empty() && m) text = m->name;
  if (text.empty()) text = str(item, "id");
  std::optional<std::string> id = idIf(drawing, place, owner + kArrow + text);
  if (type == RibbonItemType::Separator)
    return Element("span")
        .attr("class",
              num(item, "separatorStyle") == RibbonSeparatorStyle::Spacer ? "rsep sp" : "rsep")
        .attrIf("id", id);
  if (isRow(type)) return rowsOf(item, place, owner, drawing);
  if (type == RibbonItemType::QuickAccessToolbarStandardItem)
    return Element("span")
        .attr("class", "rb")
        .attrIf("id", id)
        .attr("title", "standard item " + str(item, "id"))
        .add(icon("", false, text));
  int style = num(item, "buttonStyle", RibbonButtonStyle::SmallWithText);
  std::string small = str(item, "smallImage"), large = str(item, "largeImage");
  if (m) {
    if (small.empty()) small = m->small;
    if (large.empty()) large = m->large;
  }
  if (const char* kind = fieldKind(type)) {
    Element field("span");
    field.attr("class", "rb")
        .attrIf("id", id)
        .attr("title", std::string(kind) + " " + str(item, "id"))
        .add(icon(small, false, ""));
    if (showsText(style) || type != RibbonItemType::DataBoundDropDown)
      field.add(Element("span").text(text));
    return field.add(dropDownMark());
  }
  bool big = isLarge(style);
  Element button("span");
  button
      .attr("class", !big                                                  ? "rb"
                     : style == RibbonButtonStyle::LargeWithHorizontalText ? "rb bigh"
                                                                           : "rb big")
      .attrIf("id", id)
      .attr("title", macroTitle(macroId))
      .add(icon(big ? large : small, big, text));
  if (showsText(style)) button.add(Element("span").text(text));
  if (type == RibbonItemType::SplitButton) {
    button.add(Element("span").attr("class", "dd").text("\xE2\x96\xBE"));
    Element menu("div");
    menu.attr("class", "menu");
    const Json& items = list(item, "items");
    for (size_t i = 0; i < items.size(); ++i) {
      const Json& sub = items[i];
      std::string subText = str(sub, "text");
      std::string subMacro = macroIdOf(sub);
      const Macro* sm = macro(subMacro);
      if (subText.empty() && sm) subText = sm->name;
      if (num(sub, "type") == RibbonItemType::Separator) {
        menu.add(Element("div").attr("class", "msep"));
        continue;
      }
      std::optional<std::string> subId = idIf(drawing, place + "/items/" + std::to_string(i),
                                              owner + kArrow + text + kArrow + subText);
      menu.add(Element("div")
                   .attr("class", "mi")
                   .attrIf("id", subId)
                   .attr("title", macroTitle(subMacro))
                   .text(subText));
    }
    button.add(menu);
  } else if (type == RibbonItemType::ToggleButton) {
    button.add(Element("span").attr("class", "dd").attr("title", "toggle").text("\xE2\x97\x90"));
  }
  return button;
}

// The items of a row, small ones stacked three high as a ribbon lays them out; a row panel holds
// rows one below the other.
Html Page::rowsOf(const Json& holder, const std::string& place, const std::string& owner,
                  Drawing drawing) {
  const Json& items = list(holder, "items");
  bool column = num(holder, "type") == RibbonItemType::RowPanel;
  Element out("div");
  out.attr("class", column ? "stack" : "row");
  std::vector<Html> stack;
  auto flush = [&] {
    if (stack.empty()) return;
    Element three("div");
    three.attr("class", "stack");
    for (const Html& s : stack) three.add(s);
    out.add(three);
    stack.clear();
  };
  for (size_t i = 0; i < items.size(); ++i) {
    const Json& item = items[i];
    Html html = ribbonItem(item, place + "/items/" + std::to_string(i), owner, drawing);
    int type = num(item, "type");
    bool small = !column && type != RibbonItemType::Separator && !isRow(type) &&
                 !isLarge(num(item, "buttonStyle", RibbonButtonStyle::SmallWithText));
    if (small) {
      stack.push_back(html);
      if (stack.size() == 3) flush();
    } else {
      flush();
      out.add(html);
    }
  }
  flush();
  return out;
}

Html Page::panelBox(size_t index, Drawing drawing) {
  const Json& panel = list(member(m_dump, "ribbon"), "panelSources")[index];
  std::string place = "/ribbon/panelSources/" + std::to_string(index);
  std::string title = str(panel, "text");
  if (title.empty()) title = tripleText(panel, "name");
  std::string owner = "panel " + title;
  std::optional<std::string> id = idIf(drawing, place, owner);
  Element body("div");
  body.attr("class", "pbody");
  // What follows a panel break shows when the panel slides out.
  std::optional<Element> slide;
  const Json& items = list(panel, "items");
  for (size_t i = 0; i < items.size(); ++i) {
    const Json& item = items[i];
    std::string itemPlace = place + "/items/" + std::to_string(i);
    Element& into = slide ? *slide : body;
    if (num(item, "type") == RibbonItemType::PanelBreak) {
      if (!slide) {
        slide.emplace("div");
        slide->attr("class", "slide")
            .attrIf("id", idIf(drawing, itemPlace, owner))
            .attr("title", "slide-out");
      }
      continue;
    }
    if (isRow(num(item, "type")))
      into.add(rowsOf(item, itemPlace, owner, drawing));
    else
      into.add(
          Element("div").attr("class", "row").add(ribbonItem(item, itemPlace, owner, drawing)));
  }
  if (slide) body.add(*slide);
  Element caption("div");
  caption.attr("class", "ptitle").text(title);
  const Json& launcher = member(panel, "dialogBoxLauncher");
  if (!str(launcher, "commandID").empty()) {
    std::optional<std::string> launcherId =
        idIf(drawing, place + "/dialogBoxLauncher", owner + kArrow + "dialog box launcher");
    std::string what = num(launcher, "commandType") == RibbonCommandType::Macro
                           ? macroTitle(str(launcher, "commandID"))
                           : "command " + str(launcher, "commandID");
    caption.add(Element("span")
                    .attr("class", "dbl")
                    .attrIf("id", launcherId)
                    .attr("title", "dialog box launcher: " + what)
                    .text("\xE2\x86\x98"));
  }
  return Element("div").attr("class", "panel").attrIf("id", id).add(body).add(caption);
}

Html Page::ribbonSection() {
  const Json& ribbon = member(m_dump, "ribbon");
  const Json& tabs = list(ribbon, "tabSources");
  const Json& panels = list(ribbon, "panelSources");
  const Json& selectors = list(ribbon, "tabSelectors");
  std::set<size_t> contextual;
  for (const Json& s : selectors)
    for (const Json& t : list(s, "tabs"))
      if (t.is_string())
        if (const Referent* tab = m_names.find(ReferenceKind::RibbonTab, t.get<std::string>()))
          contextual.insert(tab->index);
  Html strip, pages;
  std::set<size_t> shown;
  for (size_t i = 0; i < tabs.size(); ++i) {
    const Json& tab = tabs[i];
    std::string place = "/ribbon/tabSources/" + std::to_string(i);
    std::string name = str(tab, "text");
    if (name.empty()) name = tripleText(tab, "name");
    bool isContextual = contextual.count(i);
    Element button("button");
    button.attr("type", "button")
        .attr("data-tab", "at" + place)
        .attr("class", std::string(i == 0 ? "on" : "") + (isContextual ? " ctx" : ""));
    if (isContextual) button.attr("title", "contextual tab");
    strip += button.text(name);
    Element page("div");
    page.attr("class", i == 0 ? "page on" : "page").attrIf("id", idAt(place, "tab " + name));
    const Json& refs = list(tab, "panelReferences");
    for (size_t r = 0; r < refs.size(); ++r) {
      const Referent* panel = m_names.find(ReferenceKind::RibbonPanel, str(refs[r], "panelId"));
      std::string refPlace = place + "/panelReferences/" + std::to_string(r);
      if (!panel) {
        page.add(Element("div")
                     .attr("class", "panel")
                     .attrIf("id", idAt(refPlace, "tab " + name))
                     .add(Element("div")
                              .attr("class", "pbody note")
                              .text("panel " + str(refs[r], "panelId") + " is missing")));
        continue;
      }
      page.add(panelBox(panel->index, Drawing::Placed));
      shown.insert(panel->index);
    }
    pages += page;
  }
  Html body;
  if (!tabs.empty()) {
    body += Element("h3").text("Tabs");
    body += Element("div")
                .attr("class", "ribbon")
                .add(Element("div").attr("class", "tabs").add(strip))
                .add(pages);
  }
  Html loose;
  for (size_t i = 0; i < panels.size(); ++i)
    if (!shown.count(i)) loose += panelBox(i, Drawing::Placed);
  if (!loose.empty()) {
    body += Element("h3").text("Panels on no tab");
    body += Element("div")
                .attr("class", "ribbon")
                .add(Element("div").attr("class", "page on").add(loose));
  }
  Html rows;
  size_t unused = 0;
  for (size_t i = 0; i < selectors.size(); ++i) {
    const Json& s = selectors[i];
    const Json& selected = list(s, "tabs");
    if (selected.empty() && str(s, "uid").empty()) {
      ++unused;
      continue;
    }
    std::string place = "/ribbon/tabSelectors/" + std::to_string(i);
    Html names;
    for (const Json& t : selected) {
      std::string uid = t.is_string() ? t.get<std::string>() : std::string();
      const Referent* tab = m_names.find(ReferenceKind::RibbonTab, uid);
      if (!names.empty()) names += ", ";
      if (tab)
        names += Element("a").attr("href", "#at" + tab->place).text(str(*tab->element, "text"));
      else
        names += uid + " (missing)";
    }
    rows += Element("tr")
                .attrIf("id", idAt(place, "tab selector " + str(s, "rule")))
                .add(Element("td").add(Element("code").text(str(s, "rule"))))
                .add(Element("td").text(str(s, "displayText")))
                .add(Element("td").add(names));
  }
  if (!rows.empty()) {
    Element head("tr");
    for (const char* column : {"Rule", "Shown as", "Tabs"}) head.add(Element("th").text(column));
    body += Element("h3").text("Contextual tab selectors");
    body += Element("table").add(Element("thead").add(head)).add(Element("tbody").add(rows));
  }
  // Every file carries the host's standard selector rules; they are worth a word only beside a
  // ribbon they could show tabs of.
  bool hasRibbon = !tabs.empty() || !panels.empty();
  if (unused && hasRibbon)
    body +=
        Element("p")
            .attr("class", "note")
            .text(unused == 1 ? "1 further selector rule shows no tabs."
                              : std::to_string(unused) + " further selector rules show no tabs.");
  if (body.empty()) body = Element("p").attr("class", "note").text("No ribbon.");
  return section("ribbon",
                 "Ribbon (" + counted(tabs.size(), "tab", "tabs") + ", " +
                     counted(panels.size(), "panel", "panels") + ")",
                 body);
}

}  // namespace cuikit::report
