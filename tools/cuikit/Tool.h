// What the verbs of the cuikit tool share: failures, the host, sections and scratch folders.
#pragma once

#include <cuikit/cuikit.h>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cuikit::tool {

namespace fs = std::filesystem;

// One line on standard error naming the file and what went wrong; the exit status is `status`,
// else the verb's trouble status.
struct Failure {
  std::string message;
  int status = 0;
};

// The options every verb sees, given before or after the verb.
struct Options {
  std::string root;      // --root, empty when not given
  std::string codepage;  // --codepage
  bool quiet = false;    // --quiet: warnings are left out
  // The host root: --root, else $XDG_DATA_HOME/cuikit, else ~/.local/share/cuikit.
  fs::path hostRoot() const;
  // Where the host keeps its icons: ROOT/Support/Icons.
  fs::path iconFolder() const { return hostRoot() / "Support" / "Icons"; }
};
// Adds the common options to the tool or to one verb, so that they are taken in either place
// and every verb's --help lists them. The options given are the ones findings are printed by.
void addCommonOptions(CLI::App& app, Options& options);

// Exit statuses. check and diff answer as grep and diff do: 0 clean or equal, 1 findings or
// differences, 2 trouble; the other verbs 0 success, 1 failure, 2 a usage error.
constexpr int kUsage = 2;

// A verb adds its subcommand to the app and answers what runs when it was given; a Failure
// that escapes the run exits with `trouble`.
using Run = std::function<int()>;
struct Verb {
  CLI::App* command;
  Run run;
  int trouble = 1;
};
using AddVerb = Verb (*)(CLI::App& app, const Options& options);

class Section {
 public:
  Section();
  ~Section();
  Section(const Section&) = delete;
  Section& operator=(const Section&) = delete;
  CKvCustSection* operator->() const { return m_section; }
  CKvCustSection* get() const { return m_section; }
  // What the tool's load of it recorded, each finding naming the path the user gave.
  const std::vector<CuikitFinding>& findings() const { return m_findings; }

 private:
  friend void load(Section& section, const fs::path& path, const std::string& shown);
  CKvCustSection* m_section;
  std::vector<CuikitFinding> m_findings;
};

// A host rooted somewhere; installed for as long as it lives, then the one before it is back
// (a second file loaded with a host of its own keeps its icons out of the first one's folder).
class Host {
 public:
  explicit Host(const fs::path& root);
  ~Host();

 private:
  CKvDefaultSystem m_system;
  CKvSystem* m_before;
};

// A private folder that goes away at the end.
class Scratch {
 public:
  Scratch();
  ~Scratch();
  const fs::path& path() const { return m_path; }

 private:
  fs::path m_path;
};

// The verbs that take several inputs: `each` runs for every one with the prefix its lines take
// ("FILE: " when there are several, as grep does, else nothing). A failure of one input is
// printed and the others go on; the answer is the worst status, a failure counting as
// `trouble`.
using EachInput = std::function<int(const std::string& file, const std::string& prefix)>;
int forEachInput(const std::vector<std::string>& files, int trouble, const EachInput& each);
// Text written to standard output with the prefix before each of its lines.
void printLines(const std::string& prefix, const std::string& text);
// Findings on standard error, one line each in the form compilers use ("cuikit: FILE[:ENTRY]
// [:LINE[:COLUMN]]: warning: MESSAGE", or "error:"), summarised: past 20 of one kind for one
// file, the rest end in one line "and N more like this". --quiet leaves the warnings out.
void printFindings(const std::vector<CuikitFinding>& findings);
// A finding the tool itself makes, of a file, without a line.
CuikitFinding toolFinding(CuikitSeverity severity, const std::string& kind, const std::string& file,
                          const std::string& message);
size_t countOf(const std::vector<CuikitFinding>& findings, CuikitSeverity severity);
// The findings as JSON, every one of them: {severity, kind, file, entry, line, column, message}.
nlohmann::ordered_json findingsJson(const std::vector<CuikitFinding>& findings);
// A warning on standard error, unless --quiet was given.
void warn(const Options& options, const std::string& message);
// Warnings gathered while a verb works and printed as findings when it is done (summarised as
// printFindings does).
class Warnings {
 public:
  explicit Warnings(const Options& options) : m_options(options) {}
  ~Warnings();
  Warnings(const Warnings&) = delete;
  Warnings& operator=(const Warnings&) = delete;
  // A warning whose message names its own place.
  void add(const std::string& kind, const std::string& message) { add(kind, {}, message); }
  void add(const std::string& kind, const std::string& file, const std::string& message);
  size_t size() const { return m_list.size(); }

 private:
  const Options& m_options;
  std::vector<CuikitFinding> m_list;
};
// Text written to a file through the library's atomic writer, or to standard output for "-";
// an existing file is replaced only with `force`.
void writeText(const std::string& output, const std::string& text, bool force);

// Before a verb replaces an existing package: the file as it is kept under the section's backup
// name (stem + ".bak.CUIX"), replacing an older backup, unless `noBackup`. Nothing is done when
// the target is not there; a backup that cannot be written stops the verb before anything is
// replaced. Answers the backup's path, empty when none was written.
fs::path keepBackup(const fs::path& target, bool noBackup);
// The section saved over an existing package: the backup first (keepBackup), then saveAs, which
// replaces the file atomically; its findings are printed as a load's are.
void saveReplacing(Section& section, const fs::path& target, const std::string& shown,
                   bool noBackup);
// Adds --no-backup to a verb that replaces packages.
void addNoBackupOption(CLI::App& command, bool& noBackup);

fs::path existingInput(const std::string& file);
std::string lower(std::string text);
bool loadable(const fs::path& path);
// Loads the file, printing what the load recorded (the section keeps it: Section::findings). A
// load that fails says why in the failure: the first error the load recorded, in the form
// findings take.
void load(Section& section, const fs::path& path, const std::string& shown);
// Prints the findings of the section's latest load or save, naming `shown` (the path the user
// gave) in place of the file the library opened, and answers them so named.
std::vector<CuikitFinding> reportLoadFindings(Section& section, const std::string& shown);
// Refuses to write from a load that recorded an error, unless --keep-going is given, or a
// warning when --strict is: the failure says how to go on.
void refuseToWrite(const std::vector<CuikitFinding>& findings, const std::string& shown,
                   bool keepGoing, bool strict);
// The input copied into the folder (made when missing) under its own name; `shown` names it in
// the failure.
fs::path copyInto(const fs::path& folder, const fs::path& input, const std::string& shown);
// The file the library would write for this path: an existing one whose name differs only in
// letter case counts as the same file.
bool existsIgnoringCase(const fs::path& path);
// Verbs that only look work on a copy in a scratch folder with a host rooted there, so that
// nothing is written beside the input.
void lookAt(const std::string& file, const std::function<void(Section&)>& look);
// Image names are outside input: only a plain file name (no folder part) is looked up, directly
// in the folder, ignoring letter case, and only a regular file whose real place is in the folder
// (a link that leads out of it is not followed).
bool plainName(const std::string& name);
std::optional<fs::path> imageIn(const fs::path& folder, const std::string& name);

}  // namespace cuikit::tool
