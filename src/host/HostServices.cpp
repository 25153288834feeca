/*
 * Backs the library's host services with in-process state and the standard file system. The
 * installed system, the system variables and the code page name are process-wide; setting and
 * variable names are case-folded on both store and lookup, so their letter case does not matter.
 * File system queries take an error_code, so a failure comes back as a result instead of an
 * exception. For an icon resource, isCreat tells whether one is due, createFileStream hands out a
 * buffering stream, creatMnr fills and closes it, and read parses the file back.
 */
#include "HostServices.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>

#include "FileSystem.h"
#include "Paths.h"
#include "Text.h"

namespace fs = std::filesystem;
using cuikit::equalsIgnoringCase;
using cuikit::fromPath;
using cuikit::toPath;

namespace {

// Held but not owned: nothing here deletes it, so the host must keep the object alive until it
// installs another or null.
CKvSystem* g_system = nullptr;

// Keyed by folded name. As a function-local static the table is built on first use, so a call made
// during static initialisation elsewhere still finds it ready.
std::map<std::u16string, PdString>& systemVariables() {
  static std::map<std::u16string, PdString> table;
  return table;
}

// Empty while no code page is given.
std::string& ansiCodePage() {
  static std::string name;
  return name;
}

}  // namespace

CKvSystem* CKvSystem::instance() { return g_system; }
void CKvSystem::setInstance(CKvSystem* system) { g_system = system; }

CKvDefaultSystem::CKvDefaultSystem(const PdChar* rootFolder) : m_root(rootFolder) {}

// A miss leaves `value` untouched, so a caller may preset a default. The create flag has no effect
// on this store.
bool CKvDefaultSystem::getStringValue(const PdChar* section, const PdChar* key, PdString& value,
                                      bool) {
  auto it = m_values.find(
      {cuikit::foldedCopy(cuikit::textOf(section)), cuikit::foldedCopy(cuikit::textOf(key))});
  if (it == m_values.end()) return false;
  value = it->second;
  return true;
}

bool CKvDefaultSystem::setStringValue(const PdChar* section, const PdChar* key, const PdChar* value,
                                      bool, bool) {
  m_values[{cuikit::foldedCopy(cuikit::textOf(section)), cuikit::foldedCopy(cuikit::textOf(key))}] =
      PdString(value);
  return true;
}

// `folder` is assigned even when the answer is false; it is then empty.
bool CKvDefaultSystem::getRootFolder(PdString& folder, int32_t) {
  folder = m_root;
  return !m_root.isEmpty();
}

// `result` is written only on RTNORM; an unknown name leaves it as it was.
int pdedGetVar(const PdChar* name, resbuf* result) {
  if (!name || !result) return RTERROR;
  auto it = systemVariables().find(cuikit::foldedCopy(name));
  if (it == systemVariables().end()) return RTERROR;
  result->restype = RTSTR;
  result->rstring = it->second;
  return RTNORM;
}

// Null text removes the variable, after which pdedGetVar answers RTERROR. Empty text is stored as
// a value and is still found.
void pdedSetVar(const PdChar* name, const PdChar* text) {
  if (!name) return;
  if (!text)
    systemVariables().erase(cuikit::foldedCopy(name));
  else
    systemVariables()[cuikit::foldedCopy(name)] = PdString(text);
}

void pdHostSetAnsiCodePage(const char* name) { ansiCodePage() = (name && *name) ? name : ""; }
std::string pdHostGetAnsiCodePage() {
  return ansiCodePage().empty() ? "windows-1252" : ansiCodePage();
}
bool pdHostIsAnsiCodePageSet() { return !ansiCodePage().empty(); }

bool pdHostIsCodePage(const char* name) {
  return name && *name && static_cast<bool>(cuikit::CodePage(name));
}

