// cuikit dump FILE [--json] [-o OUT] [--images DIR]: the whole model, every field; with --images,
// the package's images are written into DIR as well (what "build --images DIR" takes back).
#include <fstream>
#include <iostream>
#include <iterator>

#include "Tool.h"

namespace cuikit::tool {

namespace {

std::string bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The section's image files, from the host's icon folder where loading put them. A file of
// the same name already in DIR is left alone when it holds the same bytes and is otherwise
// not replaced.
void writeImages(CKvCustSection* section, const fs::path& folder, const std::string& shown,
                 const Options& options) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder, ec))
    throw Failure{shown + ": cannot make the folder" + (ec ? ": " + ec.message() : std::string())};
  PdString icons;
  CKvSystem* system = CKvSystem::instance();
  if (!system || !system->getConfiguration()->getStringValue(u"General Configuration",
                                                             u"IconFilePath", icons, false))
    return;
  Warnings warnings(options);
  for (int32_t i = 0; i < section->getImageFileCount(); ++i) {
    std::string name = PdString(section->getImageFileAt(i)).toUtf8();
    std::optional<fs::path> file;
    if (plainName(name)) file = imageIn(fs::path(icons.toUtf8()), name);
    if (!file) {
      warnings.add("image-not-written", shown, "image \"" + name + "\" is not written");
      continue;
    }
    fs::path target = folder / name;
    if (fs::exists(target, ec)) {
      if (bytesOf(target) == bytesOf(*file)) continue;
      throw Failure{target.string() + ": exists with other bytes; not replaced"};
    }
    std::string reason;
    if (!cuikitWriteFile(PdString::fromUtf8(target.string()).constPtr(), bytesOf(*file), &reason))
      throw Failure{target.string() + ": cannot be written: " + reason};
  }
}

}  // namespace

Verb addDumpVerb(CLI::App& app, const Options& options) {
  auto file = std::make_shared<std::string>();
  auto json = std::make_shared<bool>(false);
  auto output = std::make_shared<std::string>();
  auto images = std::make_shared<std::string>();
  auto force = std::make_shared<bool>(false);
  CLI::App* command = app.add_subcommand("dump", "the whole model, every field");
  command->add_option("file", *file, "the file")->required();
  command->add_flag("--json", *json, "print JSON");
  command->add_option("-o,--output", *output, "the file to write (default, or -: standard output)");
  command->add_option("--images", *images, "also write the package's images into this folder");
  command->add_flag("--force", *force, "replace an existing output");
  return {command, [=, &options] {
            lookAt(*file, [&](Section& s) {
              std::string text =
                  cuikitDumpSection(s.get(), *json ? CuikitFormat::Json : CuikitFormat::Text);
              if (!output->empty() && *output != "-" && !*force && existsIgnoringCase(*output))
                throw Failure{*output + ": exists; give --force to replace it"};
              if (!images->empty()) writeImages(s.get(), fs::absolute(*images), *images, options);
              writeText(output->empty() ? "-" : *output, text, *force);
            });
            return 0;
          }};
}

}  // namespace cuikit::tool
