// cuikit: convert and inspect customization files from the command line.
#include <cuikit/cuikit.h>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr const char* kVersion = "0.1.0";

// One line on standard error naming the file and what went wrong.
struct Failure {
  std::string message;
};

fs::path defaultRoot() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "cuikit";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local" / "share" / "cuikit";
  return {};
}

class Section {
 public:
  Section() : m_section(createCustSection()) {
    if (!m_section) throw Failure{"out of memory"};
  }
  ~Section() { m_section->release(); }
  CKvCustSection* operator->() const { return m_section; }
  CKvCustSection* get() const { return m_section; }

 private:
  CKvCustSection* m_section;
};

// A host rooted somewhere; installed for as long as it lives.
class Host {
 public:
  explicit Host(const fs::path& root) : m_system(PdString::fromUtf8(root.string()).constPtr()) {
    CKvSystem::setInstance(&m_system);
  }
  ~Host() { CKvSystem::setInstance(nullptr); }

 private:
  CKvDefaultSystem m_system;
};

// A private folder that goes away at the end.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "cuikit-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw Failure{"cannot make a temporary folder"};
    m_path = pattern;
  }
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(m_path, ec);
  }
  const fs::path& path() const { return m_path; }

 private:
  fs::path m_path;
};

fs::path existingInput(const std::string& file) {
  std::error_code ec;
  fs::path path = fs::absolute(file, ec);
  if (ec || !fs::is_regular_file(path, ec)) throw Failure{file + ": no such file"};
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

// Verbs that only look work on a copy, so that nothing is written beside the input.
template <class Look>
void lookAt(const std::string& file, Look look) {
  fs::path input = existingInput(file);
  Scratch scratch;
  fs::path copy = scratch.path() / input.filename();
  std::error_code ec;
  fs::copy_file(input, copy, ec);
  if (ec) throw Failure{file + ": cannot be copied: " + ec.message()};
  Host host(scratch.path() / "root");
  Section section;
  load(section, copy, file);
  look(section);
}

void printInfo(CKvCustSection* section, bool json) {
  nlohmann::ordered_json summary = nlohmann::ordered_json::parse(cuikitSummarizeSection(section));
  if (json) {
    std::cout << summary.dump(2) << "\n";
    return;
  }
  for (const auto& [key, value] : summary.items()) {
    std::cout << key << ": ";
    if (value.is_string())
      std::cout << value.get<std::string>();
    else if (value.is_array()) {
      for (size_t i = 0; i < value.size(); ++i)
        std::cout << (i ? (key == "fileVersion" || key == "headerRevision" ? "." : ", ") : "")
                  << (value[i].is_string() ? value[i].get<std::string>() : value[i].dump());
    } else
      std::cout << value.dump();
    std::cout << "\n";
  }
}

// The file the library would write for this path: an existing one whose name differs only in
// letter case counts as the same file.
bool existsIgnoringCase(const fs::path& path) {
  std::error_code ec;
  if (fs::exists(path, ec)) return true;
  std::string wanted = lower(path.filename().string());
  for (fs::directory_iterator it(path.parent_path(), ec), end; !ec && it != end; it.increment(ec))
    if (lower(it->path().filename().string()) == wanted) return true;
  return false;
}

// With no --root, "convert -o" loads with a host rooted in its scratch folder, so that loading a
// package copies its icons there and nothing but OUT is written.
int convert(const std::string& file, const std::string& output, bool force, const fs::path& root,
            bool rootGiven) {
  fs::path input = existingInput(file);
  if (output.empty()) {
    if (lower(input.extension().string()) == ".cuix")
      throw Failure{file + ": already a package; name the output with -o"};
    fs::path beside = input.parent_path() / (input.stem().string() + ".CUIX");
    if (!force && existsIgnoringCase(beside))
      throw Failure{beside.string() + ": exists; give --force to replace it"};
    Host host(root);
    Section section;
    load(section, input, file);
    std::string written = PdString(section->getFileName()).toUtf8();
    if (lower(fs::path(written).extension().string()) != ".cuix")
      throw Failure{file + ": the package beside it could not be written"};
    std::cout << "wrote " << written << "\n";
    return 0;
  }
  std::error_code ec;
  fs::path target = fs::absolute(output, ec);
  if (lower(target.extension().string()) != ".cuix")
    throw Failure{output + ": the output must end in .cuix"};
  if (!force && existsIgnoringCase(target))
    throw Failure{output + ": exists; give --force to replace it"};
  Scratch scratch;
  fs::path copy = scratch.path() / input.filename();
  fs::copy_file(input, copy, ec);
  if (ec) throw Failure{file + ": cannot be copied: " + ec.message()};
  Host host(rootGiven ? root : scratch.path() / "root");
  Section section;
  load(section, copy, file);
  if (!section->saveAs(PdString::fromUtf8(target.string()).constPtr()))
    throw Failure{output + ": cannot be written"};
  std::cout << "wrote " << target.string() << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"cuikit: read, convert and inspect user-interface customization files"};
  app.set_version_flag("--version", kVersion);
  app.require_subcommand(1);
  std::string root, codepage;
  app.add_option("--root", root, "host root folder (icons go to ROOT/Support/Icons)");
  app.add_option("--codepage", codepage, "code page of legacy menus (default windows-1252)");

  std::string file, output;
  bool json = false, force = false;
  CLI::App* info = app.add_subcommand("info", "what a customization file holds");
  info->add_option("file", file, "the file")->required();
  info->add_flag("--json", json, "print one JSON object");
  CLI::App* dump = app.add_subcommand("dump", "the whole model, every field");
  dump->add_option("file", file, "the file")->required();
  dump->add_flag("--json", json, "print JSON");
  CLI::App* conv = app.add_subcommand("convert", "write a file as a package");
  conv->add_option("file", file, "the file")->required();
  conv->add_option("-o,--output", output, "the package to write (.cuix)");
  conv->add_flag("--force", force, "replace an existing output");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }
  if (!codepage.empty()) pdHostSetAnsiCodePage(codepage.c_str());
  fs::path hostRoot = root.empty() ? defaultRoot() : fs::absolute(root);
  try {
    if (info->parsed()) {
      lookAt(file, [&](Section& s) { printInfo(s.get(), json); });
    } else if (dump->parsed()) {
      lookAt(file, [&](Section& s) { std::cout << cuikitDumpSection(s.get(), json); });
    } else if (conv->parsed()) {
      return convert(file, output, force, hostRoot, !root.empty());
    }
  } catch (const Failure& failure) {
    std::cerr << "cuikit: " << failure.message << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "cuikit: " << file << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
