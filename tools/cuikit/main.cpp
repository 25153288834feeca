// cuikit: convert and inspect customization files from the command line.
#include <algorithm>
#include <csignal>
#include <cstdlib>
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
Verb addCopyVerb(CLI::App& app, const Options& options);
Verb addPartialVerb(CLI::App& app, const Options& options);
Verb addUsesVerb(CLI::App& app, const Options& options);
Verb addTableVerb(CLI::App& app, const Options& options);
Verb addVersionVerb(CLI::App& app, const Options& options);
Verb addInterfaceVerb(CLI::App& app, const Options& options);
}  // namespace cuikit::tool

using namespace cuikit::tool;

namespace {

constexpr const char* kVersion = CUIKIT_VERSION_STRING;

// The verbs, one row each, in the order --help lists them.
const AddVerb kVerbs[] = {
    addConvertVerb, addInfoVerb,    addDumpVerb,      addCheckVerb,   addDiffVerb,
    addReportVerb,  addBuildVerb,   addCopyVerb,      addPartialVerb, addUsesVerb,
    addTableVerb,   addVersionVerb, addInterfaceVerb,
};

size_t editDistance(const std::string& a, const std::string& b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// The word where the verb belongs, when it names none: one line that suggests the nearest verb.
// Empty when the verb is known or missing (the parser answers those).
std::string unknownVerb(int argc, char** argv, const CLI::App& app) {
  for (int i = 1; i < argc; ++i) {
    std::string word = argv[i];
    if (word == "--") return {};
    if (word == "--root" || word == "--codepage") {
      ++i;
      continue;
    }
    if (word.empty() || word[0] == '-') continue;
    std::string nearest;
    size_t best = SIZE_MAX;
    for (const CLI::App* verb : app.get_subcommands({})) {
      if (verb->get_name() == word) return {};
      if (verb->get_group().empty()) continue;  // hidden verbs are never suggested
      size_t d = editDistance(lower(word), verb->get_name());
      if (d < best) best = d, nearest = verb->get_name();
    }
    std::string line = "\"" + word + "\" is not a verb";
    if (best <= std::max<size_t>(2, nearest.size() / 2)) line += "; did you mean " + nearest + "?";
    return line + " (cuikit --help lists them)";
  }
  return {};
}

}  // namespace

namespace cuikit::tool {

Verb addVersionVerb(CLI::App& app, const Options&) {
  CLI::App* command = app.add_subcommand("version", "print the version");
  return {command, [] {
            std::cout << kVersion << "\n";
            return 0;
          }};
}

}  // namespace cuikit::tool

int main(int argc, char** argv) {
#ifdef SIGXFSZ
  // Past a file size limit a write fails and is reported, instead of the signal killing the
  // tool half-way with its temporary files behind.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  CLI::App app{"cuikit: read, convert and inspect user-interface customization files", "cuikit"};
  app.set_version_flag("-V,--version", kVersion);
  app.require_subcommand(1);
  // The same words on every platform: no "/option" forms on Windows, where they would take
  // a path for an option.
  app.allow_windows_style_options(false);
  // The workers a save deflates on; unset or not a number keeps the machine's cores.
  if (const char* threads = std::getenv("CUIKIT_THREADS")) cuikitSetSaveThreads(std::atoi(threads));
  Options options;
  addCommonOptions(app, options);
  std::vector<Verb> verbs;
  for (AddVerb add : kVerbs) verbs.push_back(add(app, options));
  for (const Verb& verb : verbs) addCommonOptions(*verb.command, options);

  if (std::string line = unknownVerb(argc, argv, app); !line.empty()) {
    std::cerr << "cuikit: " << line << "\n";
    return kUsage;
  }
  try {
    std::vector<std::string> words = cuikitStartProgram(argc, argv);
    std::vector<char*> args;
    for (std::string& word : words) args.push_back(word.data());
    app.parse(int(args.size()), args.data());
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : kUsage;
  }
  if (!options.codepage.empty()) {
    if (!pdHostIsCodePage(options.codepage.c_str())) {
      std::cerr << "cuikit: --codepage " << options.codepage
                << ": not a code page this machine can read\n";
      return kUsage;
    }
    pdHostSetAnsiCodePage(options.codepage.c_str());
  }
  for (const Verb& verb : verbs) {
    if (!verb.command->parsed()) continue;
    try {
      return verb.run();
    } catch (const Failure& failure) {
      std::cerr << "cuikit: " << failure.message << "\n";
      if (failure.status) return failure.status;
    } catch (const std::exception& e) {
      std::cerr << "cuikit: " << e.what() << "\n";
    }
    return verb.trouble;
  }
  return 0;
}