namespace cuikit {

#ifdef _WIN32
// Windows names are UTF-16 and take both separators as they stand.
fs::path toPath(const PdString& text) {
  return fs::path(std::wstring(text.str().begin(), text.str().end()));
}

PdString fromPath(const fs::path& path) {
  const std::wstring& name = path.native();
  return PdString(std::u16string(name.begin(), name.end()));
}
#else
fs::path toPath(const PdString& text) {
  std::string s = text.toUtf8();
  // Elsewhere than on Windows a backslash is an ordinary character, so without this
  // "Support\Icons" would be a single name and not two levels.
  for (char& c : s)
    if (c == '\\') c = '/';
  return fs::path(s);
}

PdString fromPath(const fs::path& path) { return PdString::fromUtf8(path.string()); }
#endif

#ifdef _WIN32
// The file system ignores letter case: a name that exists may be spelled otherwise on disk.
constexpr bool kNamesIgnoreCase = true;
#else
constexpr bool kNamesIgnoreCase = false;
#endif

// Where names ignore case, exists() does not prove the spelling, so the folder is listed to return
// the name as it stands on disk. Where case counts, an existing exact name is returned without
// listing.
std::optional<fs::path> findIgnoringCase(const fs::path& folder, const PdString& name) {
  std::error_code ec;
  fs::path exact = folder / toPath(name);
  const bool exists = fs::exists(exact, ec);
  // A name with a folder part is not among the folder's entries.
  if (exists && (!kNamesIgnoreCase || name.str().find_first_of(u"\\/") != std::u16string::npos))
    return exact;
  // The first match by folded case is only remembered: an exact spelling may still come later in
  // the listing and wins.
  std::optional<fs::path> found;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    PdString entry = fromPath(it->path().filename());
    if (entry.str() == name.str()) return it->path();
    if (!found && equalsIgnoringCase(entry.view(), name.view())) found = it->path();
  }
  // Reached when the file system knows the name but the listing did not yield it, for instance
  // because the folder cannot be listed.
  if (!found && exists) return exact;
  return found;
}

// Takes one snapshot, so many lookups cost a single listing. Entries created later are not seen by
// find, and a folder that cannot be read gives an empty listing.
FolderListing::FolderListing(const fs::path& folder) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    PdString name = fromPath(it->path().filename());
    m_exact.emplace(name.str(), it->path());
    m_folded.emplace(foldedCopy(name.view()), it->path());
  }
}

// The exact table is asked first, so that of "A.bmp" and "a.bmp" in one folder each is found by
// its own spelling.
std::optional<fs::path> FolderListing::find(const PdString& name) const {
  if (auto it = m_exact.find(name.str()); it != m_exact.end()) return it->second;
  if (auto it = m_folded.find(foldedCopy(name.view())); it != m_folded.end()) return it->second;
  return std::nullopt;
}

// Either separator counts: "a/b\c.cui" gives "c.cui", and a path ending in a separator gives an
// empty name.
PdString fileNameOf(const PdString& path) {
  size_t sep = path.str().find_last_of(u"\\/");
  return sep == std::u16string::npos ? path : PdString(path.str().substr(sep + 1));
}

// Corrects the last component only; the folder part must already be spelled right. A bare name is
// looked up in ".", and a path with no match comes back unchanged.
fs::path existingCaseOf(const fs::path& path) {
  std::error_code ec;
  if (!kNamesIgnoreCase && fs::exists(path, ec)) return path;
  fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  if (auto found = findIgnoringCase(folder, fromPath(path.filename()))) return *found;
  return path;
}

// Answers 0 when the time cannot be read. The file clock may count from another epoch than the
// system clock, hence the conversion, which setFileTimeOf makes the other way round.
std::time_t fileTimeOf(const fs::path& path) {
  std::error_code ec;
  auto when = fs::last_write_time(path, ec);
  if (ec) return 0;
  return std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(when));
}

bool setFileTimeOf(const fs::path& path, std::time_t when) {
  std::error_code ec;
  auto sys = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
      std::chrono::system_clock::from_time_t(when));
  fs::last_write_time(path, std::chrono::file_clock::from_sys(sys), ec);
  return !ec;
}

// Plain stdio: a stream buffer throws when the read fails (a folder, an I/O error).
std::optional<std::string> readWholeFile(const fs::path& path) {
  FILE* file = openFile(path, "rb");
  if (!file) return std::nullopt;
  std::string bytes;
  char chunk[65536];
  size_t n = 0;
  while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, n);
  // fread returns 0 both at the end and on an error. Only ferror tells them apart, and it must be
  // asked before fclose; otherwise a partly read file would pass for a whole one.
  bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return bytes;
}

}  // namespace cuikit

bool pdutCombinePath(PdString& out, const PdChar* folder, const PdChar* name) {
  PdString base(folder);
  // With an empty folder the name stands alone; putting a separator before it would turn a
  // relative name into one at the root.
  if (base.isEmpty()) {
    out = PdString(name);
    return true;
  }
  char16_t last = base.str().back();
  // "C:\Menus" and "a.cui" give "C:\Menus/a.cui", while "/r/" and "a.cui" give "/r/a.cui" without
  // a doubled separator.
  if (last != u'/' && last != u'\\') base += u"/";
  out = base + name;
  return true;
}

// A file and a folder both count, whatever kind is asked for. Links are followed, so one that
// leads nowhere answers false.
bool pdutPathExists(const PdChar* path, int32_t, bool) {
  if (!path || !*path) return false;
  std::error_code ec;
  return fs::exists(toPath(path), ec);
}

