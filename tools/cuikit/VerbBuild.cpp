// cuikit build DESCRIPTION.json -o OUT.cuix [--images DIR] [--force] [--strict]: a package from
// a description (the JSON "dump --json" prints), with the images it names taken from DIR.
#include <algorithm>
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

// Whether saving would read a file for an image name with a folder part: saving takes such a
// name as a path, then looks beside the package under its last part. A description is outside
// input, so no name of it may bring a file of this machine into the package.
bool readBySaving(const std::string& name, const fs::path& target) {
  std::string path = name;
  std::replace(path.begin(), path.end(), '\\', '/');
  std::error_code ec;
  if (fs::exists(fs::path(path), ec)) return true;
  std::string last = path.substr(path.find_last_of('/') + 1);
  return !last.empty() && existsIgnoringCase(target.parent_path() / last);
}

std::string readAll(const fs::path& path, const std::string& shown) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (!in || !(text << in.rdbuf())) throw Failure{shown + ": cannot be read"};
  return text.str();
}

int build(const std::string& file, const std::string& output, const std::string& images, bool force,
          bool strict, bool noBackup, const Options& options) {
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

  // Images go into the host's icon folder, where saving looks plain names up. A name with a
  // folder part is a name like any other (legacy menus give "@CAD@\\BCS_PAR16.bmp"); only a
  // file copied from the image folder must be a plain name inside it.
  fs::path icons = scratch.path() / "root" / "Support" / "Icons";
  fs::create_directories(icons, ec);
  std::vector<ImageName> names;
  collectImages(nlohmann::ordered_json::parse(cuikitDumpSection(section.get(), true)), "", names);
  std::vector<std::string> failures;
  {
    Warnings warnings(options);
    for (const ImageName& image : names) {
      if (!plainName(image.name)) {
        if (readBySaving(image.name, target))
          failures.push_back(file + ": " + image.place + ": the image name \"" + image.name +
                             "\" names a file outside the image folder; it is not taken");
        else
          warnings.add("image-folder-part", file,
                       image.place + ": image \"" + image.name +
                           "\" has a folder part; it is kept as a name, not copied");
        continue;
      }
      std::optional<fs::path> found = imageIn(imageFolder, image.name);
      if (!found) {
        warnings.add(
            "missing", file,
            image.place + ": image \"" + image.name + "\" is not in " + imageFolder.string());
        continue;
      }
      if (!pdutCopyFile(PdString::fromUtf8((icons / image.name).string()).constPtr(),
                        PdString::fromUtf8(found->string()).constPtr()))
        failures.push_back(found->string() + ": cannot be copied into " + icons.string());
    }
    std::vector<CuikitFinding> findings = cuikitCheckSection(section.get());
    for (const CuikitFinding& f : findings)
      warnings.add("check-finding", file, f.place + ": " + f.message);
    if (strict && !findings.empty())
      failures.push_back(file + ": check found " + std::to_string(findings.size()) +
                         " problem(s) and --strict is given");
    else if (strict && warnings.size())
      failures.push_back(file + ": " + std::to_string(warnings.size()) +
                         (warnings.size() == 1 ? " warning" : " warnings") +
                         " and --strict is given");
  }
  if (!failures.empty()) {
    for (const std::string& failure : failures) std::cerr << "cuikit: " << failure << "\n";
    throw Failure{file + ": " + std::to_string(failures.size()) +
                  (failures.size() == 1 ? " error" : " errors") + "; nothing written"};
  }
  keepBackup(target, noBackup);
  const bool saved = section->saveAs(PdString::fromUtf8(target.string()).constPtr());
  // Every image the save misses was named above, with its place in the description.
  std::vector<CuikitFinding> written = cuikitSectionFindings(section.get());
  std::erase_if(written, [](const CuikitFinding& f) { return f.kind == "image-missing"; });
  for (CuikitFinding& f : written) f.file = output;
  printFindings(written);
  if (!saved) throw Failure{output + ": cannot be written"};
  std::cout << "wrote " << target.string() << "\n";
  return 0;
}

}  // namespace

Verb addBuildVerb(CLI::App& app, const Options& options) {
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
  command->add_flag("--strict", *strict,
                    "stop when check finds a dangling reference or an image gives a warning");
  auto noBackup = std::make_shared<bool>(false);
  addNoBackupOption(*command, *noBackup);
  return {command, [=, &options] {
            return build(*file, *output, *images, *force, *strict, *noBackup, options);
          }};
}

}  // namespace cuikit::tool
