// cuikit partial list MAIN | attach MAIN PARTIAL | detach MAIN PARTIAL: the partial files a main
// package names, whether each is beside it and the workspace references into each; attaching
// one adds its workspace references, detaching one removes them.
#include <iostream>

#include "Tool.h"

namespace cuikit::tool {

namespace {

// The file a listed partial name stands for: by its last part (either separator), beside the
// main file, ignoring case.
std::optional<fs::path> partialBeside(const fs::path& main, const std::string& listed) {
  std::string part = listed.substr(listed.find_last_of("/\\") + 1);
  if (!plainName(part)) return std::nullopt;
  return imageIn(main.parent_path(), part);
}

// The partial loaded from a copy, with a host of its own so that its images stay out of the
// folder the main file is saved from; its menu group names the references that belong to it.
void loadPartial(Section& partial, const fs::path& file, const fs::path& scratch) {
  Host own(scratch / "partial-root");
  load(partial, copyInto(scratch / "partial", file, file.string()), file.string());
}

void printReferences(Section& main, const std::string& group) {
  for (const CuikitUse& reference : cuikitReferencesIntoGroup(main.get(), group))
    std::cout << "  " << reference.element << "   (" << reference.place << ")\n";
}

int list(const std::string& file) {
  fs::path input = existingInput(file);
  Scratch scratch;
  Host host(scratch.path() / "root");
  Section main;
  load(main, copyInto(scratch.path(), input, file), file);
  for (int32_t i = 0; i < main->getPartialFileCount(); ++i) {
    std::string listed = main->getPartialFileNameAt(i).toUtf8();
    std::optional<fs::path> found = partialBeside(input, listed);
    if (!found) {
      std::cout << listed << ": not beside the file\n";
      continue;
    }
    Section partial;
    loadPartial(partial, *found, scratch.path() / std::to_string(i));
    std::string group = partial->getMenuGroupName().toUtf8();
    std::cout << listed << ": " << found->string() << " (menu group " << group << ")\n";
    printReferences(main, group);
  }
  if (main->getPartialFileCount() == 0) std::cout << file << ": no partial files\n";
  return 0;
}

// The name a main file lists a partial by: its path relative to the main file's folder when
// it is inside it, else its absolute path.
std::string listedName(const fs::path& main, const fs::path& partial) {
  std::error_code ec;
  fs::path relative = fs::relative(partial, main.parent_path(), ec);
  if (ec || relative.empty() || *relative.begin() == "..") return partial.string();
  return relative.string();
}

fs::path packageInput(const std::string& file) {
  fs::path input = existingInput(file);
  if (lower(input.extension().string()) != ".cuix")
    throw Failure{file + ": the main file must be a package (.cuix); convert it first"};
  return input;
}

int attach(const std::string& file, const std::string& partialFile, bool noBackup) {
  fs::path input = packageInput(file);
  fs::path partialPath = existingInput(partialFile);
  Scratch scratch;
  Host host(scratch.path() / "root");
  Section main, partial;
  load(main, copyInto(scratch.path() / "main", input, file), file);
  loadPartial(partial, partialPath, scratch.path());
  std::string name = listedName(input, partialPath);
  std::string group = partial->getMenuGroupName().toUtf8();
  if (group == main->getMenuGroupName().toUtf8())
    throw Failure{partialFile + ": has the main file's own menu group " + group +
                  "; nothing attached"};
  main->addPartialFile(partial.get(), PdString::fromUtf8(name).constPtr(), true);
  saveReplacing(main, input, file, noBackup);
  std::cout << "attached " << name << " (menu group " << group << ") to " << input.string() << "\n";
  printReferences(main, group);
  return 0;
}

int detach(const std::string& file, const std::string& partialFile, bool noBackup,
           const Options& options) {
  fs::path input = packageInput(file);
  Scratch scratch;
  Host host(scratch.path() / "root");
  Section main;
  load(main, copyInto(scratch.path() / "main", input, file), file);
  // The entry it is listed by: the name as given, or the same last part.
  const std::string given = partialFile.substr(partialFile.find_last_of("/\\") + 1);
  std::string listed;
  for (int32_t i = 0; i < main->getPartialFileCount() && listed.empty(); ++i) {
    std::string name = main->getPartialFileNameAt(i).toUtf8();
    std::string part = name.substr(name.find_last_of("/\\") + 1);
    if (lower(name) == lower(partialFile) || lower(part) == lower(given)) listed = name;
  }
  if (listed.empty()) throw Failure{partialFile + ": not a partial file of " + file};
  // The file itself, where it is, tells which references are its own.
  std::error_code ec;
  std::optional<fs::path> found;
  if (fs::is_regular_file(partialFile, ec))
    found = fs::absolute(partialFile);
  else
    found = partialBeside(input, listed);
  Section partial;
  if (found) {
    loadPartial(partial, *found, scratch.path());
    main->removePartialFile(partial.get(), PdString::fromUtf8(listed).constPtr());
  } else {
    warn(options, partialFile +
                      ": not found, so its workspace references cannot be told apart; "
                      "only the name is removed");
    main->removePartialFileName(PdString::fromUtf8(listed).constPtr());
  }
  saveReplacing(main, input, file, noBackup);
  std::cout << "detached " << listed << " from " << input.string() << "\n";
  return 0;
}

}  // namespace

Verb addPartialVerb(CLI::App& app, const Options& options) {
  auto action = std::make_shared<std::string>();
  auto main = std::make_shared<std::string>();
  auto partial = std::make_shared<std::string>();
  auto noBackup = std::make_shared<bool>(false);
  CLI::App* command =
      app.add_subcommand("partial", "list, attach or detach the partial files of a package");
  command->add_option("action", *action, "list, attach or detach")
      ->required()
      ->check(CLI::IsMember({"list", "attach", "detach"}));
  command->add_option("main", *main, "the main package")->required();
  command->add_option("partial", *partial, "the partial file (attach, detach)");
  addNoBackupOption(*command, *noBackup);
  return {command, [=, &options] {
            if (*action == "list") return list(*main);
            if (partial->empty())
              throw Failure{"partial " + *action + ": name the partial file", kUsage};
            return *action == "attach" ? attach(*main, *partial, *noBackup)
                                       : detach(*main, *partial, *noBackup, options);
          }};
}

}  // namespace cuikit::tool
