// cuikit info FILE... [--json] [--long]: the menu group, versions, files and a count per family;
// with --long also the names of the menus, toolbars, ribbon tabs and workspaces, and the images
// one per line.
#include <nlohmann/json.hpp>

#include <iostream>
#include <sstream>

#include "Tool.h"

namespace cuikit::tool {

namespace {

using Json = nlohmann::ordered_json;

// The families --long names, by their count in the summary and their list in the dump.
struct NamedFamily {
  // Also the key under which namesOf stores the list; infoText looks names up by the summary's
  // key, so the two must match exactly.
  const char* count;
  const char* list;  // a JSON pointer into the dump
};
// The pointer can differ from the count's key: the names for "ribbonTabs" are read from
// "tabSources" inside "ribbon". A new row is enough to have another family listed.
constexpr NamedFamily kNamed[] = {
    {"popMenus", "/popMenus"},
    {"toolbars", "/toolbars"},
    {"ribbonTabs", "/ribbon/tabSources"},
    {"workspaces", "/workspaces/list"},
};

// Accepts a plain string or an object with a "text" string, so both "Home" and {"text": "Home"}
// give Home. A missing key or any other type gives an empty string rather than an exception.
std::string textOf(const Json& element, const char* key) {
  auto it = element.find(key);
  if (it == element.end()) return {};
  if (it->is_string()) return it->get<std::string>();
  if (it->is_object() && it->contains("text") && (*it)["text"].is_string())
    return (*it)["text"].get<std::string>();
  return {};
}

// {uid, name} of every element of each named family.
Json namesOf(CKvCustSection* section) {
  Json dump = Json::parse(cuikitDumpSection(section, CuikitFormat::Json));
  Json names = Json::object();
  for (const NamedFamily& family : kNamed) {
    Json list = Json::array();
    const Json::json_pointer at(family.list);
    // A family the dump lacks is skipped here but still stored below, as an empty list.
    if (dump.contains(at))
      for (const Json& element : dump[at])
        list.push_back({{"uid", textOf(element, "uid")}, {"name", textOf(element, "name")}});
    names[family.count] = std::move(list);
  }
  return names;
}

// A null `names` means the short form: images are then joined on one line like any other array,
// and no element names follow the counts.
std::string infoText(const Json& summary, const Json* names) {
  std::ostringstream out;
  for (const auto& [key, value] : summary.items()) {
    // Only a numeric zero is left out; an empty string or array still prints its key. The skip
    // also passes over the names below, so an empty family leaves no trace in the text, while the
    // JSON form keeps its zero and its empty list.
    if (value.is_number() && value == 0) continue;  // an empty family
    if (names && key == "images" && value.is_array()) {
      // Each image must be a string here, as get throws on another type; the general array branch
      // below prints other types as JSON.
      out << key << ": " << value.size() << "\n";
      for (const Json& image : value) out << "  " << image.get<std::string>() << "\n";
      continue;
    }
    out << key << ": ";
    if (value.is_string())
      out << value.get<std::string>();
    else if (value.is_array()) {
      // The two version arrays are joined with dots and others with commas: a fileVersion of [3,
      // 1] prints as 3.1, another array of the same values as "3, 1".
      for (size_t i = 0; i < value.size(); ++i)
        out << (i ? (key == "fileVersion" || key == "headerRevision" ? "." : ", ") : "")
            << (value[i].is_string() ? value[i].get<std::string>() : value[i].dump());
    } else
      out << value.dump();
    out << "\n";
    // Names follow the count they belong to, matched by key.
    if (names && names->contains(key))
      for (const Json& element : (*names)[key])
        out << "  " << element["uid"].get<std::string>() << " \""
            << element["name"].get<std::string>() << "\"\n";
  }
  return out.str();
}

}  // namespace

Verb addInfoVerb(CLI::App& app, const Options&) {
  auto files = std::make_shared<std::vector<std::string>>();
  auto json = std::make_shared<bool>(false);
  auto longForm = std::make_shared<bool>(false);
  CLI::App* command = app.add_subcommand("info", "what a customization file holds");
  command->add_option("files", *files, "the files")->required();
  command->add_flag("--json", *json,
                    "print one JSON object {file, diagnostics, counts...}; with several files, "
                    "one object a line");
  command->add_flag("-l,--long", *longForm,
                    "also list the menus, toolbars, ribbon tabs and workspaces by name, and the "
                    "images one a line");
  return {command, [=] {
            return forEachInput(*files, 1, [&](const std::string& file, const std::string& prefix) {
              lookAt(file, [&](Section& s) {
                Json summary = Json::parse(cuikitSummarizeSection(s.get()));
                std::optional<Json> names;
                if (*longForm) names = namesOf(s.get());
                // This return leaves only the callback given to lookAt; the status still comes
                // from the return 0 after it. Load findings are not part of the text built here.
                if (!*json) {
                  printLines(prefix, infoText(summary, names ? &*names : nullptr));
                  return;
                }
                if (names) summary["names"] = std::move(*names);
                // The file and diagnostics are set first so that they lead the ordered object. The
                // update then appends the summary's keys, and would overwrite either of these two
                // if the summary had a key of the same name.
                Json object = {{"file", file}, {"diagnostics", findingsJson(s.findings())}};
                object.update(summary);
                // A prefix is taken to mean several inputs, where each object must stay on one
                // line so that a reader can split the output by lines.
                std::cout << (prefix.empty() ? object.dump(2) : object.dump()) << "\n";
              });
              return 0;
            });
          }};
}

}  // namespace cuikit::tool
