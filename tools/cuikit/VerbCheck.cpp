// cuikit check FILE... [--json]: every reference that names no element, every UID used twice
// within a family or a list, every image that is nowhere to be found and every partial file
// that is not beside the file, one line each (or JSON). Exit status 0 clean, 1 findings,
// 2 trouble, a load that recorded an error among it.
#include <nlohmann/json.hpp>

#include <iostream>
#include <memory>

#include "Tool.h"

namespace cuikit::tool {

namespace {

// The partial files the section lists that sit beside the input (by the last part of the
// name, either separator, ignoring case), each loaded from a copy; null where there is none or
// it cannot be read. What their loads recorded is added to `diagnostics`.
std::vector<std::unique_ptr<Section>> loadPartials(Section& section, const fs::path& beside,
                                                   const fs::path& scratch,
                                                   std::vector<CuikitFinding>& diagnostics) {
  std::vector<std::unique_ptr<Section>> partials;
  for (int32_t i = 0; i < section->getPartialFileCount(); ++i) {
    std::string name = section->getPartialFileNameAt(i).toUtf8();
    std::string part = name.substr(name.find_last_of("/\\") + 1);
    PdString found;
    std::unique_ptr<Section> partial;
    std::error_code ec;
    if (plainName(part) &&
        cuikitFindIgnoringCase(found, PdString::fromUtf8(beside.string()).constPtr(),
                               PdString::fromUtf8(part).constPtr()) &&
        fs::is_regular_file(fs::path(found.toUtf8()), ec)) {
      fs::path path(found.toUtf8());
      try {
        partial = std::make_unique<Section>();
        load(*partial, copyInto(scratch / ("partial" + std::to_string(i)), path, path.string()),
             path.string());
        diagnostics.insert(diagnostics.end(), partial->findings().begin(),
                           partial->findings().end());
      } catch (const Failure& failure) {
        // Checking goes on without it; the failure counts as an error of a load.
        std::cerr << "cuikit: " << failure.message << "\n";
        diagnostics.push_back(toolFinding(CuikitSeverity::Error, "partial-unreadable",
                                          path.string(), failure.message));
        partial.reset();
      }
    }
    partials.push_back(std::move(partial));
  }
  return partials;
}

int check(const std::string& file, bool json, bool several, const Options& options) {
  fs::path input = existingInput(file);
  Scratch scratch;
  fs::path copy = copyInto(scratch.path(), input, file);
  Host host(scratch.path() / "root");
  Section section;
  load(section, copy, file);
  std::vector<CuikitFinding> diagnostics = section.findings();
  std::vector<std::unique_ptr<Section>> partials =
      loadPartials(section, input.parent_path(), scratch.path(), diagnostics);

  CuikitCheckOptions checking;
  checking.checkImages = true;
  checking.imageFolders = {PdString::fromUtf8(options.iconFolder().string()),
                           PdString::fromUtf8(input.parent_path().string())};
  checking.checkPartials = true;
  for (const auto& partial : partials)
    checking.partials.push_back(partial ? partial->get() : nullptr);
  std::vector<CuikitCheckFinding> findings = cuikitCheckSection(section.get(), checking);

  if (json) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const CuikitCheckFinding& f : findings)
      list.push_back({{"element", f.element}, {"place", f.place}, {"message", f.message}});
    nlohmann::ordered_json object = {
        {"file", file}, {"diagnostics", findingsJson(diagnostics)}, {"findings", list}};
    std::cout << (several ? object.dump() : object.dump(2)) << "\n";
  } else {
    for (const CuikitCheckFinding& f : findings)
      std::cout << file << ": " << (f.element.empty() ? "" : f.element + ": ") << f.message
                << "   (" << f.place << ")\n";
    if (findings.empty()) std::cout << file << ": no findings\n";
  }
  if (countOf(diagnostics, CuikitSeverity::Error)) return 2;
  return findings.empty() ? 0 : 1;
}

}  // namespace

Verb addCheckVerb(CLI::App& app, const Options& options) {
  auto files = std::make_shared<std::vector<std::string>>();
  auto json = std::make_shared<bool>(false);
  CLI::App* command = app.add_subcommand(
      "check", "find references that name nothing, repeated UIDs and missing images");
  command->add_option("files", *files, "the files")->required();
  command->add_flag("--json", *json,
                    "print a JSON object {file, diagnostics, findings: [{element, place, "
                    "message}]}; with several files, one object a line");
  return {command,
          [=, &options] {
            return forEachInput(*files, 2, [&](const std::string& file, const std::string& prefix) {
              return check(file, *json, !prefix.empty(), options);
            });
          },
          2};
}

}  // namespace cuikit::tool
