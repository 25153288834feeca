// Tables of macros, accelerators and images, as aligned text or as CSV for a spreadsheet.
#include <algorithm>
#include <map>

#include "../host/HostServices.h"
#include "../host/Text.h"
#include "../json/JsonWrite.h"
#include "Inspect.h"
#include "InspectInternal.h"
#include "References.h"

namespace cuikit {

namespace {

// A value may be a plain string or an object holding its string under "text". A missing key or any
// other type gives an empty cell, so the row keeps its columns.
std::string textOf(const Json& holder, const char* key) {
  auto it = holder.find(key);
  if (it == holder.end()) return {};
  if (it->is_string()) return it->get<std::string>();
  if (it->is_object()) return it->value("text", "");
  return {};
}

// Empty parts are skipped before the separator is added, so {"", "b.png"} gives "b.png" with
// nothing dangling in front.
std::string joined(const std::vector<std::string>& parts, const char* separator) {
  std::string out;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!out.empty()) out += separator;
    out += part;
  }
  return out;
}

// The elements that run each macro, by UID, in model order and each named once.
std::map<std::string, std::vector<std::string>> usersOfMacros(const Json& dump) {
  std::map<std::string, std::vector<std::string>> users;
  for (const Reference& r : referencesIn(dump)) {
    if (r.kind != ReferenceKind::Macro) continue;
    std::vector<std::string>& list = users[r.name()];
    std::string label = labelAt(dump, r.match.place);
    // A search of the list rather than a set, which would sort the labels and lose the model
    // order.
    if (std::find(list.begin(), list.end(), label) == list.end()) list.push_back(label);
  }
  return users;
}

CuikitTable macroTable(const Json& dump) {
  CuikitTable table{{"UID", "Name", "Command", "Help", "Images", "Used by"}, {}};
  // Collected once before the loop, so each macro costs one lookup instead of another walk over
  // all references.
  const auto users = usersOfMacros(dump);
  for (const DumpMatch& m : findInDump(dump, "/macroGroups/*/macros/*")) {
    const Json& macro = *m.value;
    // A macro without "current" gets an empty object here, so its text cells come out empty and
    // its row stays.
    const Json current = macro.value("current", Json::object());
    std::string uid = macro.value("uid", "");
    auto it = users.find(uid);
    table.rows.push_back(
        {uid, textOf(current, "name"), textOf(current, "command"), textOf(current, "helpString"),
         joined({textOf(current, "smallImage"), textOf(current, "largeImage")}, " "),
         it == users.end() ? std::string() : joined(it->second, "; ")});
  }
  return table;
}

CuikitTable acceleratorTable(const Json& dump) {
  CuikitTable table{{"Keys", "Macro", "Name"}, {}};
  Resolver names(dump);
  for (const DumpMatch& m : findInDump(dump, "/accelerators/*")) {
    const Json& accelerator = *m.value;
    std::string macro = textOf(accelerator, "menuMacroID");
    std::string name;
    // An accelerator whose macro is not in the model keeps its row, with the UID it asks for and
    // an empty name.
    if (const Referent* found = names.find(ReferenceKind::Macro, macro))
      name = textOf(found->element->value("current", Json::object()), "name");
    std::string modifiers = textOf(accelerator, "modifiers");
    std::string keys = textOf(accelerator, "key");
    if (!modifiers.empty()) keys = modifiers + "+" + keys;
    table.rows.push_back({keys, macro, name});
  }
  return table;
}

