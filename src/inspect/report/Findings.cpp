// The findings: what reading the file recorded, as the tool prints it, then those of the check,
// each linked to the element it names.
#include "Page.h"

namespace cuikit::report {

Html Page::findingsSection() {
  // Read findings have no place in the dump; a check finding always has one.
  std::vector<CuikitFinding> read;
  Html checked;
  size_t checks = 0;
  for (const CuikitFinding& f : m_findings) {
    if (f.place.empty()) {
      read.push_back(f);
      continue;
    }
    ++checks;
    std::string label = labelOf(f.place);
    checked += Element("li")
                   .add(linkTo(f.place, label.empty() ? f.place : label))
                   .text(": " + f.message + " ")
                   .add(note(f.place));
  }
  Html body;
  if (!read.empty()) {
    // Past 20 of one kind, one line says how many more there are.
    Html items;
    for (const CuikitFinding& f : cuikitSummarizeFindings(read, 20))
      items += Element("li")
                   .attr("class", f.severity == CuikitSeverity::Error ? "error" : "warning")
                   .text(cuikitFormatFinding(f, m_options.fileName));
    body += Element("p").text("Reading the file:");
    body += Element("ul").attr("class", "find read").add(items);
    if (checks) body += Element("p").text("The check:");
  }
  body += checks ? Html(Element("ul").attr("class", "find").add(checked))
                 : Html(Element("p")
                            .attr("class", "note")
                            .text("No findings of the check: every reference names an element."));
  std::string title = "Findings of the check (" + std::to_string(checks) + ")";
  if (!read.empty()) title += " and of reading the file (" + std::to_string(read.size()) + ")";
  return section("findings", title, body, true);
}

}  // namespace cuikit::report
