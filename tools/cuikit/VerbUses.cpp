// cuikit uses FILE MACRO|COMMAND|IMAGE [--json]: every element that runs the macro, runs a
// command containing the text, or shows the image. Exit status as grep's: 0 found, 1 not used,
// 2 trouble.
#include <nlohmann/json.hpp>

#include <iostream>

#include "Tool.h"

namespace cuikit::tool {

// Leaves options unnamed because it needs none, but keeps the parameter so that the function fits
// main's table of verbs. The action holds the shared values by copy, since it runs long after this
// function has returned.
Verb addUsesVerb(CLI::App& app, const Options&) {
  auto file = std::make_shared<std::string>();
  auto what = std::make_shared<std::string>();
  auto json = std::make_shared<bool>(false);
  CLI::App* command =
      app.add_subcommand("uses", "list what runs a macro or a command, or shows an image");
  command->add_option("file", *file, "the file")->required();
  command->add_option("what", *what, "a macro UID, a text of a command, or an image name")
      ->required();
  command->add_flag("--json", *json, "print a JSON array of {element, family, place, how}");
  return {command,
          [=] {
            std::vector<CuikitUse> uses;
            lookAt(*file, [&](Section& section) { uses = cuikitFindUses(section.get(), *what); });
            if (*json) {
              // The ordered kind prints the keys as inserted, where plain json would sort them by
              // name. Starting from an explicit array makes a search without matches print [] and
              // not null.
              nlohmann::ordered_json list = nlohmann::ordered_json::array();
              for (const CuikitUse& use : uses)
                list.push_back({{"element", use.element},
                                {"family", use.family},
                                {"place", use.place},
                                {"how", use.how}});
              std::cout << list.dump(2) << "\n";
            } else {
              for (const CuikitUse& use : uses)
                std::cout << use.element << ": " << use.how << "   (" << use.place << ")\n";
              if (uses.empty()) std::cout << *file << ": nothing uses \"" << *what << "\"\n";
            }
            // Since 1 is an answer here, the verb's trouble status is 2, which main returns for a
            // failure that carries no status of its own.
            return uses.empty() ? 1 : 0;
          },
          2};
}

}  // namespace cuikit::tool
