// The report: one self-contained HTML page that draws a model as its user would see it, built
// from the dump and the findings of the check. The script and the styles are constant files
// embedded at build time. Sections start collapsed and the script only reacts to clicks and
// typing, so a large model costs parsing and nothing more.
#include "../../host/Text.h"
#include "../../section/CustSection.h"
#include "Embedded.h"
#include "Page.h"

namespace cuikit::report {

std::string str(const Json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int num(const Json& object, const char* key, int fallback) {
  auto it = object.find(key);
  return it != object.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

std::string tripleText(const Json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_object() ? str(*it, "text") : std::string();
}

const Json& list(const Json& object, const char* key) {
  static const Json kEmpty = Json::array();
  auto it = object.find(key);
  return it != object.end() && it->is_array() ? *it : kEmpty;
}

const Json& member(const Json& object, const char* key) {
  static const Json kEmpty = Json::object();
  auto it = object.find(key);
  return it != object.end() && it->is_object() ? *it : kEmpty;
}

std::string aliasesOf(const Json& element) {
  std::string aliases;
  for (const Json& a : list(element, "aliases"))
    if (a.is_string()) aliases += (aliases.empty() ? "" : ", ") + a.get<std::string>();
  return aliases;
}

Page::Page(CKvCustSection* section, Json dump, std::vector<CuikitFinding> findings,
           const CuikitReportOptions& options)
    : m_options(options), m_dump(std::move(dump)), m_findings(std::move(findings)) {
  indexMacros();
  findImageFolders(section, options.imageFolders);
}

std::string Page::html() {
  // Every element that refers to a macro is placed before the macro table names its users.
  Html menus = menusSection(), toolbars = toolbarsSection(), ribbon = ribbonSection();
  Html qats = quickAccessSection(), workspaces = workspacesSection();
  Html accelerators = acceleratorsSection(), other = otherSection();
  Html macros = macrosSection();
  Html body = menus + toolbars + ribbon + qats + workspaces + macros + accelerators + other +
              findingsSection();
  const Json& group = member(m_dump, "menuGroup");
  std::string title = str(group, "name");
  Element heading("h1");
  heading.text(title);
  std::string display = str(group, "displayName");
  if (!display.empty() && display != title)
    heading.text(" ").add(Element("small").text("(" + display + ")"));

  Element head("head");
  head.add(Element("meta").attr("charset", "utf-8"))
      .text("\n")
      .add(Element("meta")
               .attr("http-equiv", "Content-Security-Policy")
               .attr("content",
                     "default-src 'none'; img-src data:; style-src 'unsafe-inline'; "
                     "script-src 'unsafe-inline'"))
      .text("\n")
      .add(Element("title").text(title + " \xE2\x80\x94 customization report"))
      .text("\n")
      .add(Element("style").raw("\n").raw(embedded::reportCss).raw(imageStyles()));
  Element header("header");
  header.add(heading);
  // Where the page comes from: the file, its date and the tool that drew it.
  std::string source = m_options.fileName;
  if (!m_options.fileDate.empty()) source += (source.empty() ? "" : ", ") + m_options.fileDate;
  if (!m_options.version.empty())
    source += (source.empty() ? "" : " \xE2\x80\x94 ") + std::string("cuikit ") + m_options.version;
  if (!source.empty()) header.add(Element("p").attr("class", "src").text(source));
  header.add(Element("div").attr("class", "facts").add(facts()))
      .add(Element("button").attr("id", "expand").attr("type", "button").text("Expand all"));
  Element page("body");
  page.text("\n")
      .add(header)
      .text("\n")
      .add(Element("main").text("\n").add(body))
      .text("\n")
      .add(Element("script").raw("\n").raw(embedded::reportJs));
  Html out = Html::doctype();
  out += Element("html").attr("lang", "en").add(head).add(page);
  out += "\n";
  return out.str();
}

std::optional<std::string> Page::idAt(const std::string& place, const std::string& label) {
  m_labels.emplace(place, label);
  if (!m_placed.insert(place).second) return std::nullopt;
  return "at" + place;
}

// A link to the nearest element at or above a place that the page shows.
Html Page::linkTo(std::string place, const std::string& text) const {
  while (!place.empty() && !m_placed.count(place)) place.erase(place.rfind('/'));
  if (place.empty()) return Html::text(text);
  return Element("a").attr("href", "#at" + place).text(text);
}

std::string Page::labelOf(std::string place) const {
  while (!place.empty()) {
    auto it = m_labels.find(place);
    if (it != m_labels.end()) return it->second;
    place.erase(place.rfind('/'));
  }
  return {};
}

Html Page::facts() const {
  Html out;
  auto fact = [&](size_t n, const char* one, const char* many) {
    out += Element("span").text(counted(n, one, many));
  };
  fact(m_names.count(ReferenceKind::Macro), "macro", "macros");
  fact(list(m_dump, "popMenus").size(), "menu", "menus");
  fact(list(m_dump, "toolbars").size(), "toolbar", "toolbars");
  fact(m_names.count(ReferenceKind::RibbonPanel), "ribbon panel", "ribbon panels");
  fact(m_names.count(ReferenceKind::RibbonTab), "ribbon tab", "ribbon tabs");
  fact(list(member(m_dump, "workspaces"), "list").size(), "workspace", "workspaces");
  fact(m_findings.size(), "finding", "findings");
  return out;
}

Html Page::section(const char* key, const std::string& title, const Html& body, bool open) {
  Element details("details");
  details.attr("class", "sec").attr("id", key);
  if (open) details.attr("open", "");
  return details.add(Element("summary").text(title))
             .add(Element("div").attr("class", "body").text("\n").add(body)) +
         Html::text("\n");
}

Html Page::note(const std::string& text) {
  return Element("span").attr("class", "note").text(text);
}

}  // namespace cuikit::report

using namespace cuikit;

std::string cuikitReportSection(CKvCustSection* section, const CuikitReportOptions& options) {
  if (!section) return {};
  try {
    Json dump = dumpJson(section);
    // What reading the file recorded comes first, then what the check finds.
    std::vector<CuikitFinding> findings =
        options.readFindings ? *options.readFindings : cuikitSectionFindings(section);
    std::vector<CuikitFinding> checked = checkDump(dump);
    findings.insert(findings.end(), checked.begin(), checked.end());
    report::Page page(section, std::move(dump), std::move(findings), options);
    return page.html();
  } catch (...) {
    return {};
  }
}

std::string cuikitReportSection(CKvCustSection* section, const PdChar* imageFolder) {
  CuikitReportOptions options;
  if (imageFolder && *imageFolder) options.imageFolders.push_back(PdString(imageFolder));
  return cuikitReportSection(section, options);
}
