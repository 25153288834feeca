// The host's services: configuration, profile, system variables, paths, streams and the
// icon resource builder. A host installs its own CKvSystem; CKvDefaultSystem keeps
// everything in memory under a root folder.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "PdTypes.h"

class CKvCustSection;

class CUIKIT_API CKvConfigurationStore {
 public:
  virtual ~CKvConfigurationStore() = default;
  virtual bool getStringValue(const PdChar* section, const PdChar* key, PdString& value,
                              bool create) = 0;
  virtual bool setStringValue(const PdChar* section, const PdChar* key, const PdChar* value,
                              bool create, bool flush) = 0;
  virtual bool getRootFolder(PdString& folder, int32_t which) = 0;
};

class CUIKIT_API CKvProfile {
 public:
  virtual ~CKvProfile() = default;
  virtual void setCurrentWorkspaceName(const PdString& name) = 0;
  virtual PdString getCurrentWorkspaceName() const = 0;
};

class CUIKIT_API CKvSystem {
 public:
  virtual ~CKvSystem() = default;
  // The object the host installed, or null.
  static CKvSystem* instance();
  static void setInstance(CKvSystem* system);

  virtual CKvConfigurationStore* getConfiguration() = 0;
  virtual CKvProfile* getProfile() = 0;
};

// In-memory configuration store and profile with a fixed root folder.
class CUIKIT_API CKvDefaultSystem : public CKvSystem, CKvConfigurationStore, CKvProfile {
 public:
  explicit CKvDefaultSystem(const PdChar* rootFolder);
  CKvConfigurationStore* getConfiguration() override { return this; }
  CKvProfile* getProfile() override { return this; }

  bool getStringValue(const PdChar* section, const PdChar* key, PdString& value,
                      bool create) override;
  bool setStringValue(const PdChar* section, const PdChar* key, const PdChar* value, bool create,
                      bool flush) override;
  bool getRootFolder(PdString& folder, int32_t which) override;
  void setCurrentWorkspaceName(const PdString& name) override { m_currentWorkspace = name; }
  PdString getCurrentWorkspaceName() const override { return m_currentWorkspace; }

 private:
  PdString m_root;
  std::map<std::pair<std::u16string, std::u16string>, PdString> m_values;
  PdString m_currentWorkspace;
};

// System variables: the host fills a process-wide table, the library reads it.
struct resbuf {
  int16_t restype = 0;
  PdString rstring;
};
constexpr int RTNORM = 5100;
constexpr int RTERROR = -5001;
constexpr int16_t RTSTR = 5005;
CUIKIT_API int pdedGetVar(const PdChar* name, resbuf* result);
CUIKIT_API void pdedSetVar(const PdChar* name, const PdChar* text);

// The code page legacy menus are read in: a converter name ("gbk") or a Windows code page number
// ("936"); null or empty text takes the setting back to none given. With none given,
// "windows-1252" is read, except that a legacy menu that is valid UTF-8 with text beyond ASCII
// is read as UTF-8.
CUIKIT_API void pdHostSetAnsiCodePage(const char* name);
// The code page given, or "windows-1252" when none is.
CUIKIT_API std::string pdHostGetAnsiCodePage();
CUIKIT_API bool pdHostIsAnsiCodePageSet();
// Whether a code page of that name can be read.
CUIKIT_API bool pdHostIsCodePage(const char* name);

// Paths. Both "\" and "/" separate folders; failures answer false.
CUIKIT_API bool pdutCombinePath(PdString& out, const PdChar* folder, const PdChar* name);
CUIKIT_API bool pdutPathExists(const PdChar* path, int32_t kind = 0, bool followLinks = false);
CUIKIT_API bool pdutEnsurePathExist(const PdChar* path);
CUIKIT_API bool pdutDeleteFolder(const PdChar* path);
CUIKIT_API bool pdutPathRenameExtension(PdString& path, const PdChar* extension);
CUIKIT_API bool pdutPathIsSame(const PdChar* a, const PdChar* b);
CUIKIT_API bool pdutCopyFile(const PdChar* destination, const PdChar* source);

