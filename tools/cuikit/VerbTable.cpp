// cuikit table FILE --macros|--accelerators|--images [--csv] [-o OUT]: one row per macro,
// accelerator or image, as aligned text or as CSV for a spreadsheet.
#include "Tool.h"

namespace cuikit::tool {

// The parser fills the shared values only after this function has returned, so the action captures
// the pointers by value to keep them alive. It takes options by reference because those too are
// filled in by the parse, which main runs once every verb is registered.
Verb addTableVerb(CLI::App& app, const Options& options) {
  auto file = std::make_shared<std::string>();
  auto macros = std::make_shared<bool>(false);
  auto accelerators = std::make_shared<bool>(false);
  auto images = std::make_shared<bool>(false);
  auto csv = std::make_shared<bool>(false);
  auto output = std::make_shared<std::string>("-");
  auto force = std::make_shared<bool>(false);
  CLI::App* command =
      app.add_subcommand("table", "a table of the macros, the accelerators or the images");
  command->add_option("file", *file, "the file")->required();
  auto* m = command->add_flag("--macros", *macros,
                              "one row per macro: UID, name, command, help, images, used by");
  auto* a = command->add_flag("--accelerators", *accelerators,
                              "one row per accelerator: keys, macro, its name");
  auto* i = command->add_flag("--images", *images, "one row per image: name, found where, used by");
  // An exclusion works in both directions, so these three calls cover every pair of the three
  // flags.
  m->excludes(a)->excludes(i);
  a->excludes(i);
  command->add_flag("--csv", *csv,
                    "CSV for a spreadsheet (UTF-8 with a byte-order mark, CRLF line ends)");
  command->add_option("-o,--output", *output, "the file to write (default: standard output)");
  command->add_flag("--force", *force, "replace an existing output");
  return {command, [=, &options] {
            // The parser refuses two kinds at once but accepts none, so that case is caught here
            // and ends with the usage status.
            if (!*macros && !*accelerators && !*images)
              throw Failure{"table: give --macros, --accelerators or --images", kUsage};
            // Exactly one flag is set by now, so the last branch can only mean --images.
            CuikitTableKind kind = *macros         ? CuikitTableKind::Macros
                                   : *accelerators ? CuikitTableKind::Accelerators
                                                   : CuikitTableKind::Images;
            fs::path beside = existingInput(*file).parent_path();
            std::string text;
            lookAt(*file, [&](Section& section) {
              CuikitTable table = cuikitTableOf(section.get(), kind,
                                                {PdString::fromUtf8(options.iconFolder().string()),
                                                 PdString::fromUtf8(beside.string())});
              text = *csv ? cuikitTableCsv(table) : cuikitTableText(table);
            });
            // Written only after the table is complete: if loading throws, an existing output
            // stays as it was, even with --force.
            writeText(*output, text, *force);
            return 0;
          }};
}

}  // namespace cuikit::tool
