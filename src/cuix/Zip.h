// The archive layer over minizip: the only place that opens zip files.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../host/PdTypes.h"
#include "../host/ZipFiles.h"
#include "ParallelDeflate.h"
#include "RawForm.h"

namespace cuikit {

// An archive's bytes in memory with the position minizip reads or writes at.
struct MemoryArchive {
  std::string bytes;
  size_t at = 0;
};

struct ZipEntry {
  std::string storedName;   // bytes as stored
  bool utf8Flag = false;    // general purpose bit 11
  uint64_t size = 0;        // uncompressed size
  uint64_t storedSize = 0;  // compressed size, as the directory claims it
  uint32_t dosDate = 0;     // DOS date and time
  bool isFolder = false;
  RawForm raw;            // how the data is stored, for an entry kept as it was
  PdString name() const;  // decoded: bit 11 or valid UTF-8 as UTF-8, else the ANSI code page
};

class ZipReader {
 public:
  ~ZipReader();
  static std::unique_ptr<ZipReader> open(const PdString& path);
  // An archive held in memory (the reader keeps the bytes).
  static std::unique_ptr<ZipReader> openBytes(std::string bytes);
  const std::vector<ZipEntry>& entries() const { return m_entries; }
  enum class ReadStatus { Ok, Damaged, OutOfMemory };
  // Inflates one entry whole from its stored data; Damaged for a bad checksum, an unknown
  // method, encryption, bad data or a declared size the data does not fill exactly;
  // OutOfMemory when the buffer for the data (or the inflater) cannot be had, which says
  // nothing about the data. The buffer is never larger than the stored data could inflate to
  // (a declared size is only a claim).
  ReadStatus read(size_t index, std::string& bytes);
  // The entry's data as stored, not inflated, whatever its method; the entry's `raw` then
  // holds its local extra field too. False when even that cannot be read.
  bool readRaw(size_t index, std::string& bytes) {
    return readRawStatus(index, bytes) == ReadStatus::Ok;
  }

 private:
  ZipReader() = default;
  bool list();
  // Bytes of the archive itself, for data of a method minizip will not open.
  bool readAt(uint64_t at, uint64_t size, std::string& bytes);
  bool readStored(size_t index, std::string& bytes);
  // readRaw's answer, telling memory that ran out from data that cannot be read.
  ReadStatus readRawStatus(size_t index, std::string& bytes);
  void* m_file = nullptr;
  std::filesystem::path m_path;  // empty for an archive in memory
  void* m_inflater = nullptr;    // made on the first inflate, kept for the next entries
  MemoryArchive m_memory;
  uint64_t m_size = UINT64_MAX;  // of the whole archive, where known
  std::vector<ZipEntry> m_entries;
  std::vector<std::pair<uint64_t, uint64_t>> m_positions;  // where each entry starts
};

class ZipWriter {
 public:
  ~ZipWriter();
  // An archive written into a file the caller opened and then commits (see ReplacementFile).
  static std::unique_ptr<ZipWriter> create(OutputFile& file);
  // An archive built in memory, for bytes().
  static std::unique_ptr<ZipWriter> create();
  // Deflate level 9, the given DOS time, UTF-8 name (bit 11 when it is not ASCII), zip64 only
  // for an entry of 0xFFFFFFFF bytes or more.
  bool add(const std::string& name, const std::string& bytes, uint32_t dosDate);
  // The same for data deflated already (level 9, raw), written with its sizes and CRC.
  bool addDeflated(const std::string& name, const DeflatedStream& deflated, uint32_t dosDate);
  // Data as stored by another writer, written back unchanged with its method, flags and extra
  // fields. A method minizip will not write goes in as stored and is named in both headers
  // afterwards.
  bool addRaw(const std::string& name, const std::string& stored, const RawForm& form,
              uint32_t dosDate);
  size_t count() const { return m_count; }
  // Writes the central directory; false when that or any write before it failed.
  bool close();
  // The archive's bytes once it is closed (for one built in memory).
  std::string& bytes() { return m_memory.bytes; }

 private:
  ZipWriter() = default;
  bool open(const std::string& name, uint32_t dosDate, uint64_t size);
  bool write(std::string_view bytes);
  uint64_t position() const { return m_output.file ? m_output.at : m_memory.at; }
  // Overwrites bytes written earlier; the next write still goes at the end.
  bool patch(uint64_t at, std::string_view bytes);
  // Names the method and version of each such entry in the directory written from `start`.
  bool renameInDirectory(uint64_t start, std::string_view directory);
  struct Renamed {
    size_t entry;  // its place in the directory
    unsigned method, versionNeeded;
  };
  std::vector<Renamed> m_renamed;
  Deflater m_deflater;  // for every entry `add` deflates
  void* m_file = nullptr;
  size_t m_count = 0;
  MemoryArchive m_memory;
  ArchiveOutput m_output;
};

// Why a file does not open as an archive, for the finding a failed open records: a stable kind
// and words that say what the file is.
struct ArchiveTrouble {
  const char* kind;
  const char* message;
};
ArchiveTrouble archiveTroubleOf(const PdString& path);
ArchiveTrouble archiveTroubleOf(std::string_view bytes);

// Local time of a file time as a DOS date and time.
uint32_t dosDateOf(std::time_t time);
std::time_t timeOfDosDate(uint32_t dosDate);

}  // namespace cuikit
