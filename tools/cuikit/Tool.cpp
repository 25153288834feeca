/*
 * Holds the work that verbs share: finding an input, loading it, printing what the load recorded
 * and writing results. Trouble travels as a thrown Failure, which forEachInput turns into a line
 * on standard error and a status. Findings go through printFindings, which reads g_options, so
 * addCommonOptions has to run before --quiet counts there. Sections, hosts and scratch folders are
 * undone by destructors, so a Failure thrown midway still unwinds them. lookAt shows the whole
 * path: check the input, copy it, install a host, load, hand the section over.
 */
#include "Tool.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

namespace cuikit::tool {

namespace {

// The options given on the command line, for the findings printed where no verb hands them on.
const Options* g_options = nullptr;

// False until addCommonOptions has set g_options, so a finding printed earlier is shown whatever
// its severity.
bool quiet() { return g_options && g_options->quiet; }

}  // namespace

fs::path Options::hostRoot() const {
  if (!root.empty()) return fs::absolute(root);
  // A variable that is set but empty counts as not set; with neither variable usable the answer is
  // an empty path.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "cuikit";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local" / "share" / "cuikit";
  return {};
}

void addCommonOptions(CLI::App& app, Options& options) {
  app.add_option("--root", options.root, "host root folder (icons are in ROOT/Support/Icons)")
      ->group("Common options");
  app.add_option("--codepage", options.codepage,
                 "code page of legacy menus, a name or a Windows number (default: UTF-8 for a "
                 "file that is valid UTF-8, else windows-1252)")
      ->group("Common options");
  app.add_flag("-q,--quiet", options.quiet, "leave warnings out")->group("Common options");
  // Only the address is kept, so the Options must outlive every printing of findings; a later call
  // with another object takes over.
  g_options = &options;
}

int forEachInput(const std::vector<std::string>& files, int trouble, const EachInput& each) {
  int worst = 0;
  for (const std::string& file : files) {
    // With trouble 2 and three files that answer 0, throw a plain Failure and answer 1, the
    // statuses are 0, 2 and 1 and the result is 2. Only Failure is caught; another exception ends
    // the loop.
    int status;
    try {
      status = each(file, files.size() > 1 ? file + ": " : std::string());
    } catch (const Failure& failure) {
      std::cerr << "cuikit: " << failure.message << "\n";
      // Status 0 in a Failure means that none was given, so a failed input cannot count as success
      // unless trouble itself is 0.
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
    // The last line may lack its newline; end then stands on the last character, so the length end
    // - start + 1 still takes in all of it. For "x\ny" the second round has start 2 and end 2 and
    // prints "y"; the newline is added after the loop.
    if (end == std::string::npos) end = text.size() - 1;
    std::cout << prefix << std::string_view(text).substr(start, end - start + 1);
    start = end + 1;
  }
  if (!text.empty() && text.back() != '\n') std::cout << "\n";
}

void printFindings(const std::vector<CuikitFinding>& findings) {
  std::vector<CuikitFinding> shown;
  // Warnings are dropped before the summary, so under --quiet they add nothing to its counts.
  for (const CuikitFinding& finding : findings)
    if (finding.severity == CuikitSeverity::Error || !quiet()) shown.push_back(finding);
  for (const CuikitFinding& finding : cuikitSummarizeFindings(shown, 20))
    std::cerr << "cuikit: " << cuikitFormatFinding(finding) << "\n";
}

CuikitFinding toolFinding(CuikitSeverity severity, const std::string& kind, const std::string& file,
                          const std::string& message) {
  CuikitFinding finding;
  finding.severity = severity;
  finding.kind = kind;
  finding.file = file;
  finding.message = message;
  return finding;
}

size_t countOf(const std::vector<CuikitFinding>& findings, CuikitSeverity severity) {
  return size_t(std::count_if(findings.begin(), findings.end(),
                              [&](const CuikitFinding& f) { return f.severity == severity; }));
}

nlohmann::ordered_json findingsJson(const std::vector<CuikitFinding>& findings) {
  // Made as an array from the start, so that no findings give [] and not null.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const CuikitFinding& f : findings)
    list.push_back({{"severity", f.severity == CuikitSeverity::Error ? "error" : "warning"},
                    {"kind", f.kind},
                    {"file", f.file},
                    {"entry", f.entry},
                    {"line", f.line},
                    {"column", f.column},
                    {"message", f.message}});
  return list;
}

void warn(const Options& options, const std::string& message) {
  // Two switches apply: the options passed in here, and g_options inside printFindings.
  if (!options.quiet) printFindings({toolFinding(CuikitSeverity::Warning, "tool", {}, message)});
}

void Warnings::add(const std::string& kind, const std::string& file, const std::string& message) {
  m_list.push_back(toolFinding(CuikitSeverity::Warning, kind, file, message));
}

Warnings::~Warnings() {
  // Runs also when a Failure unwinds the verb, so the warnings gathered come out before a catcher
  // further out prints that failure.
  if (!m_options.quiet) printFindings(m_list);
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
  // A constructor that throws leaves no object, so the destructor never calls release on null.
  if (!m_section) throw Failure{"out of memory"};
}

Section::~Section() { m_section->release(); }

Host::Host(const fs::path& root)
    : m_system(PdString::fromUtf8(root.string()).constPtr()), m_before(CKvSystem::instance()) {
  // m_before was read in the initializer list, before this call replaces the instance. Nested
  // hosts must end in reverse order of their making, or an ended one could be put back.
  CKvSystem::setInstance(&m_system);
}

Host::~Host() { CKvSystem::setInstance(m_before); }

Scratch::Scratch() {
  PdString folder = cuikitMakeTemporaryFolder("cuikit-");
  if (folder.isEmpty()) throw Failure{"cannot make a temporary folder"};
  m_path = fs::path(folder.toUtf8());
}

Scratch::~Scratch() {
  // The error_code form keeps a folder that cannot be removed from throwing out of a destructor;
  // the failure is ignored.
  std::error_code ec;
  fs::remove_all(m_path, ec);
}

fs::path keepBackup(const fs::path& target, bool noBackup) {
  std::error_code ec;
  if (noBackup || !fs::is_regular_file(target, ec)) return {};
  // The section names the backup, so the tool and a host that calls saveBackup agree.
  Section naming;
  // Nothing is loaded into this section; it gets the target's name only so that getBackupFileName
  // can derive the backup's name from it.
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
  // A Failure from here leaves before saveAs, so the target is not touched without its backup.
  keepBackup(target, noBackup);
  bool saved = section->saveAs(PdString::fromUtf8(target.string()).constPtr());
  // Printed before the result is tested, so that what the save recorded appears ahead of the
  // failure.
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
  // std::tolower is undefined for negative values, which a plain char can hold for bytes above
  // 127; hence the cast to unsigned char.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool loadable(const fs::path& path) {
  // Only the name is judged, not the content: "MENU.MNU" passes, while a file named just ".cuix"
  // has no extension to std::filesystem and is refused.
  std::string ext = lower(path.extension().string());
  return ext == ".cuix" || ext == ".cui" || ext == ".mnu" || ext == ".mns" || ext == ".tdt";
}

namespace {

std::vector<CuikitFinding> namedAs(std::vector<CuikitFinding> findings, const std::string& shown) {
  for (CuikitFinding& finding : findings) finding.file = shown;
  return findings;
}

}  // namespace

void load(Section& section, const fs::path& path, const std::string& shown) {
  if (!loadable(path))
    throw Failure{shown + ": not a customization file (.cuix, .cui, .mnu, .mns, .tdt)"};
  const bool loaded = section->load(PdString::fromUtf8(path.string()).constPtr());
  std::vector<CuikitFinding> findings = cuikitSectionFindings(section.get());
  // A document or a legacy menu is saved as a package beside the file loaded, where its images
  // are looked for too. Beside a copy in a scratch folder there are none, so what that save
  // misses says nothing of the user's file (check looks for images where the user keeps them).
  std::error_code ec;
  if (fs::absolute(shown, ec) != path)
    std::erase_if(findings, [&](const CuikitFinding& f) {
      // The file field still holds the library's own path here, so this filter has to come before
      // namedAs overwrites it. Missing images reported against the loaded file itself stay.
      return f.kind == "image-missing" && f.file != path.string();
    });
  findings = namedAs(std::move(findings), shown);
  if (!loaded) {
    // The first error is why; the rest is printed before it.
    auto why = std::find_if(findings.begin(), findings.end(), [](const CuikitFinding& f) {
      return f.severity == CuikitSeverity::Error;
    });
    if (why == findings.end()) throw Failure{shown + ": cannot be read as a customization file"};
    // Formatted before the erase, which invalidates the iterator; the erase keeps this error from
    // being printed twice, once in the list and once as the failure.
    std::string reason = cuikitFormatFinding(*why);
    findings.erase(why);
    printFindings(findings);
    throw Failure{reason};
  }
  printFindings(findings);
  // Reached only by a load that succeeded; after a failed one the section keeps the findings it
  // had.
  section.m_findings = std::move(findings);
}

std::vector<CuikitFinding> reportLoadFindings(Section& section, const std::string& shown) {
  // The section's stored findings are not updated, so findings() still answers those of the load.
  std::vector<CuikitFinding> findings = namedAs(cuikitSectionFindings(section.get()), shown);
  printFindings(findings);
  return findings;
}

void refuseToWrite(const std::vector<CuikitFinding>& findings, const std::string& shown,
                   bool keepGoing, bool strict) {
  auto counted = [](size_t n, const char* noun) {
    return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
  };
  // --keep-going lifts only this test. With 1 error, 2 warnings and both options given, the verb
  // is still refused, for "2 warnings".
  if (size_t errors = countOf(findings, CuikitSeverity::Error); errors && !keepGoing)
    throw Failure{shown + ": " + counted(errors, "error") +
                  " in reading it; nothing written (--keep-going writes what was read, a part "
                  "that cannot be read kept byte for byte)"};
  if (size_t warnings = countOf(findings, CuikitSeverity::Warning); warnings && strict)
    throw Failure{shown + ": " + counted(warnings, "warning") +
                  " in reading it and --strict is given; nothing written"};
}

fs::path copyInto(const fs::path& folder, const fs::path& input, const std::string& shown) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  fs::path copy = folder / input.filename();
  // copy_file without options fails when the name is already there, so two inputs with the same
  // file name need separate folders. It also resets ec, so a folder that could not be made shows
  // up as a failed copy.
  fs::copy_file(input, copy, ec);
  if (ec) throw Failure{shown + ": cannot be copied: " + ec.message()};
  return copy;
}

bool existsIgnoringCase(const fs::path& path) {
  std::error_code ec;
  if (fs::exists(path, ec)) return true;
  PdString found;
  // A bare file name has no parent path, so the current folder is searched.
  fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  return cuikitFindIgnoringCase(found, PdString::fromUtf8(folder.string()).constPtr(),
                                PdString::fromUtf8(path.filename().string()).constPtr());
}

void lookAt(const std::string& file, const std::function<void(Section&)>& look) {
  fs::path input = existingInput(file);
  // Order matters: destructors run in reverse, so the section is released while its host is still
  // installed, and the folder goes last. The section must not be kept after look returns.
  Scratch scratch;
  fs::path copy = copyInto(scratch.path(), input, file);
  Host host(scratch.path() / "root");
  Section section;
  load(section, copy, file);
  look(section);
}

// A name that stays inside the folder: one plain file name, no folder part.
bool plainName(const std::string& name) {
  // The backslash is refused on every platform, also where it may be part of a file name.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string::npos;
}

// The file of that name (ignoring letter case) directly in the folder, when it is a regular
// file whose real place is inside the folder: a link that leads out of it is not followed.
std::optional<fs::path> imageIn(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  // The folder is resolved first, so that a link in its own path does not make the comparison of
  // parents below fail.
  fs::path real = fs::canonical(folder, ec);
  PdString found;
  if (ec || !cuikitFindIgnoringCase(found, PdString::fromUtf8(real.string()).constPtr(),
                                    PdString::fromUtf8(name).constPtr()))
    return std::nullopt;
  fs::path target = fs::canonical(fs::path(found.toUtf8()), ec);
  // The parent must be equal, not merely a prefix: a link to a file in a subfolder is refused too.
  if (ec || target.parent_path() != real || !fs::is_regular_file(target, ec)) return std::nullopt;
  return target;
}

}  // namespace cuikit::tool
