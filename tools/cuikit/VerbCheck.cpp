// cuikit check FILE [--json]: every reference that names no element and every UID used twice
// within a family, one line each (or one JSON array). Exit status 1 when there are findings.
#include <nlohmann/json.hpp>

#include <iostream>

#include "Tool.h"

namespace cuikit::tool {

Verb addCheckVerb(CLI::App& app, const Options&) {
  auto file = std::make_shared<std::string>();
  auto json = std::make_shared<bool>(false);
  CLI::App* command =
      app.add_subcommand("check", "find references that name no element and repeated UIDs");
  command->add_option("file", *file, "the file")->required();
  command->add_flag("--json", *json, "print a JSON array of {place, message}");
  return {command, [=] {
            int status = 0;
            const CuikitFormat format = *json ? CuikitFormat::Json : CuikitFormat::Text;
            lookAt(*file, [&](Section& s) {
              std::vector<CuikitFinding> findings = cuikitCheckSection(s.get());
              if (format == CuikitFormat::Json) {
                nlohmann::ordered_json list = nlohmann::ordered_json::array();
                for (const CuikitFinding& f : findings)
                  list.push_back({{"place", f.place}, {"message", f.message}});
                std::cout << list.dump(2) << "\n";
              } else {
                for (const CuikitFinding& f : findings)
                  std::cout << *file << ": " << f.place << ": " << f.message << "\n";
                if (findings.empty()) std::cout << *file << ": no findings\n";
              }
              if (!findings.empty()) status = 1;
            });
            return status;
          }};
}

}  // namespace cuikit::tool
