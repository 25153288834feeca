// cuikit report FILE [-o report.html] [--force]: one self-contained HTML page that shows the
// file, with the icons found in the package, beside the file and in ROOT/Support/Icons.
#include <cuikit/version.h>

#include <chrono>
#include <ctime>
#include <iostream>
#include <string>

#include "Tool.h"

namespace cuikit::tool {

namespace {

// The file's modification date as people read it, in UTC ("2024-05-01 14:03 UTC").
std::string dateOf(const fs::path& file) {
  std::error_code ec;
  auto written = fs::last_write_time(file, ec);
  if (ec) return {};
  auto now = std::chrono::system_clock::now();
  auto then = now + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                        written - fs::file_time_type::clock::now());
  std::time_t when = std::chrono::system_clock::to_time_t(then);
  char text[32];
  const std::tm* utc = std::gmtime(&when);
  return utc && std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", utc) ? text : "";
}

}  // namespace

Verb addReportVerb(CLI::App& app, const Options& options) {
  auto file = std::make_shared<std::string>();
  auto output = std::make_shared<std::string>();
  auto force = std::make_shared<bool>(false);
  CLI::App* command = app.add_subcommand("report", "write an HTML page that shows the file");
  command->add_option("file", *file, "the file")->required();
  command->add_option("-o,--output", *output, "the page to write (default, or -: standard output)");
  command->add_flag("--force", *force, "replace an existing output");
  return {command, [=, &options] {
            fs::path input = existingInput(*file);
            const std::string target = output->empty() ? "-" : *output;
            if (target != "-" && !*force && existsIgnoringCase(target))
              throw Failure{target + ": exists; give --force to replace it"};
            CuikitReportOptions report;
            // The images beside the original file count: the copy that is loaded has none.
            report.imageFolders = {PdString::fromUtf8(input.parent_path().string()),
                                   PdString::fromUtf8(options.iconFolder().string())};
            report.fileName = input.filename().string();
            report.fileDate = dateOf(input);
            report.version = CUIKIT_VERSION_STRING;
            std::string page;
            lookAt(*file, [&](Section& s) {
              report.readFindings = s.findings();  // named as the user gave the file
              page = cuikitReportSection(s.get(), report);
            });
            if (page.empty()) throw Failure{*file + ": the report could not be made"};
            writeText(target, page, *force);
            return 0;
          }};
}

}  // namespace cuikit::tool