// Writes a file whole and puts it in the target's place in one step: a failure at any point
// leaves the target as it was. `reason`, when given, receives the system's words for a failure.
CUIKIT_API bool cuikitWriteFile(const PdChar* path, std::string_view bytes,
                                std::string* reason = nullptr);
// A new folder of the caller's own (mode 0700) in the system's temporary folder, named `prefix`
// followed by a random part; empty when none can be made.
CUIKIT_API PdString cuikitMakeTemporaryFolder(const char* prefix);
// For a program's main: its arguments as UTF-8 words (on Windows from the UTF-16 command line,
// never through the ANSI code page), with standard output and error set to pass bytes as they
// are (no line ends translated), so a program prints the same bytes on every platform.
CUIKIT_API std::vector<std::string> cuikitStartProgram(int argc, char** argv);
// The path of the file or folder in `folder` whose name equals `name` ignoring case (an exact
// match first); false when there is none.
CUIKIT_API bool cuikitFindIgnoringCase(PdString& found, const PdChar* folder, const PdChar* name);

// Reference-counted output streams.
class CUIKIT_API PdStreamBuf {
 public:
  virtual ~PdStreamBuf() = default;
  virtual bool write(const void* bytes, size_t size) = 0;
  virtual bool close() = 0;
  void addRef() { ++m_refs; }
  bool release() { return --m_refs == 0; }

 private:
  int m_refs = 0;
};
CUIKIT_API void pdrxAddRef(PdStreamBuf* stream);
CUIKIT_API void pdrxRelease(PdStreamBuf* stream);

template <class T>
class PdSmartPtr {
 public:
  PdSmartPtr() = default;
  explicit PdSmartPtr(T* p) : m_p(p) {
    if (m_p) pdrxAddRef(m_p);
  }
  PdSmartPtr(const PdSmartPtr& o) : PdSmartPtr(o.m_p) {}
  PdSmartPtr& operator=(const PdSmartPtr& o) {
    PdSmartPtr copy(o);
    std::swap(m_p, copy.m_p);
    return *this;
  }
  ~PdSmartPtr() {
    if (m_p) pdrxRelease(m_p);
  }
  T* get() const { return m_p; }
  T* operator->() const { return m_p; }
  explicit operator bool() const { return m_p != nullptr; }

 private:
  T* m_p = nullptr;
};

class CUIKIT_API PdRxSystemServices {
 public:
  virtual ~PdRxSystemServices() = default;
  // A stream for a new or replaced file (the access, share and creation codes of the host:
  // 0x40000000, 0x10, 2): its bytes take the file's place whole when the stream closes, and
  // close answers false when they cannot. False at once when a link or a folder stands at the
  // name: that is left alone.
  virtual bool createFileStream(PdSmartPtr<PdStreamBuf>& stream, const PdChar* path,
                                uint32_t access, uint32_t share, uint32_t creation) = 0;
};
CUIKIT_API PdRxSystemServices* pdSystemServices();

// The icon resource beside a package: a container of the package's images (docs/mnr-format.md).
class CUIKIT_API CKvMNRData {
 public:
  explicit CKvMNRData(CKvCustSection* section = nullptr);
  explicit CKvMNRData(const PdChar* mnrPath);

  // True when the MNR file is missing or older than the package.
  bool isCreat(const PdChar* packagePath) const;
  // Writes the named images found in imageFolder into the stream.
  bool creatMnr(PdSmartPtr<PdStreamBuf>& stream, const PdStringArray& imageNames,
                const PdChar* iconFolder, const PdChar* imageFolder, const PdChar* packagePath);

  struct Image {
    PdString name;
    std::string bytes;
  };
  // Reads an MNR file back; false when it is not one.
  static bool read(const PdChar* mnrPath, std::vector<Image>& images);

 private:
  PdString m_path;
};

// The host core's version, forwarded by the exported pdrxGetApiVersion.
CUIKIT_API int32_t pdrxHostApiVersion();

// Worker threads a package save deflates its large parts on: 1 deflates in the calling thread
// alone; 0 or less goes back to the machine's cores (at most 8). The workers are started and
// joined within each save and share nothing with any other call, so a host still calls every
// operation from one thread at a time.
CUIKIT_API void cuikitSetSaveThreads(int32_t threads);
