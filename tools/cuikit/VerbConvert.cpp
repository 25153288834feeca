// cuikit convert IN... [-o OUT] [--force] [--keep-going] [--strict]: any file the library loads,
// written as a package; with several inputs, OUT is a folder and each goes on after one fails.
// An input whose reading recorded an error is not written without --keep-going.
#include <iostream>

#include "Tool.h"

namespace cuikit::tool {

namespace {

struct Writing {
  bool force = false;
  bool keepGoing = false;  // write from an input whose reading recorded an error
  bool strict = false;     // do not write from one whose reading recorded a warning
  bool noBackup = false;   // replace an existing package without keeping it first
};

// The input is loaded from a copy in a scratch folder, so that the package a document or a
// legacy menu is saved as at once goes there and nothing is written before the findings are
// weighed. With no --root, "convert -o" loads with a host rooted in the scratch folder too, so
// that loading a package copies its icons there and nothing but OUT is written.
int convert(const std::string& file, const std::string& output, const Writing& writing,
            const fs::path& root, bool rootGiven) {
  fs::path input = existingInput(file);
  fs::path target;
  if (output.empty()) {
    if (lower(input.extension().string()) == ".cuix")
      throw Failure{file + ": already a package; name the output with -o"};
    target = input.parent_path() / (input.stem().string() + ".CUIX");
  } else {
    std::error_code ec;
    target = fs::absolute(output, ec);
    if (lower(target.extension().string()) != ".cuix")
      throw Failure{output + ": the output must end in .cuix"};
  }
  const std::string shownTarget = output.empty() ? target.string() : output;
  if (!writing.force && existsIgnoringCase(target))
    throw Failure{shownTarget + ": exists; give --force to replace it"};
  Scratch scratch;
  fs::path copy = copyInto(scratch.path(), input, file);
  Host host(output.empty() || rootGiven ? root : scratch.path() / "root");
  Section section;
  load(section, copy, file);
  refuseToWrite(section.findings(), file, writing.keepGoing, writing.strict);
  keepBackup(target, writing.noBackup);
  // Saved where it goes: the images beside the target are found there.
  const bool saved = section->saveAs(PdString::fromUtf8(target.string()).constPtr());
  reportLoadFindings(section, shownTarget);
  if (!saved) throw Failure{shownTarget + ": cannot be written"};
  std::cout << "wrote " << target.string() << "\n";
  return 0;
}

}  // namespace

Verb addConvertVerb(CLI::App& app, const Options& options) {
  auto files = std::make_shared<std::vector<std::string>>();
  auto output = std::make_shared<std::string>();
  auto writing = std::make_shared<Writing>();
  CLI::App* command = app.add_subcommand("convert", "write files as packages");
  command->add_option("files", *files, "the files")->required();
  command->add_option("-o,--output", *output,
                      "the package to write (.cuix), or an existing folder to write them into "
                      "(required with several files)");
  command->add_flag("--force", writing->force, "replace an existing output");
  command->add_flag("--keep-going", writing->keepGoing,
                    "write even when reading recorded an error (a part that cannot be read is "
                    "kept byte for byte)");
  command->add_flag("--strict", writing->strict, "write nothing when reading recorded a warning");
  addNoBackupOption(*command, writing->noBackup);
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
              return convert(file, target, *writing, options.hostRoot(), !options.root.empty());
            });
          }};
}

}  // namespace cuikit::tool
