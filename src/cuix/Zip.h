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
#include "ParallelDeflate.h"

namespace cuikit {

struct ZipEntry {
  std::string storedName;  // bytes as stored
  bool utf8Flag = false;   // general purpose bit 11
  uint64_t size = 0;       // uncompressed size
  uint32_t dosDate = 0;    // DOS date and time
  bool isFolder = false;
  PdString name() const;  // decoded: bit 11 or valid UTF-8 as UTF-8, else the ANSI code page
};

class ZipReader {
 public:
  ~ZipReader();
  static std::unique_ptr<ZipReader> open(const PdString& path);
  const std::vector<ZipEntry>& entries() const { return m_entries; }
  enum class ReadStatus { Ok, Damaged };
  // Inflates one entry whole; Damaged for a bad checksum, an unknown method or bad data.
  ReadStatus read(size_t index, std::string& bytes);

 private:
  ZipReader() = default;
  void* m_file = nullptr;
  std::vector<ZipEntry> m_entries;
  std::vector<std::pair<uint64_t, uint64_t>> m_positions;  // where each entry starts
};

class ZipWriter {
 public:
  ~ZipWriter();
  static std::unique_ptr<ZipWriter> create(const PdString& path);
  // Deflate level 9, the given DOS time, UTF-8 name (bit 11 when it is not ASCII), zip64 only
  // for an entry of 0xFFFFFFFF bytes or more.
  bool add(const std::string& name, const std::string& bytes, uint32_t dosDate);
  // The same for data deflated already (level 9, raw), written with its sizes and CRC.
  bool addDeflated(const std::string& name, const DeflatedStream& deflated, uint32_t dosDate);
  size_t count() const { return m_count; }
  // Writes the central directory; false when that fails.
  bool close();

 private:
  ZipWriter() = default;
  bool open(const std::string& name, uint32_t dosDate, uint64_t size, bool raw);
  bool write(std::string_view bytes);
  void* m_file = nullptr;
  size_t m_count = 0;
};

// Why a file does not open as an archive, for the finding a failed open records: a stable kind
// and words that say what the file is.
struct ArchiveTrouble {
  const char* kind;
  const char* message;
};
ArchiveTrouble archiveTroubleOf(const PdString& path);

// Local time of a file time as a DOS date and time.
uint32_t dosDateOf(std::time_t time);
std::time_t timeOfDosDate(uint32_t dosDate);

}  // namespace cuikit
