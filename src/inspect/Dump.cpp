/*
 * Turns a section into text, either in full or as a summary. The full dump first builds one JSON
 * tree, and both output formats are made from that tree, so a field added to the tree appears in
 * text and JSON alike. The summary builds its own smaller object and shares only the list helpers.
 * The public functions return an empty string for a null section or when an exception is thrown on
 * the way.
 */
#include "Inspect.h"
#include "InspectInternal.h"

#include <span>

#include "../families/Families.h"
#include "../json/JsonFields.h"
#include "../section/CustSection.h"
#include "../section/MenuGroup.h"

namespace cuikit {

namespace {

// The member pointer picks which indexed getter is read, so one loop serves the content sources,
// partial files and LSP files; a count of 0 gives an empty array, not null.
Json sectionList(int32_t count, PdString (CKvCustSection::*at)(int32_t) const, CKvCustSection* s) {
  Json list = Json::array();
  for (int32_t i = 0; i < count; ++i) list.push_back(jsonText((s->*at)(i)));
  return list;
}

Json imageList(CKvCustSection* s) {
  Json list = Json::array();
  for (int32_t i = 0; i < s->getImageFileCount(); ++i)
    list.push_back(jsonText(s->getImageFileAt(i)));
  return list;
}

}  // namespace

Json dumpJson(CKvCustSection* s) {
  Json out;
  out["fileVersion"] = Json::array({s->getFileMajorVersion(), s->getFileMinorVersion(),
                                    s->getFileIncrementalVersion(), s->getFileUserVersion()});
  out["headerRevision"] = jsonRevisionOf(s);
  out["contentSources"] =
      sectionList(s->getContentSourceCount(), &CKvCustSection::getContentSourceAt, s);
  out["partialFiles"] =
      sectionList(s->getPartialFileCount(), &CKvCustSection::getPartialFileNameAt, s);
  out["lspFiles"] = sectionList(s->getLSPFileCount(), &CKvCustSection::getLSPFileAt, s);
  out["imageFiles"] = imageList(s);
  CKvMenuGroup* group = s->getMenuGroup();
  out["menuGroup"] = Json{{"name", jsonText(group->getName())},
                          {"displayName", jsonText(group->getDisplayName())}};
  // The key is written only when there is extra content, so its absence means there was none.
  if (const ExtraContent* extra = extraContentOf(group))
    out["menuGroup"]["extra"] = jsonExtra(*extra);
  Json rootExtra = Json::object();
  for (const FamilyRow& row : families()) {
    // A row without JSON handlers adds no key to the dump.
    if (!row.json) continue;
    out[row.dumpKey] = row.json->dump(s);
    // Extra content on a family's list root is gathered under rootExtra by the family's dump key,
    // apart from what the family's own dump returned.
    if (row.json->listRoot)
      if (const ExtraContent* extra = extraContentOf(row.json->listRoot(s)))
        rootExtra[row.dumpKey] = jsonExtra(*extra);
  }
  if (!rootExtra.empty()) out["rootExtra"] = std::move(rootExtra);
  if (const ExtraContent* extra = extraContentOf(s)) out["extra"] = jsonExtra(*extra);
  return out;
}

namespace {

std::string scalarText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  return value.dump();
}

// Indented "key: value" lines; list entries start with "-".
void renderText(const Json& value, int depth, std::string& out) {
  std::string pad(size_t(depth) * 2, ' ');
  if (value.is_object()) {
    for (const auto& [key, item] : value.items()) {
      // Simple means it fits on the key's line: a scalar, an empty container, or an array holding
      // no objects or arrays.
      bool simple = !item.is_structured() || item.empty() ||
                    (item.is_array() && std::all_of(item.begin(), item.end(), [](const Json& e) {
                       return !e.is_structured();
                     }));
      if (simple && item.is_array()) {
        out += pad + key + ": [";
        // Entries keep their JSON quotes, so a comma inside a string cannot pass for a separator:
        // ["a, b", "c"] stays two entries.
        for (size_t i = 0; i < item.size(); ++i) out += (i ? ", " : "") + item[i].dump();
        out += "]\n";
      } else if (simple) {
        // The only structured value that gets here is an empty object, printed as {}; empty arrays
        // took the branch above.
        out += pad + key + ": " + (item.is_structured() ? item.dump() : scalarText(item)) + "\n";
      } else {
        out += pad + key + ":\n";
        renderText(item, depth + 1, out);
      }
    }
  } else if (value.is_array()) {
    for (const Json& item : value) {
      if (item.is_structured()) {
        out += pad + "-\n";
        renderText(item, depth + 1, out);
      } else {
        out += pad + "- " + scalarText(item) + "\n";
      }
    }
  } else {
    // Recursion passes only objects and arrays, so this serves a scalar given as the outermost
    // value.
    out += pad + scalarText(value) + "\n";
  }
}

}  // namespace

}  // namespace cuikit

using namespace cuikit;

std::string cuikitDumpSection(CKvCustSection* section, CuikitFormat format) {
  if (!section) return {};
  try {
    Json json = dumpJson(section);
    if (format == CuikitFormat::Json) return json.dump(2) + "\n";
    std::string out;
    renderText(json, 0, out);
    return out;
  } catch (...) {
    return {};
  }
}

std::string cuikitDumpSection(CKvCustSection* section, bool asJson) {
  return cuikitDumpSection(section, asJson ? CuikitFormat::Json : CuikitFormat::Text);
}

std::string cuikitSummarizeSection(CKvCustSection* s) {
  if (!s) return {};
  try {
    Json out;
    out["menuGroup"] = jsonText(s->getMenuGroupName());
    out["fileVersion"] = Json::array({s->getFileMajorVersion(), s->getFileMinorVersion(),
                                      s->getFileIncrementalVersion(), s->getFileUserVersion()});
    out["headerRevision"] = jsonRevisionOf(s);
    out["partialFiles"] =
        sectionList(s->getPartialFileCount(), &CKvCustSection::getPartialFileNameAt, s);
    out["lspFiles"] = sectionList(s->getLSPFileCount(), &CKvCustSection::getLSPFileAt, s);
    out["images"] = imageList(s);
    // Each count is stored under its own key, so a key equal to one set above would overwrite that
    // value.
    for (const FamilyCount* count : countsInSummaryOrder()) out[count->key] = count->count(s);
    return out.dump(2) + "\n";
  } catch (...) {
    return {};
  }
}
