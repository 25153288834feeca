// cuikit: convert and inspect customization files from the command line.
#include <iostream>
#include <vector>

#include <cuikit/version.h>

#include "Tool.h"

namespace cuikit::tool {
Verb addConvertVerb(CLI::App& app, const Options& options);
Verb addInfoVerb(CLI::App& app, const Options& options);
Verb addDumpVerb(CLI::App& app, const Options& options);
Verb addCheckVerb(CLI::App& app, const Options& options);
Verb addDiffVerb(CLI::App& app, const Options& options);
Verb addReportVerb(CLI::App& app, const Options& options);
Verb addBuildVerb(CLI::App& app, const Options& options);
Verb addInterfaceVerb(CLI::App& app, const Options& options);
}  // namespace cuikit::tool

using namespace cuikit::tool;

namespace {

constexpr const char* kVersion = CUIKIT_VERSION_STRING;

// The verbs, one row each, in the order --help lists them.
const AddVerb kVerbs[] = {
    addConvertVerb, addInfoVerb,   addDumpVerb,  addCheckVerb,
    addDiffVerb,    addReportVerb, addBuildVerb, addInterfaceVerb,
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"cuikit: read, convert and inspect user-interface customization files"};
  app.set_version_flag("--version", kVersion);
  app.require_subcommand(1);
  // The same words on every platform: no "/option" forms on Windows, where they would take
  // a path for an option.
  app.allow_windows_style_options(false);
  Options options;
  app.add_option("--root", options.root, "host root folder (icons go to ROOT/Support/Icons)");
  app.add_option("--codepage", options.codepage,
                 "code page of legacy menus (default windows-1252)");
  std::vector<Verb> verbs;
  for (AddVerb add : kVerbs) verbs.push_back(add(app, options));

  try {
    std::vector<std::string> words = cuikitStartProgram(argc, argv);
    std::vector<char*> args;
    for (std::string& word : words) args.push_back(word.data());
    app.parse(int(args.size()), args.data());
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }
  if (!options.codepage.empty()) {
    if (!pdHostIsCodePage(options.codepage.c_str())) {
      std::cerr << "cuikit: --codepage " << options.codepage
                << ": not a code page this machine can read\n";
      return 2;
    }
    pdHostSetAnsiCodePage(options.codepage.c_str());
  }
  try {
    for (const Verb& verb : verbs)
      if (verb.command->parsed()) return verb.run();
  } catch (const Failure& failure) {
    std::cerr << "cuikit: " << failure.message << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "cuikit: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