bool pdutEnsurePathExist(const PdChar* path) {
  if (!path || !*path) return false;
  std::error_code ec;
  fs::path p = toPath(path);
  if (fs::is_directory(p, ec)) return true;
  fs::create_directories(p, ec);
  // create_directories also returns false when there was nothing to create, so the answer rests on
  // the error code and a fresh look at the path.
  return !ec && fs::is_directory(p, ec);
}

// Removes the folder with everything in it. A path that does not exist is no error and answers
// true.
bool pdutDeleteFolder(const PdChar* path) {
  if (!path || !*path) return false;
  std::error_code ec;
  fs::remove_all(toPath(path), ec);
  return !ec;
}

// `extension` is appended as given, so it must bring its dot: "menu.cui" with ".mnr" gives
// "menu.mnr".
bool pdutPathRenameExtension(PdString& path, const PdChar* extension) {
  const std::u16string& text = path.str();
  size_t sep = text.find_last_of(u"\\/");
  size_t dot = text.rfind(u'.');
  std::u16string stem = text;
  // A dot before the last separator belongs to a folder: in "v1.2/menu" it is at 2 and the
  // separator at 4, so nothing is cut.
  if (dot != std::u16string::npos && (sep == std::u16string::npos || dot > sep))
    stem = text.substr(0, dot);
  path = PdString(stem) + extension;
  return true;
}

namespace {
// The absolute path with its links resolved as far as they can be; a path whose links cannot
// be followed (a loop, a folder that cannot be searched) stays as it was written.
fs::path comparablePath(const PdChar* text) {
  std::error_code ec;
  fs::path path = fs::absolute(toPath(text), ec);
  if (ec) path = toPath(text);
  fs::path resolved = fs::weakly_canonical(path, ec);
  fs::path normal = (ec ? path : resolved).lexically_normal();
  // A trailing separator stays after a part that does not exist; "/r/icons/" is "/r/icons".
  if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
  return normal;
}
}  // namespace

// Case is folded on every platform, so paths that differ only in case share one key, as do a link
// and its target when the link can be resolved.
std::u16string cuikit::samePathKey(const PdString& path) {
  return foldedCopy(fromPath(comparablePath(path.constPtr())).view());
}

bool pdutPathIsSame(const PdChar* a, const PdChar* b) {
  if (!a || !b) return false;
  return cuikit::samePathKey(PdString(a)) == cuikit::samePathKey(PdString(b));
}

// The destination comes first here but second in cuikit::copyFile, whose result converts to true
// on failure, hence the negation.
bool pdutCopyFile(const PdChar* destination, const PdChar* source) {
  if (!destination || !source) return false;
  return !cuikit::copyFile(toPath(source), toPath(destination));
}

void pdrxAddRef(PdStreamBuf* stream) {
  if (stream) stream->addRef();
}

// The count starts at 0 and the first PdSmartPtr raises it to 1; the release that brings it back
// to 0 deletes the stream.
void pdrxRelease(PdStreamBuf* stream) {
  if (stream && stream->release()) delete stream;
}

namespace {

// A file written whole on close, as every file the library writes (see writeFileSafely); a
// link put at the name in the meantime is replaced, never written through.
class FileStream final : public PdStreamBuf {
 public:
  explicit FileStream(fs::path path) : m_path(std::move(path)) {}
  // A stream dropped without close still writes its file here, but the outcome is lost; call close
  // to learn it.
  ~FileStream() override { close(); }
  bool write(const void* bytes, size_t size) override {
    if (m_closed) return false;
    m_bytes.append(static_cast<const char*>(bytes), size);
    return true;
  }
  // Marked closed before writing, so the destructor or a second call repeats the first answer and
  // does not write the file again.
  bool close() override {
    if (m_closed) return m_written;
    m_closed = true;
    m_written = !cuikit::writeFileSafely(m_path, m_bytes, cuikit::LinkAtTarget::Refuse);
    // Swapping with an empty string gives the buffer's memory back at once, even if the stream
    // object lives on.
    std::string().swap(m_bytes);
    return m_written;
  }

