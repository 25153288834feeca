#include "Tool.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

namespace cuikit::tool {

fs::path Options::hostRoot() const {
  if (!root.empty()) return fs::absolute(root);
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "cuikit";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local" / "share" / "cuikit";
  return {};
}

void addCommonOptions(CLI::App& app, Options& options) {
  app.add_option("--root", options.root, "host root folder (icons are in ROOT/Support/Icons)")
      ->group("Common options");
  app.add_option("--codepage", options.codepage, "code page of legacy menus (default windows-1252)")
      ->group("Common options");
  app.add_flag("-q,--quiet", options.quiet, "leave warnings out")->group("Common options");
}

int forEachInput(const std::vector<std::string>& files, int trouble, const EachInput& each) {
  int worst = 0;
  for (const std::string& file : files) {
    int status;
    try {
      status = each(file, files.size() > 1 ? file + ": " : std::string());
    } catch (const Failure& failure) {
      std::cerr << "cuikit: " << failure.message << "\n";
      status = failure.status ? failure.status : trouble;
    }
    worst = std::max(worst, status);
  }
  return worst;
}

void printLines(const std::string& prefix, const std::string& text) {
  if (prefix.empty()) {
    std::cout << text;
    return;
  }
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size() - 1;
    std::cout << prefix << std::string_view(text).substr(start, end - start + 1);
    start = end + 1;
  }
  if (!text.empty() && text.back() != '\n') std::cout << "\n";
}

void warn(const Options& options, const std::string& message) {
  if (!options.quiet) std::cerr << "cuikit: warning: " << message << "\n";
}

constexpr size_t kWarningsOfAKind = 20;

void Warnings::add(const std::string& kind, const std::string& message) {
  auto it = std::find_if(m_counts.begin(), m_counts.end(),
                         [&](const auto& count) { return count.first == kind; });
  if (it == m_counts.end()) it = m_counts.insert(m_counts.end(), {kind, 0});
  if (++it->second <= kWarningsOfAKind) warn(m_options, message);
}

Warnings::~Warnings() {
  for (const auto& [kind, count] : m_counts)
    if (count > kWarningsOfAKind)
      warn(m_options, "and " + std::to_string(count - kWarningsOfAKind) + " more like this");
}

void writeText(const std::string& output, const std::string& text, bool force) {
  if (output == "-") {
    std::cout << text;
    return;
  }
  if (!force && existsIgnoringCase(output))
    throw Failure{output + ": exists; give --force to replace it"};
  // The library writes it beside the target and renames it over it, so a failed write loses
  // nothing and a file already there under a temporary name is left alone.
  std::string reason;
  if (!cuikitWriteFile(PdString::fromUtf8(output).constPtr(), text, &reason))
    throw Failure{output + ": cannot be written: " + reason};
}

Section::Section() : m_section(createCustSection()) {
  if (!m_section) throw Failure{"out of memory"};
}

Section::~Section() { m_section->release(); }

Host::Host(const fs::path& root)
    : m_system(PdString::fromUtf8(root.string()).constPtr()), m_before(CKvSystem::instance()) {
  CKvSystem::setInstance(&m_system);
}

Host::~Host() { CKvSystem::setInstance(m_before); }

Scratch::Scratch() {
  PdString folder = cuikitMakeTemporaryFolder("cuikit-");
  if (folder.isEmpty()) throw Failure{"cannot make a temporary folder"};
  m_path = fs::path(folder.toUtf8());
}

Scratch::~Scratch() {
  std::error_code ec;
  fs::remove_all(m_path, ec);
}

fs::path keepBackup(const fs::path& target, bool noBackup) {
  std::error_code ec;
  if (noBackup || !fs::is_regular_file(target, ec)) return {};
  // The section names the backup, so the tool and a host that calls saveBackup agree.
  Section naming;
  naming->setFileName(PdString::fromUtf8(target.string()).constPtr());
  fs::path backup(naming->getBackupFileName().toUtf8());
  std::ifstream in(target, std::ios::binary);
  std::ostringstream bytes;
  if (!in || !(bytes << in.rdbuf()))
    throw Failure{target.string() + ": cannot be read to keep a backup; nothing replaced"};
  std::string reason;
  if (!cuikitWriteFile(PdString::fromUtf8(backup.string()).constPtr(), bytes.str(), &reason))
    throw Failure{backup.string() + ": the backup cannot be written: " + reason +
                  "; nothing replaced"};
  return backup;
}

void saveReplacing(Section& section, const fs::path& target, const std::string& shown,
                   bool noBackup) {
  keepBackup(target, noBackup);
  bool saved = section->saveAs(PdString::fromUtf8(target.string()).constPtr());
  reportLoadFindings(section, shown);
  if (!saved) throw Failure{shown + ": cannot be written; the file is as it was"};
}

void addNoBackupOption(CLI::App& command, bool& noBackup) {
  command.add_flag("--no-backup", noBackup,
                   "replace an existing package without keeping it as STEM.bak.CUIX");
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
  reportLoadFindings(section, shown);
}

void reportLoadFindings(Section&, const std::string&) {}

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
