// cuikit copy SOURCE TARGET --toolbar|--menu|--panel|--tab|--qat|--macro UID… [--replace]
// [-o OUT]: elements copied from one file into a package with everything they need; what was
// renamed, shared or replaced is printed.
#include <iostream>

#include "Tool.h"

namespace cuikit::tool {

namespace {

// CLI11 writes into these members while it parses, through the references addCopyVerb hands it, so
// the object must stay at one address until the action runs. The request starts with only the UID
// lists and the replace flag; copy() adds the image folders.
struct CopyArgs {
  std::string source, target, output;
  CuikitCopyRequest request;
  bool force = false, noBackup = false;
};

int copy(CopyArgs& args, const Options& options) {
  CuikitCopyRequest& request = args.request;
  // Each element option is optional to the parser, so the rule that at least one is needed is kept
  // here. A --replace alone does not count as naming something.
  if (request.macros.empty() && request.menus.empty() && request.toolbars.empty() &&
      request.panels.empty() && request.tabs.empty() && request.quickAccessToolbars.empty())
    throw Failure{"copy: name what to copy (--toolbar, --menu, --panel, --tab, --qat, --macro)",
                  kUsage};
  fs::path source = existingInput(args.source);
  fs::path target = existingInput(args.target);
  std::error_code ec;
  // Without -o the target itself is rewritten.
  fs::path output = args.output.empty() ? target : fs::absolute(args.output, ec);
  // The test is on the file written, not on TARGET, so a target with another extension is accepted
  // when -o names a .cuix file and refused when it would be written in place.
  if (lower(output.extension().string()) != ".cuix")
    throw Failure{(args.output.empty() ? args.target : args.output) +
                  ": the file written must be a package (.cuix); name one with -o"};
  // Only an explicit -o needs --force. Writing back into TARGET is the normal use and passes
  // without it, but naming TARGET again through -o counts as an existing output.
  if (!args.output.empty() && !args.force && existsIgnoringCase(output))
    throw Failure{args.output + ": exists; give --force to replace it"};

  Scratch scratch;
  // The target's host is the one saving finds images through; the source has its own, so that
  // its images land apart and come over only as the copy asks.
  Host host(scratch.path() / "root");
  // Both are declared after the scratch folder and the host, so they are destroyed before them.
  Section into, from;
  load(into, copyInto(scratch.path() / "target", target, args.target), args.target);
  {
    // The block ends this host once the source is loaded, so the copy and the save below run with
    // only the target's host alive.
    Host own(scratch.path() / "source-root");
    load(from, copyInto(scratch.path() / "source", source, args.source), args.source);
  }
  fs::path icons = scratch.path() / "root" / "Support" / "Icons";
  // An icon folder that loading already made is no error here.
  fs::create_directories(icons, ec);
  request.targetImageFolder = PdString::fromUtf8(icons.string());
  for (const fs::path& folder : {scratch.path() / "source-root" / "Support" / "Icons",
                                 options.iconFolder(), source.parent_path()})
    request.sourceImageFolders.push_back(PdString::fromUtf8(folder.string()));

  CuikitCopyResult result;
  // The copy changes only the loaded target in memory; the output path is not touched until the
  // save.
  bool copied = cuikitCopyElements(from.get(), into.get(), request, result);
  // After a failed copy the warnings are the explanation of it, so they go straight to the error
  // stream instead of through warn() and its options.
  for (const std::string& warning : result.warnings) {
    if (copied)
      warn(options, args.source + ": " + warning);
    else
      std::cerr << "cuikit: " << args.source << ": " << warning << "\n";
  }
  if (!copied)
    throw Failure{args.source + ": nothing copied; " + output.string() + " is as it was"};
  // The changes are printed after the save, so a save that throws does not list changes that were
  // never written.
  saveReplacing(into, output, output.string(), args.noBackup);
  for (const std::string& change : result.changes) std::cout << change << "\n";
  std::cout << "wrote " << output.string() << "\n";
  return 0;
}

}  // namespace

Verb addCopyVerb(CLI::App& app, const Options& options) {
  // The action captures this pointer by value, which keeps the parsed values alive after this
  // function returns; the options are captured by reference and must outlive the verb.
  auto args = std::make_shared<CopyArgs>();
  CLI::App* command = app.add_subcommand(
      "copy", "copy menus, toolbars, ribbon panels and tabs or macros into another package");
  command->add_option("source", args->source, "the file to copy from")->required();
  command->add_option("target", args->target, "the package to copy into")->required();
  // One value per flag, gathered over repeats: "--menu A --menu B" gives {A, B}, while in "--menu
  // A S T" the words S and T are left for source and target.
  auto each = [&](const char* flags, std::vector<std::string>& into, const char* what) {
    command->add_option(flags, into, what)->expected(1)->take_all()->type_name("UID");
  };
  CuikitCopyRequest& r = args->request;
  each("--toolbar", r.toolbars, "a toolbar, by UID or alias (repeatable)");
  each("--menu", r.menus, "a pop menu, by UID or alias (repeatable)");
  each("--panel", r.panels, "a ribbon panel (repeatable)");
  each("--tab", r.tabs, "a ribbon tab, with its panels (repeatable)");
  each("--qat", r.quickAccessToolbars, "a quick access toolbar (repeatable)");
  each("--macro", r.macros, "a macro (repeatable)");
  command->add_flag("--replace", r.replace,
                    "put a copy in place of a different target element of the same UID, "
                    "instead of renaming the copy");
  command->add_option("-o,--output", args->output, "write the result here, not into TARGET");
  command->add_flag("--force", args->force, "replace an existing OUTPUT");
  addNoBackupOption(*command, args->noBackup);
  return {command, [args, &options] { return copy(*args, options); }};
}

}  // namespace cuikit::tool
