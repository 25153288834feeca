// cuikit diff BEFORE AFTER [--json] [--ignore-stamps] [--stat]: what was added, removed, changed
// or moved, each named by its element and placed in the dump. Exit status 0 equal,
// 1 different, 2 trouble, a load that recorded an error among it.
#include <iostream>

#include "Tool.h"

namespace cuikit::tool {

// The parsed values live in shared pointers because CLI11 fills them through references after this
// function has returned, and the action, which holds copies of the pointers, reads them later
// still.
Verb addDiffVerb(CLI::App& app, const Options&) {
  auto before = std::make_shared<std::string>();
  auto after = std::make_shared<std::string>();
  auto json = std::make_shared<bool>(false);
  auto options = std::make_shared<CuikitDiffOptions>();
  CLI::App* command = app.add_subcommand("diff", "compare two customization files");
  command->add_option("before", *before, "the first file")->required();
  command->add_option("after", *after, "the second file")->required();
  command->add_flag("--json", *json,
                    "print a JSON object {file, to, diagnostics, changes: [{change, family, uid, "
                    "name, place, before, after}]}");
  command->add_flag("--ignore-stamps", options->ignoreStamps,
                    "leave out changes of revision stamps alone");
  command->add_flag("--stat", options->stat, "print one line of counts per family");
  return {
      command,
      [=] {
        // Both paths are checked before anything is copied or loaded.
        fs::path a = existingInput(*before), b = existingInput(*after);
        Scratch scratch;
        Host host(scratch.path() / "root");
        Section first, second;
        // One host serves both loads, but the copies get separate folders, so inputs with the same
        // file name, such as old/a.cuix and new/a.cuix, do not collide.
        load(first, copyInto(scratch.path() / "before", a, *before), *before);
        load(second, copyInto(scratch.path() / "after", b, *after), *after);
        // The format can be chosen only now, since --json has no value yet when the verb is
        // registered; the copy leaves the parsed options as they are.
        CuikitDiffOptions diffing = *options;
        diffing.format = *json ? CuikitFormat::Json : CuikitFormat::Text;
        std::string differences = cuikitDiffSections(first.get(), second.get(), diffing);
        std::vector<CuikitFinding> diagnostics = first.findings();
        diagnostics.insert(diagnostics.end(), second.findings().begin(), second.findings().end());
        if (*json) {
          // No differences come back as an empty string, which is not JSON and would make parse
          // throw, so an empty object with --stat, or an empty array without it, is put in its
          // place.
          nlohmann::ordered_json changes = differences.empty()
                                               ? (options->stat ? nlohmann::ordered_json::object()
                                                                : nlohmann::ordered_json::array())
                                               : nlohmann::ordered_json::parse(differences);
          nlohmann::ordered_json object = {{"file", *before},
                                           {"to", *after},
                                           {"diagnostics", findingsJson(diagnostics)},
                                           {"changes", std::move(changes)}};
          std::cout << object.dump(2) << "\n";
        } else {
          std::cout << differences;
        }
        // A load error outranks the comparison: two files that compare equal still give 2 if
        // either load recorded an error, because the models compared may be incomplete. Warnings
        // do not affect the status.
        if (countOf(diagnostics, CuikitSeverity::Error)) return 2;
        return differences.empty() ? 0 : 1;
      },
      2};
}

}  // namespace cuikit::tool
