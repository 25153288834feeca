// What the verbs of the cuikit tool share: failures, the host, sections and scratch folders.
#pragma once

#include <cuikit/cuikit.h>

#include <CLI/CLI.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace cuikit::tool {

namespace fs = std::filesystem;

// One line on standard error naming the file and what went wrong; exit status 1.
struct Failure {
  std::string message;
};

// The options every verb sees.
struct Options {
  std::string root;      // --root, empty when not given
  std::string codepage;  // --codepage
  // The host root: --root, else $XDG_DATA_HOME/cuikit, else ~/.local/share/cuikit.
  fs::path hostRoot() const;
};

// A verb adds its subcommand to the app and answers what runs when it was given.
using Run = std::function<int()>;
struct Verb {
  CLI::App* command;
  Run run;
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

 private:
  CKvCustSection* m_section;
};

// A host rooted somewhere; installed for as long as it lives.
class Host {
 public:
  explicit Host(const fs::path& root);
  ~Host();

 private:
  CKvDefaultSystem m_system;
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

fs::path existingInput(const std::string& file);
std::string lower(std::string text);
bool loadable(const fs::path& path);
void load(Section& section, const fs::path& path, const std::string& shown);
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