 private:
  fs::path m_path;
  std::string m_bytes;
  bool m_closed = false, m_written = false;
};

class SystemServices final : public PdRxSystemServices {
 public:
  // Only checks and allocates: the disk is not written until the stream closes. The access, share
  // and creation codes are ignored.
  bool createFileStream(PdSmartPtr<PdStreamBuf>& stream, const PdChar* path, uint32_t, uint32_t,
                        uint32_t) override {
    if (!path || !*path) return false;
    // A link (live or leading nowhere) or a folder at the name is not ours to replace.
    fs::path file = toPath(path);
    if (!cuikit::isPlainFileOrNothing(file)) return false;
    std::error_code ec;
    // A missing folder is refused now, before bytes are gathered. A bare file name has no parent
    // and passes.
    if (file.has_parent_path() && !fs::is_directory(file.parent_path(), ec)) return false;
    stream = PdSmartPtr<PdStreamBuf>(new FileStream(file));
    return true;
  }
};

constexpr char kMnrMagic[8] = {'C', 'U', 'I', 'K', 'M', 'N', 'R', '1'};

// Least significant byte first on any machine: 0x0102 is written as 02 01 00 00. getU reads the
// same order.
void putU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void putU64(std::string& out, uint64_t v) {
  for (int i = 0; i < 8; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
// `bytes` may be at most 8. On short input it answers false and leaves both `pos` and `v`
// unchanged; the unsigned char cast keeps bytes above 0x7F from sign-extending into higher ones.
bool getU(const std::string& in, size_t& pos, int bytes, uint64_t& v) {
  if (pos + size_t(bytes) > in.size()) return false;
  v = 0;
  for (int i = 0; i < bytes; ++i)
    v |= uint64_t(static_cast<unsigned char>(in[pos + size_t(i)])) << (8 * i);
  pos += size_t(bytes);
  return true;
}

}  // namespace

PdRxSystemServices* pdSystemServices() {
  static SystemServices services;
  return &services;
}

// Leaves the path empty, for which isCreat always answers true.
CKvMNRData::CKvMNRData(CKvCustSection*) {}
CKvMNRData::CKvMNRData(const PdChar* mnrPath) : m_path(mnrPath) {}

// Whatever cannot be established, such as an unreadable time, counts as due for writing. Equal
// times count as up to date.
bool CKvMNRData::isCreat(const PdChar* packagePath) const {
  std::error_code ec;
  fs::path mnr = toPath(m_path);
  if (m_path.isEmpty() || !fs::exists(mnr, ec)) return true;
  // A link or a folder at the name is no resource of ours, however recent what it names: the
  // writer then refuses it and the load says so.
  if (!cuikit::isPlainFileOrNothing(mnr)) return true;
  auto mnrTime = fs::last_write_time(mnr, ec);
  if (ec) return true;
  auto packageTime = fs::last_write_time(toPath(packagePath), ec);
  if (ec) return true;
  return mnrTime < packageTime;
}

// Writes the magic, a 4-byte count, then per image a 4-byte name length, the name, an 8-byte size
// and the bytes. One image "a.bmp" of 3 bytes makes 8+4+4+5+8+3 = 32 bytes.
bool CKvMNRData::creatMnr(PdSmartPtr<PdStreamBuf>& stream, const PdStringArray& imageNames,
                          const PdChar*, const PdChar* imageFolder, const PdChar*) {
  if (!stream) return false;
  // Gathered before anything is written because the count comes first and must leave out images
  // that could not be read.
  std::vector<std::pair<std::string, std::string>> images;
  for (const PdString& name : imageNames) {
    auto bytes = cuikit::readWholeFile(toPath(imageFolder) / toPath(name));
    if (bytes) images.emplace_back(name.toUtf8(), std::move(*bytes));
  }
  std::string out(kMnrMagic, sizeof kMnrMagic);
  putU32(out, static_cast<uint32_t>(images.size()));
  for (const auto& [name, bytes] : images) {
    putU32(out, static_cast<uint32_t>(name.size()));
    out += name;
    putU64(out, bytes.size());
    out += bytes;
  }
  bool ok = stream->write(out.data(), out.size());
  // close stands first so that a failed write cannot short-circuit past it.
  return stream->close() && ok;
}

// On false, `images` may already hold the entries read before the bad one. Bytes after the last
// counted image are ignored.
bool CKvMNRData::read(const PdChar* mnrPath, std::vector<Image>& images) {
  images.clear();
  auto bytes = cuikit::readWholeFile(toPath(mnrPath));
  // 12 is the magic's 8 bytes plus the 4-byte count, so reading the count below cannot fail.
  if (!bytes || bytes->size() < 12 || bytes->compare(0, 8, kMnrMagic, 8) != 0) return false;
  size_t pos = 8;
  uint64_t count = 0;
  getU(*bytes, pos, 4, count);
  for (uint64_t i = 0; i < count; ++i) {
    uint64_t nameLength = 0, size = 0;
    if (!getU(*bytes, pos, 4, nameLength) || pos + nameLength > bytes->size()) return false;
    std::string name = bytes->substr(pos, nameLength);
    pos += nameLength;
    // A 64-bit size added to `pos` could wrap round, so it is compared with the bytes left. The
    // 32-bit name length above cannot wrap its 64-bit sum.
    if (!getU(*bytes, pos, 8, size) || size > bytes->size() - pos) return false;
    images.push_back({PdString::fromUtf8(name), bytes->substr(pos, size)});
    pos += size;
  }
  return true;
}

int32_t pdrxHostApiVersion() { return 1; }
