#include "Tool.h"

#include <cstdlib>
#include <optional>

namespace cuikit::tool {

fs::path Options::hostRoot() const {
  if (!root.empty()) return fs::absolute(root);
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "cuikit";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local" / "share" / "cuikit";
  return {};
}

Section::Section() : m_section(createCustSection()) {
  if (!m_section) throw Failure{"out of memory"};
}

Section::~Section() { m_section->release(); }

Host::Host(const fs::path& root) : m_system(PdString::fromUtf8(root.string()).constPtr()) {
  CKvSystem::setInstance(&m_system);
}

Host::~Host() { CKvSystem::setInstance(nullptr); }

Scratch::Scratch() {
  PdString folder = cuikitMakeTemporaryFolder("cuikit-");
  if (folder.isEmpty()) throw Failure{"cannot make a temporary folder"};
  m_path = fs::path(folder.toUtf8());
}

Scratch::~Scratch() {
  std::error_code ec;
  fs::remove_all(m_path, ec);
}

fs::path existingInput(const std::string& file) {
  std::error_code ec;
  fs::path path = fs::absolute(file, ec);
  if (ec || !fs::exists(path, ec)) throw Failure{file + ": no such file"};
  if (!fs::is_regular_file(path, ec)) throw Failure{file + ": not a file"};
  return path;
}

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool loadable(const fs::path& path) {
  std::string ext = lower(path.extension().string());
  return ext == ".cuix" || ext == ".cui" || ext == ".mnu" || ext == ".mns" || ext == ".tdt";
}

void load(Section& section, const fs::path& path, const std::string& shown) {
  if (!loadable(path))
    throw Failure{shown + ": not a customization file (.cuix, .cui, .mnu, .mns, .tdt)"};
  if (!section->load(PdString::fromUtf8(path.string()).constPtr()))
    throw Failure{shown + ": cannot be read as a customization file"};
}

fs::path copyInto(const fs::path& folder, const fs::path& input, const std::string& shown) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  fs::path copy = folder / input.filename();
  fs::copy_file(input, copy, ec);
  if (ec) throw Failure{shown + ": cannot be copied: " + ec.message()};
  return copy;
}

bool existsIgnoringCase(const fs::path& path) {
  std::error_code ec;
  if (fs::exists(path, ec)) return true;
  PdString found;
  fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  return cuikitFindIgnoringCase(found, PdString::fromUtf8(folder.string()).constPtr(),
                                PdString::fromUtf8(path.filename().string()).constPtr());
}

void lookAt(const std::string& file, const std::function<void(Section&)>& look) {
  fs::path input = existingInput(file);
  Scratch scratch;
  fs::path copy = copyInto(scratch.path(), input, file);
  Host host(scratch.path() / "root");
  Section section;
  load(section, copy, file);
  look(section);
}

// A name that stays inside the folder: one plain file name, no folder part.
bool plainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string::npos;
}

// The file of that name (ignoring letter case) directly in the folder, when it is a regular
// file whose real place is inside the folder: a link that leads out of it is not followed.
std::optional<fs::path> imageIn(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  fs::path real = fs::canonical(folder, ec);
  PdString found;
  if (ec || !cuikitFindIgnoringCase(found, PdString::fromUtf8(real.string()).constPtr(),
                                    PdString::fromUtf8(name).constPtr()))
    return std::nullopt;
  fs::path target = fs::canonical(fs::path(found.toUtf8()), ec);
  if (ec || target.parent_path() != real || !fs::is_regular_file(target, ec)) return std::nullopt;
  return target;
}

}  // namespace cuikit::tool