// Two passes fill the same rows: first the package's image files, then the images that elements
// name. "A.png" in the package and "a.png" in a button share one row, shown in the spelling met
// first. A package image nobody uses has an empty last column.
CuikitTable imageTable(const Json& dump, const std::vector<PdString>& folders) {
  CuikitTable table{{"Image", "Found", "Used by"}, {}};
  struct Row {
    std::string name;
    bool inPackage = false;
    std::vector<std::string> users;
  };
  std::vector<Row> rows;
  std::map<std::string, size_t> byName;  // by the folded last part
  auto rowOf = [&](const std::string& name) -> Row& {
    // The size before the push is the index the new row will take. For a known name emplace
    // changes nothing and returns the index stored earlier. Indexes are kept, not pointers,
    // because a growing vector moves its rows.
    auto [it, fresh] = byName.emplace(foldedUtf8(lastPartOf(name)), rows.size());
    if (fresh) rows.push_back({name, false, {}});
    return rows[it->second];
  };
  for (const DumpMatch& m : findInDump(dump, "/imageFiles/*"))
    if (m.value->is_string()) rowOf(m.value->get<std::string>()).inPackage = true;
  for (const DumpMatch& m : imagesIn(dump)) {
    // The reference holds only until the next rowOf call, which may reallocate the rows.
    Row& row = rowOf(m.value->get<std::string>());
    std::string label = labelAt(dump, m.place);
    if (std::find(row.users.begin(), row.users.end(), label) == row.users.end())
      row.users.push_back(label);
  }
  for (const Row& row : rows) {
    // The package wins over the folders, which are searched only for images it lacks. The first
    // folder in the caller's order that has the file replaces "missing" with its path.
    std::string found = row.inPackage ? "package" : "missing";
    PdString file, part = PdString::fromUtf8(lastPartOf(row.name));
    for (size_t i = 0; !row.inPackage && i < folders.size(); ++i)
      if (!part.isEmpty() && cuikitFindIgnoringCase(file, folders[i].constPtr(), part.constPtr())) {
        found = folders[i].toUtf8();
        break;
      }
    table.rows.push_back({row.name, found, joined(row.users, "; ")});
  }
  return table;
}

// Characters, not bytes: continuation bytes of UTF-8 do not count.
size_t widthOf(const std::string& text) {
  size_t width = 0;
  // "é" is the bytes C3 A9. A9 & C0 is 80, so only C3 counts and the width is 1.
  for (unsigned char c : text) width += (c & 0xC0) != 0x80;
  return width;
}

// Quotes go around a field only when it holds a comma, a quote or a line break, and inner quotes
// are doubled: 5" pipe becomes "5"" pipe".
std::string csvField(const std::string& field) {
  if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

}  // namespace cuikit

using namespace cuikit;

CuikitTable cuikitTableOf(CKvCustSection* section, CuikitTableKind kind,
                          const std::vector<PdString>& imageFolders) {
  // A null section, and below it any exception while dumping or building, gives a table without
  // even column names. A model with nothing to list still has its header.
  if (!section) return {};
  try {
    const Json dump = dumpJson(section);
    switch (kind) {
      case CuikitTableKind::Macros:
        return macroTable(dump);
      case CuikitTableKind::Accelerators:
        return acceleratorTable(dump);
      case CuikitTableKind::Images:
        return imageTable(dump, imageFolders);
    }
  } catch (...) {
  }
  return {};
}

std::string cuikitTableText(const CuikitTable& table) {
  // Widths must be final before the first line is written, so all rows are measured ahead of the
  // output, the header included.
  std::vector<size_t> widths(table.columns.size(), 0);
  auto measure = [&](const std::vector<std::string>& row) {
    for (size_t i = 0; i < row.size() && i < widths.size(); ++i)
      widths[i] = std::max(widths[i], widthOf(row[i]));
  };
  measure(table.columns);
  for (const auto& row : table.rows) measure(row);
  std::string out;
  auto line = [&](const std::vector<std::string>& row) {
    std::string text;
    for (size_t i = 0; i < row.size() && i < widths.size(); ++i) {
      // A field's own line breaks would break the columns: they show as spaces.
      std::string field = row[i];
      for (char& c : field)
        if (c == '\n' || c == '\r') c = ' ';
      text += field;
      // Pads to the column width plus a gap of two: width 5 and "ab" give five spaces. The
      // subtraction cannot wrap below zero, since measure saw this same cell and swapping a line
      // break for a space keeps its width.
      if (i + 1 < row.size()) text += std::string(widths[i] - widthOf(field) + 2, ' ');
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out += text + "\n";
  };
  line(table.columns);
  for (const auto& row : table.rows) line(row);
  return out;
}

std::string cuikitTableCsv(const CuikitTable& table) {
  // The UTF-8 byte order mark, by which spreadsheet programs recognise the encoding.
  std::string out = "\xEF\xBB\xBF";
  auto line = [&](const std::vector<std::string>& row) {
    for (size_t i = 0; i < row.size(); ++i) out += (i ? "," : "") + csvField(row[i]);
    out += "\r\n";
  };
  line(table.columns);
  for (const auto& row : table.rows) line(row);
  return out;
}
