// cuikit dump FILE [--json]: the whole model, every field.
#include <iostream>

#include "Tool.h"

namespace cuikit::tool {

Verb addDumpVerb(CLI::App& app, const Options&) {
  auto file = std::make_shared<std::string>();
  auto json = std::make_shared<bool>(false);
  CLI::App* command = app.add_subcommand("dump", "the whole model, every field");
  command->add_option("file", *file, "the file")->required();
  command->add_flag("--json", *json, "print JSON");
  return {command, [=] {
            lookAt(*file, [&](Section& s) { std::cout << cuikitDumpSection(s.get(), *json); });
            return 0;
          }};
}

}  // namespace cuikit::tool
