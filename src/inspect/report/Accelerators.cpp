// Accelerators: a table of keys and the macros they run.
#include "Page.h"

namespace cuikit::report {

// The rows are built first, so that an empty list can show a note instead of a table with only a
// head.
Html Page::acceleratorsSection() {
  const Json& accelerators = list(m_dump, "accelerators");
  Html rows;
  for (size_t i = 0; i < accelerators.size(); ++i) {
    const Json& a = accelerators[i];
    // The plus sign is added only after modifiers: "CTRL" and "K" give "CTRL+K", a lone "F3" stays
    // "F3".
    std::string keys = str(a, "modifiers");
    if (!keys.empty()) keys += "+";
    keys += str(a, "key");
    // The index in the place is the accelerator's position in the dump's list, so rows must not be
    // filtered or renumbered here.
    rows += Element("tr")
                .attrIf("id", idAt("/accelerators/" + std::to_string(i), "accelerator " + keys))
                .add(Element("td").add(Element("code").text(keys)))
                .add(Element("td").add(macroLink(str(a, "menuMacroID"))));
  }
  Html body;
  if (rows.empty()) {
    body = Element("p").attr("class", "note").text("No accelerators.");
  } else {
    Element head("tr");
    head.add(Element("th").text("Keys")).add(Element("th").text("Macro"));
    body = Element("table").add(Element("thead").add(head)).add(Element("tbody").add(rows));
  }
  return section("accelerators", "Accelerators (" + std::to_string(accelerators.size()) + ")",
                 body);
}

}  // namespace cuikit::report
