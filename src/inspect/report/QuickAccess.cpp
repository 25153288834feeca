// Quick access toolbars: a row of ribbon items, icons only.
#include "../../ribbon/RibbonItem.h"
#include "Page.h"

namespace cuikit::report {

Html Page::quickAccessSection() {
  const Json& qats = list(m_dump, "quickAccessToolbars");
  Html body;
  for (size_t q = 0; q < qats.size(); ++q) {
    std::string place = "/quickAccessToolbars/" + std::to_string(q);
    std::string name = tripleText(qats[q], "name");
    std::string owner = "quick access toolbar " + name;
    std::optional<std::string> id = idAt(place, owner);
    Element row("div");
    row.attr("class", "tbrow");
    const Json& items = list(qats[q], "items");
    for (size_t i = 0; i < items.size(); ++i) {
      Json item = items[i];
      if (num(item, "type") != RibbonItemType::Separator)
        item["buttonStyle"] = RibbonButtonStyle::SmallWithoutText;
      row.add(ribbonItem(item, place + "/items/" + std::to_string(i), owner, Drawing::Placed));
    }
    body += Element("div")
                .attr("class", "tb")
                .attrIf("id", id)
                .add(Element("div").attr("class", "tbname").text(name))
                .add(row);
  }
  if (body.empty()) body = Element("p").attr("class", "note").text("No quick access toolbars.");
  return section("qat", "Quick access toolbars (" + std::to_string(qats.size()) + ")", body);
}

}  // namespace cuikit::report
