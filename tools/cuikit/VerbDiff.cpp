// cuikit diff BEFORE AFTER [--json]: what was added, removed or changed, by place in the dump.
// Exit status 1 when the two differ.
#include <iostream>

#include "Tool.h"

namespace cuikit::tool {

Verb addDiffVerb(CLI::App& app, const Options&) {
  auto before = std::make_shared<std::string>();
  auto after = std::make_shared<std::string>();
  CLI::App* command = app.add_subcommand("diff", "compare two customization files");
  command->add_option("before", *before, "the first file")->required();
  command->add_option("after", *after, "the second file")->required();
  auto json = std::make_shared<bool>(false);
  command->add_flag("--json", *json, "print a JSON array of {change, place, before, after}");
  return {command, [=] {
            fs::path a = existingInput(*before), b = existingInput(*after);
            Scratch scratch;
            Host host(scratch.path() / "root");
            Section first, second;
            load(first, copyInto(scratch.path() / "before", a, *before), *before);
            load(second, copyInto(scratch.path() / "after", b, *after), *after);
            std::string differences = cuikitDiffSections(
                first.get(), second.get(), *json ? CuikitFormat::Json : CuikitFormat::Text);
            std::cout << (differences.empty() && *json ? "[]\n" : differences);
            return differences.empty() ? 0 : 1;
          }};
}

}  // namespace cuikit::tool
