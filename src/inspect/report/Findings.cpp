// The findings of the check, each linked to the element it names.
#include "Page.h"

namespace cuikit::report {

Html Page::findingsSection() {
  Html items;
  for (const CuikitFinding& f : m_findings) {
    std::string label = labelOf(f.place);
    items += Element("li")
                 .add(linkTo(f.place, label.empty() ? f.place : label))
                 .text(": " + f.message + " ")
                 .add(note(f.place));
  }
  Html body = items.empty() ? Html(Element("p")
                                       .attr("class", "note")
                                       .text("No findings: every reference names an element."))
                            : Html(Element("ul").attr("class", "find").add(items));
  return section("findings", "Findings of the check (" + std::to_string(m_findings.size()) + ")",
                 body, true);
}

}  // namespace cuikit::report
