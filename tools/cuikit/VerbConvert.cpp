// cuikit convert IN... [-o OUT] [--force]: any file the library loads, written as a package;
// with several inputs, OUT is a folder and each goes on after one fails.
#include <iostream>

#include "Tool.h"

namespace cuikit::tool {

namespace {

// With no --root, "convert -o" loads with a host rooted in its scratch folder, so that loading a
// package copies its icons there and nothing but OUT is written.
int convert(const std::string& file, const std::string& output, bool force, bool noBackup,
            const fs::path& root, bool rootGiven) {
  fs::path input = existingInput(file);
  if (output.empty()) {
    if (lower(input.extension().string()) == ".cuix")
      throw Failure{file + ": already a package; name the output with -o"};
    fs::path beside = input.parent_path() / (input.stem().string() + ".CUIX");
    if (!force && existsIgnoringCase(beside))
      throw Failure{beside.string() + ": exists; give --force to replace it"};
    keepBackup(beside, noBackup);
    Host host(root);
    Section section;
    load(section, input, file);
    std::string written = PdString(section->getFileName()).toUtf8();
    if (lower(fs::path(written).extension().string()) != ".cuix")
      throw Failure{file + ": the package beside it could not be written"};
    std::cout << "wrote " << written << "\n";
    return 0;
  }
  std::error_code ec;
  fs::path target = fs::absolute(output, ec);
  if (lower(target.extension().string()) != ".cuix")
    throw Failure{output + ": the output must end in .cuix"};
  if (!force && existsIgnoringCase(target))
    throw Failure{output + ": exists; give --force to replace it"};
  Scratch scratch;
  fs::path copy = copyInto(scratch.path(), input, file);
  Host host(rootGiven ? root : scratch.path() / "root");
  Section section;
  load(section, copy, file);
  keepBackup(target, noBackup);
  if (!section->saveAs(PdString::fromUtf8(target.string()).constPtr()))
    throw Failure{output + ": cannot be written"};
  std::cout << "wrote " << target.string() << "\n";
  return 0;
}

}  // namespace

Verb addConvertVerb(CLI::App& app, const Options& options) {
  auto files = std::make_shared<std::vector<std::string>>();
  auto output = std::make_shared<std::string>();
  auto force = std::make_shared<bool>(false);
  CLI::App* command = app.add_subcommand("convert", "write files as packages");
  command->add_option("files", *files, "the files")->required();
  command->add_option("-o,--output", *output,
                      "the package to write (.cuix), or an existing folder to write them into "
                      "(required with several files)");
  command->add_flag("--force", *force, "replace an existing output");
  auto noBackup = std::make_shared<bool>(false);
  addNoBackupOption(*command, *noBackup);
  return {command, [=, &options] {
            std::error_code ec;
            const bool intoFolder = !output->empty() && fs::is_directory(*output, ec);
            if (files->size() > 1 && !intoFolder)
              throw Failure{(output->empty() ? std::string("-o") : *output) +
                                ": with several files, -o must name an existing folder",
                            kUsage};
            return forEachInput(*files, 1, [&](const std::string& file, const std::string&) {
              std::string target = *output;
              if (intoFolder)
                target = (fs::path(*output) / (fs::path(file).stem().string() + ".cuix")).string();
              return convert(file, target, *force, *noBackup, options.hostRoot(),
                             !options.root.empty());
            });
          }};
}

}  // namespace cuikit::tool
