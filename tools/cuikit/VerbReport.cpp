// cuikit report FILE [-o report.html]: one self-contained HTML page that shows the file.
#include <iostream>
#include <string>

#include "Tool.h"

namespace cuikit::tool {

Verb addReportVerb(CLI::App& app, const Options&) {
  auto file = std::make_shared<std::string>();
  auto output = std::make_shared<std::string>();
  CLI::App* command = app.add_subcommand("report", "write an HTML page that shows the file");
  command->add_option("file", *file, "the file")->required();
  command->add_option("-o,--output", *output, "the page to write (default: standard output)");
  return {command, [=] {
            // The images beside the original file count: the copy that is loaded has none.
            fs::path beside = existingInput(*file).parent_path();
            std::string page;
            lookAt(*file, [&](Section& s) {
              page = cuikitReportSection(s.get(), PdString::fromUtf8(beside.string()).constPtr());
            });
            if (page.empty()) throw Failure{*file + ": the report could not be made"};
            if (output->empty()) {
              std::cout << page;
              return 0;
            }
            // The library writes it beside the target and renames it over it, so a failed write
            // loses nothing and a file already there under a temporary name is left alone.
            std::string reason;
            if (!cuikitWriteFile(PdString::fromUtf8(*output).constPtr(), page, &reason))
              throw Failure{*output + ": cannot be written: " + reason};
            return 0;
          }};
}

}  // namespace cuikit::tool
