// cuikit check FILE: every reference that names no element, one line each. Exit status 3 when
// there are findings.
#include <iostream>

#include "Tool.h"

namespace cuikit::tool {

Verb addCheckVerb(CLI::App& app, const Options&) {
  auto file = std::make_shared<std::string>();
  CLI::App* command = app.add_subcommand("check", "find references that name no element");
  command->add_option("file", *file, "the file")->required();
  return {command, [=] {
            int status = 0;
            lookAt(*file, [&](Section& s) {
              std::vector<CuikitFinding> findings = cuikitCheckSection(s.get());
              for (const CuikitFinding& f : findings)
                std::cout << *file << ": " << f.place << ": " << f.message << "\n";
              if (findings.empty())
                std::cout << *file << ": no findings\n";
              else
                status = 3;
            });
            return status;
          }};
}

}  // namespace cuikit::tool
