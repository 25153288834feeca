// cuikit build DESCRIPTION.json -o OUT.cuix [--images DIR] [--force] [--strict]: a package from
// a description (the JSON "dump --json" prints), with the images it names taken from DIR.
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Tool.h"

namespace cuikit::tool {

namespace {

struct ImageName {
  std::string place;  // in the dump of the built model
  std::string name;
};

// The image names of a model: its image list and every field named like an image.
void collectImages(const nlohmann::ordered_json& value, const std::string& place,
                   std::vector<ImageName>& out) {
  if (value.is_object()) {
    for (const auto& [key, item] : value.items()) {
      std::string here = place + "/" + key;
      bool image = key == "smallImage" || key == "largeImage";
      if (image && item.is_string()) {
        if (!item.get<std::string>().empty()) out.push_back({here, item.get<std::string>()});
      } else if (key == "imageFiles" && item.is_array()) {
        for (size_t i = 0; i < item.size(); ++i)
          if (item[i].is_string()) out.push_back({here + "/" + std::to_string(i), item[i]});
      } else {
        collectImages(item, here, out);
      }
    }
  } else if (value.is_array()) {
    for (size_t i = 0; i < value.size(); ++i)
      collectImages(value[i], place + "/" + std::to_string(i), out);
  }
}

std::string readAll(const fs::path& path, const std::string& shown) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (!in || !(text << in.rdbuf())) throw Failure{shown + ": cannot be read"};
  return text.str();
}

int build(const std::string& file, const std::string& output, const std::string& images, bool force,
          bool strict) {
  fs::path input = existingInput(file);
  std::error_code ec;
  fs::path target = fs::absolute(output, ec);
  if (output.empty() || lower(target.extension().string()) != ".cuix")
    throw Failure{(output.empty() ? std::string("-o") : output) + ": the output must end in .cuix"};
  if (!force && existsIgnoringCase(target))
    throw Failure{output + ": exists; give --force to replace it"};
  fs::path imageFolder = images.empty() ? input.parent_path() : fs::absolute(images, ec);
  if (!images.empty() && !fs::is_directory(imageFolder, ec))
    throw Failure{images + ": no such folder"};

  Scratch scratch;
  Host host(scratch.path() / "root");
  Section section;
  std::vector<CuikitFinding> errors;
  if (!cuikitBuildSection(section.get(), readAll(input, file), errors)) {
    for (const CuikitFinding& e : errors)
      std::cerr << "cuikit: " << file << ": " << (e.place.empty() ? "/" : e.place) << ": "
                << e.message << "\n";
    throw Failure{file + ": " + std::to_string(errors.size()) +
                  (errors.size() == 1 ? " error" : " errors") + "; nothing written"};
  }

  // Images go into the host's icon folder, where saving looks plain names up.
  fs::path icons = scratch.path() / "root" / "Support" / "Icons";
  fs::create_directories(icons, ec);
  std::vector<ImageName> names;
  collectImages(nlohmann::ordered_json::parse(cuikitDumpSection(section.get(), true)), "", names);
  for (const ImageName& image : names) {
    if (!plainName(image.name))
      throw Failure{file + ": " + image.place + ": the image name \"" + image.name +
                    "\" has a folder part; only plain names are taken from the image folder"};
    std::optional<fs::path> found = imageIn(imageFolder, image.name);
    if (!found) {
      std::cerr << "cuikit: warning: " << image.place << ": image \"" << image.name
                << "\" is not in " << imageFolder.string() << "\n";
      continue;
    }
    if (!pdutCopyFile(PdString::fromUtf8((icons / image.name).string()).constPtr(),
                      PdString::fromUtf8(found->string()).constPtr()))
      throw Failure{found->string() + ": cannot be copied into " + icons.string()};
  }

  std::vector<CuikitFinding> findings = cuikitCheckSection(section.get());
  for (const CuikitFinding& f : findings)
    std::cerr << "cuikit: warning: " << f.place << ": " << f.message << "\n";
  if (strict && !findings.empty())
    throw Failure{file + ": check found " + std::to_string(findings.size()) +
                  " problem(s) and --strict is given; nothing written"};
  if (!section->saveAs(PdString::fromUtf8(target.string()).constPtr()))
    throw Failure{output + ": cannot be written"};
  std::cout << "wrote " << target.string() << "\n";
  return 0;
}

}  // namespace

Verb addBuildVerb(CLI::App& app, const Options&) {
  auto file = std::make_shared<std::string>();
  auto output = std::make_shared<std::string>();
  auto images = std::make_shared<std::string>();
  auto force = std::make_shared<bool>(false);
  auto strict = std::make_shared<bool>(false);
  CLI::App* command = app.add_subcommand("build", "write a package from a JSON description");
  command->add_option("description", *file, "the description (the JSON dump --json prints)")
      ->required();
  command->add_option("-o,--output", *output, "the package to write (.cuix)")->required();
  command->add_option("--images", *images, "the folder of the images (default: the description's)");
  command->add_flag("--force", *force, "replace an existing output");
  command->add_flag("--strict", *strict, "stop when check finds a dangling reference");
  return {command, [=] { return build(*file, *output, *images, *force, *strict); }};
}

}  // namespace cuikit::tool
