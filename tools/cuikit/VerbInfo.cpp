// cuikit info FILE [--json]: the menu group, versions, files and a count per family.
#include <nlohmann/json.hpp>

#include <iostream>

#include "Tool.h"

namespace cuikit::tool {

namespace {

void printInfo(CKvCustSection* section, CuikitFormat format) {
  nlohmann::ordered_json summary = nlohmann::ordered_json::parse(cuikitSummarizeSection(section));
  if (format == CuikitFormat::Json) {
    std::cout << summary.dump(2) << "\n";
    return;
  }
  for (const auto& [key, value] : summary.items()) {
    std::cout << key << ": ";
    if (value.is_string())
      std::cout << value.get<std::string>();
    else if (value.is_array()) {
      for (size_t i = 0; i < value.size(); ++i)
        std::cout << (i ? (key == "fileVersion" || key == "headerRevision" ? "." : ", ") : "")
                  << (value[i].is_string() ? value[i].get<std::string>() : value[i].dump());
    } else
      std::cout << value.dump();
    std::cout << "\n";
  }
}

}  // namespace

Verb addInfoVerb(CLI::App& app, const Options&) {
  auto file = std::make_shared<std::string>();
  auto json = std::make_shared<bool>(false);
  CLI::App* command = app.add_subcommand("info", "what a customization file holds");
  command->add_option("file", *file, "the file")->required();
  command->add_flag("--json", *json, "print one JSON object");
  return {command, [=] {
            lookAt(*file, [&](Section& s) {
              printInfo(s.get(), *json ? CuikitFormat::Json : CuikitFormat::Text);
            });
            return 0;
          }};
}

}  // namespace cuikit::tool
