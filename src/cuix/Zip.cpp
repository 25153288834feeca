#include "Zip.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <zlib.h>
#ifdef CUIKIT_HAVE_LIBDEFLATE
#include <libdeflate.h>
#endif

#include <algorithm>
#include <cstring>
#include <ctime>
#include <new>

#include "../host/FileSystem.h"
#include "../host/HostServices.h"
#include "../host/Paths.h"
#include "../host/Text.h"
#include "../host/ZipFiles.h"

namespace cuikit {

PdString ZipEntry::name() const {
  if (utf8Flag || isValidUtf8(storedName)) return PdString::fromUtf8(storedName);
  return AnsiDecoder().decode(storedName);
}

ArchiveTrouble archiveTroubleOf(const PdString& path) {
  std::optional<std::string> bytes = readWholeFile(toPath(path));
  if (!bytes) return {"file-unreadable", "the file cannot be read"};
  return archiveTroubleOf(std::string_view(*bytes));
}

ArchiveTrouble archiveTroubleOf(std::string_view bytes) {
  if (bytes.empty()) return {"file-empty", "the file is empty"};
  // The directory's end record lies in the last 64 KiB and 22 bytes; an archive cut short has
  // lost it, while its first entry's header still stands at the start.
  constexpr size_t kEndRecordReach = 0xFFFF + 22;
  std::string_view tail(bytes);
  if (tail.size() > kEndRecordReach) tail.remove_prefix(tail.size() - kEndRecordReach);
  bool hasEnd = tail.find("PK\x05\x06") != std::string_view::npos;
  bool startsAsArchive = bytes.starts_with("PK\x03\x04") || bytes.starts_with("PK\x05\x06");
  if (startsAsArchive && !hasEnd) return {"archive-truncated", "the archive is truncated"};
  if (hasEnd) return {"archive-damaged", "the archive's directory is damaged"};
  return {"not-an-archive", "not a zip archive"};
}

uint32_t dosDateOf(std::time_t time) {
  const std::tm tm = localTimeOf(time);
  if (tm.tm_year < 80) return (1 << 21) | (1 << 16);  // 1980-01-01, the earliest DOS date
  if (tm.tm_year > 207) return 0xFF9FBF7Du;           // 2107-12-31 23:59:58, the latest
  uint32_t date = uint32_t((tm.tm_year - 80) << 9 | (tm.tm_mon + 1) << 5 | tm.tm_mday);
  uint32_t clock = uint32_t(tm.tm_hour << 11 | tm.tm_min << 5 | tm.tm_sec / 2);
  return date << 16 | clock;
}

std::time_t timeOfDosDate(uint32_t dosDate) {
  std::tm tm{};
  uint32_t date = dosDate >> 16, clock = dosDate & 0xFFFF;
  tm.tm_year = int((date >> 9) & 0x7F) + 80;
  tm.tm_mon = int((date >> 5) & 0x0F) - 1;
  tm.tm_mday = int(date & 0x1F);
  tm.tm_hour = int((clock >> 11) & 0x1F);
  tm.tm_min = int((clock >> 5) & 0x3F);
  tm.tm_sec = int(clock & 0x1F) * 2;
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

namespace {

// minizip's file functions over an archive in memory.
MemoryArchive& memoryOf(voidpf opaque) { return *static_cast<MemoryArchive*>(opaque); }

voidpf ZCALLBACK memoryOpen(voidpf opaque, const void*, int) { return opaque; }

uLong ZCALLBACK memoryRead(voidpf opaque, voidpf, void* buffer, uLong size) {
  MemoryArchive& memory = memoryOf(opaque);
  size_t n = std::min<size_t>(size, memory.bytes.size() - std::min(memory.at, memory.bytes.size()));
  if (n) std::memcpy(buffer, memory.bytes.data() + memory.at, n);
  memory.at += n;
  return uLong(n);
}

uLong ZCALLBACK memoryWrite(voidpf opaque, voidpf, const void* buffer, uLong size) {
  MemoryArchive& memory = memoryOf(opaque);
  try {
    if (memory.at + size > memory.bytes.size()) memory.bytes.resize(memory.at + size);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  std::memcpy(memory.bytes.data() + memory.at, buffer, size);
  memory.at += size;
  return size;
}

ZPOS64_T ZCALLBACK memoryTell(voidpf opaque, voidpf) { return memoryOf(opaque).at; }

long ZCALLBACK memorySeek(voidpf opaque, voidpf, ZPOS64_T offset, int origin) {
  MemoryArchive& memory = memoryOf(opaque);
  uint64_t base = origin == ZLIB_FILEFUNC_SEEK_SET   ? 0
                  : origin == ZLIB_FILEFUNC_SEEK_CUR ? memory.at
                                                     : memory.bytes.size();
  if (offset > memory.bytes.size() - std::min<uint64_t>(base, memory.bytes.size())) return -1;
  memory.at = size_t(base + offset);
  return 0;
}

int ZCALLBACK memoryClose(voidpf, voidpf) { return 0; }
int ZCALLBACK memoryError(voidpf, voidpf) { return 0; }

// Little-endian fields of zip headers.
uint64_t fieldAt(std::string_view bytes, size_t at, int width) {
  uint64_t value = 0;
  for (int i = width - 1; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + size_t(i)]);
  return value;
}

std::string field16(unsigned value) { return {char(value & 0xFF), char((value >> 8) & 0xFF)}; }

// Extra fields without the zip64 sizes (id 1) and without a malformed tail.
std::string withoutZip64(std::string_view extra) {
  std::string kept;
  for (size_t at = 0; at + 4 <= extra.size();) {
    const size_t size = 4 + size_t(fieldAt(extra, at + 2, 2));
    if (at + size > extra.size()) break;
    if (fieldAt(extra, at, 2) != 1) kept.append(extra.substr(at, size));
    at += size;
  }
  return kept;
}

zlib_filefunc64_def memoryFunctions(MemoryArchive& memory) {
  zlib_filefunc64_def functions{};
  functions.zopen64_file = memoryOpen;
  functions.zread_file = memoryRead;
  functions.zwrite_file = memoryWrite;
  functions.ztell64_file = memoryTell;
  functions.zseek64_file = memorySeek;
  functions.zclose_file = memoryClose;
  functions.zerror_file = memoryError;
  functions.opaque = &memory;
  return functions;
}

}  // namespace

namespace {

// Deflate turns at most 1032 bytes into one (a run of 258 in a code of one bit); a claim of more
// than that cannot be met, whatever the data holds.
constexpr uint64_t kMaxInflateRatio = 1032;

uint32_t crcOf(std::string_view bytes) {
#ifdef CUIKIT_HAVE_LIBDEFLATE
  return libdeflate_crc32(0, bytes.data(), bytes.size());
#else
  uLong crc = crc32(0, nullptr, 0);
  for (size_t done = 0; done < bytes.size();) {
    uInt chunk = uInt(std::min<size_t>(bytes.size() - done, 1u << 30));
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + done), chunk);
    done += chunk;
  }
  return uint32_t(crc);
#endif
}

// Inflates raw deflate data into exactly `size` bytes; false when the data is bad, ends early
// or holds more. Memory that runs out is thrown as std::bad_alloc, not taken for bad data.
bool inflateExactly(void* inflater, std::string_view stored, uint64_t size, std::string& out) {
  if (size > stored.size() * kMaxInflateRatio + 1) return false;
  out.resize(size_t(size));
#ifdef CUIKIT_HAVE_LIBDEFLATE
  size_t made = 0;
  return libdeflate_deflate_decompress(static_cast<libdeflate_decompressor*>(inflater),
                                       stored.data(), stored.size(), out.data(), out.size(),
                                       &made) == LIBDEFLATE_SUCCESS &&
         made == size;
#else
  (void)inflater;
  z_stream stream{};
  if (int init = inflateInit2(&stream, -MAX_WBITS); init != Z_OK) {
    if (init == Z_MEM_ERROR) throw std::bad_alloc();
    return false;
  }
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stored.data()));
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  int status = Z_OK;
  size_t inLeft = stored.size(), outLeft = out.size();
  while (status == Z_OK) {
    // Fed in pieces a zlib length can hold; a stream that wants room past `size` holds more.
    if (stream.avail_in == 0 && inLeft) {
      stream.avail_in = uInt(std::min<size_t>(inLeft, 1u << 30));
      inLeft -= stream.avail_in;
    }
    if (stream.avail_out == 0 && outLeft) {
      stream.avail_out = uInt(std::min<size_t>(outLeft, 1u << 30));
      outLeft -= stream.avail_out;
    }
    status = inflate(&stream, Z_NO_FLUSH);
  }
  const bool whole = status == Z_STREAM_END && stream.total_out == size;
  inflateEnd(&stream);
  if (status == Z_MEM_ERROR) throw std::bad_alloc();
  return whole;
#endif
}

}  // namespace

ZipReader::~ZipReader() {
  if (m_file) unzClose(m_file);
#ifdef CUIKIT_HAVE_LIBDEFLATE
  if (m_inflater) libdeflate_free_decompressor(static_cast<libdeflate_decompressor*>(m_inflater));
#endif
}

std::unique_ptr<ZipReader> ZipReader::open(const PdString& path) {
  std::unique_ptr<ZipReader> reader(new ZipReader());
  const std::filesystem::path native = toPath(path);
  zlib_filefunc64_def functions = zipFileFunctions();
  reader->m_file = unzOpen2_64(native.c_str(), &functions);
  reader->m_path = native;
  std::error_code ec;
  if (uint64_t size = std::filesystem::file_size(native, ec); !ec) reader->m_size = size;
  if (!reader->m_file || !reader->list()) return nullptr;
  return reader;
}

std::unique_ptr<ZipReader> ZipReader::openBytes(std::string bytes) {
  std::unique_ptr<ZipReader> reader(new ZipReader());
  reader->m_memory.bytes = std::move(bytes);
  reader->m_size = reader->m_memory.bytes.size();
  zlib_filefunc64_def functions = memoryFunctions(reader->m_memory);
  reader->m_file = unzOpen2_64("", &functions);
  if (!reader->m_file || !reader->list()) return nullptr;
  return reader;
}

bool ZipReader::list() {
  int status = unzGoToFirstFile(m_file);
  while (status == UNZ_OK) {
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(m_file, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
      return false;
    std::string name(info.size_filename, '\0'), extra(info.size_file_extra, '\0');
    if (unzGetCurrentFileInfo64(m_file, &info, name.data(), uLong(name.size()), extra.data(),
                                uLong(extra.size()), nullptr, 0) != UNZ_OK)
      return false;
    ZipEntry entry;
    entry.storedName = std::move(name);
    entry.utf8Flag = (info.flag & (1u << 11)) != 0;
    entry.size = info.uncompressed_size;
    entry.storedSize = info.compressed_size;
    entry.dosDate = uint32_t(info.dosDate);
    entry.isFolder = !entry.storedName.empty() &&
                     (entry.storedName.back() == '/' || entry.storedName.back() == '\\');
    entry.raw = {int(info.compression_method), unsigned(info.flag),           uint32_t(info.crc),
                 info.uncompressed_size,       unsigned(info.version_needed), {},
                 withoutZip64(extra)};
    unz64_file_pos pos{};
    if (unzGetFilePos64(m_file, &pos) != UNZ_OK) return false;
    m_positions.emplace_back(pos.pos_in_zip_directory, pos.num_of_file);
    m_entries.push_back(std::move(entry));
    status = unzGoToNextFile(m_file);
  }
  return status == UNZ_END_OF_LIST_OF_FILE;
}

ZipReader::ReadStatus ZipReader::read(size_t index, std::string& bytes) {
  bytes.clear();
  if (index >= m_entries.size()) return ReadStatus::Damaged;
  const ZipEntry& entry = m_entries[index];
  // Encrypted data would inflate to noise; other methods are not known here.
  if (entry.raw.flag & 1u || (entry.raw.method != 0 && entry.raw.method != 8))
    return ReadStatus::Damaged;
  ReadStatus status = ReadStatus::Damaged;
  try {
    std::string stored;
    status = readRawStatus(index, stored);
    if (status == ReadStatus::Ok) {
      bool ok = false;
      if (entry.raw.method == 0) {
        bytes = std::move(stored);
        ok = bytes.size() == entry.size;
      } else {
#ifdef CUIKIT_HAVE_LIBDEFLATE
        if (!m_inflater) m_inflater = libdeflate_alloc_decompressor();
        if (!m_inflater) throw std::bad_alloc();
#endif
        ok = inflateExactly(m_inflater, stored, entry.size, bytes);
      }
      if (!ok || crcOf(bytes) != entry.raw.crc) status = ReadStatus::Damaged;
    }
  } catch (const std::bad_alloc&) {
    status = ReadStatus::OutOfMemory;
  }
  if (status != ReadStatus::Ok) std::string().swap(bytes);
  return status;
}

ZipReader::ReadStatus ZipReader::readRawStatus(size_t index, std::string& bytes) {
  bytes.clear();
  if (index >= m_entries.size()) return ReadStatus::Damaged;
  unz64_file_pos pos{m_positions[index].first, m_positions[index].second};
  int method = 0, level = 0;
  if (unzGoToFilePos64(m_file, &pos) != UNZ_OK) return ReadStatus::Damaged;
  // minizip opens only the methods it can inflate; the others are read from the archive.
  if (unzOpenCurrentFile2(m_file, &method, &level, 1) != UNZ_OK)
    return readStored(index, bytes) ? ReadStatus::Ok : ReadStatus::Damaged;
  std::string extra(size_t(std::max(unzGetLocalExtrafield(m_file, nullptr, 0), 0)), '\0');
  if (!extra.empty() && unzGetLocalExtrafield(m_file, extra.data(), unsigned(extra.size())) < 0)
    extra.clear();
  m_entries[index].raw.localExtra = withoutZip64(extra);
  ReadStatus status = ReadStatus::Ok;
  if (m_path.empty()) {
    // In memory the data is the slice minizip would read, its claimed size from where it
    // starts, taken in one copy; a claim past the archive's end is damage, as minizip finds.
    try {
      if (!readAt(unzGetCurrentFileZStreamPos64(m_file), m_entries[index].storedSize, bytes))
        status = ReadStatus::Damaged;
    } catch (const std::bad_alloc&) {
      status = ReadStatus::OutOfMemory;
    }
    unzCloseCurrentFile(m_file);
    if (status != ReadStatus::Ok) std::string().swap(bytes);
    return status;
  }
  // Read straight into the buffer: the claimed size first (never more than the whole archive),
  // growing only with data that did arrive, so a size that lies costs no more than the archive
  // holds.
  constexpr size_t kFirst = size_t(64) << 20;
  size_t done = 0;
  try {
    bytes.resize(size_t(std::min({m_entries[index].storedSize, uint64_t(kFirst), m_size})) + 1);
    for (;;) {
      if (done == bytes.size()) bytes.resize(bytes.size() * 2);
      unsigned room = unsigned(std::min<size_t>(bytes.size() - done, 1u << 30));
      int n = unzReadCurrentFile(m_file, bytes.data() + done, room);
      if (n <= 0) {
        if (n < 0) status = ReadStatus::Damaged;
        break;
      }
      done += size_t(n);
    }
    bytes.resize(done);
  } catch (const std::bad_alloc&) {
    status = ReadStatus::OutOfMemory;
  }
  // Raw data has no checksum of its own to check here: minizip's answer on close is about
  // the inflated data, which was not made.
  unzCloseCurrentFile(m_file);
  if (status != ReadStatus::Ok) std::string().swap(bytes);
  return status;
}

bool ZipReader::readAt(uint64_t at, uint64_t size, std::string& bytes) {
  bytes.clear();
  if (m_path.empty()) {
    if (at > m_memory.bytes.size() || size > m_memory.bytes.size() - at) return false;
    bytes.assign(m_memory.bytes, size_t(at), size_t(size));
    return true;
  }
  zlib_filefunc64_def functions = zipFileFunctions();
  voidpf stream = functions.zopen64_file(functions.opaque, m_path.c_str(),
                                         ZLIB_FILEFUNC_MODE_READ | ZLIB_FILEFUNC_MODE_EXISTING);
  if (!stream) return false;
  bool ok = functions.zseek64_file(functions.opaque, stream, at, ZLIB_FILEFUNC_SEEK_SET) == 0;
  // The buffer grows only with data that did arrive: a size read from a header is a claim.
  char chunk[1 << 16];
  while (ok && bytes.size() < size) {
    uLong want = uLong(std::min<uint64_t>(sizeof chunk, size - bytes.size()));
    uLong n = functions.zread_file(functions.opaque, stream, chunk, want);
    bytes.append(chunk, n);
    ok = n == want;
  }
  functions.zclose_file(functions.opaque, stream);
  return ok;
}

// The entry's data found through its directory record and local header, as minizip would
// find it for an archive that starts at the file's start.
bool ZipReader::readStored(size_t index, std::string& bytes) {
  unz_file_info64 info{};
  if (unzGetCurrentFileInfo64(m_file, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
    return false;
  std::string record;
  if (!readAt(m_positions[index].first, 46, record) || !record.starts_with("PK\1\2")) return false;
  uint64_t local = fieldAt(record, 42, 4);
  if (local == 0xFFFFFFFFu) {
    // In the zip64 field, after the sizes that are too large for the record.
    std::string extra;
    if (!readAt(m_positions[index].first + 46 + fieldAt(record, 28, 2), fieldAt(record, 30, 2),
                extra))
      return false;
    size_t at = 0;
    for (; at + 4 <= extra.size() && fieldAt(extra, at, 2) != 1;
         at += 4 + fieldAt(extra, at + 2, 2))
      ;
    size_t offsetAt = at + 4 + (fieldAt(record, 24, 4) == 0xFFFFFFFFu ? 8 : 0) +
                      (fieldAt(record, 20, 4) == 0xFFFFFFFFu ? 8 : 0);
    if (offsetAt + 8 > extra.size()) return false;
    local = fieldAt(extra, offsetAt, 8);
  }
  std::string header, extra;
  if (!readAt(local, 30, header) || !header.starts_with("PK\3\4") ||
      !readAt(local + 30 + fieldAt(header, 26, 2), fieldAt(header, 28, 2), extra))
    return false;
  m_entries[index].raw.localExtra = withoutZip64(extra);
  return readAt(local + 30 + fieldAt(header, 26, 2) + extra.size(), info.compressed_size, bytes);
}

ZipWriter::~ZipWriter() {
  if (m_file) zipClose(m_file, nullptr);
}

std::unique_ptr<ZipWriter> ZipWriter::create(OutputFile& file) {
  std::unique_ptr<ZipWriter> writer(new ZipWriter());
  writer->m_output.file = &file;
  zlib_filefunc64_def functions = zipFileFunctions(writer->m_output);
  writer->m_file = zipOpen2_64("", APPEND_STATUS_CREATE, nullptr, &functions);
  if (!writer->m_file) return nullptr;
  return writer;
}

std::unique_ptr<ZipWriter> ZipWriter::create() {
  std::unique_ptr<ZipWriter> writer(new ZipWriter());
  zlib_filefunc64_def functions = memoryFunctions(writer->m_memory);
  writer->m_file = zipOpen2_64("", APPEND_STATUS_CREATE, nullptr, &functions);
  if (!writer->m_file) return nullptr;
  return writer;
}

// A deflated entry whose data the caller deflated already.
bool ZipWriter::open(const std::string& name, uint32_t dosDate, uint64_t size) {
  zip_fileinfo info{};
  info.dosDate = dosDate;
  bool ascii = true;
  for (char c : name) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  const int zip64 = size >= 0xFFFFFFFFull ? 1 : 0;
  return zipOpenNewFileInZip4_64(m_file, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                 Z_DEFLATED, 9, 1, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr, 0, 0,
                                 ascii ? 0 : (1u << 11), zip64) == ZIP_OK;
}

bool ZipWriter::write(std::string_view bytes) {
  for (size_t done = 0; done < bytes.size();) {
    unsigned chunk = unsigned(std::min<size_t>(bytes.size() - done, 1u << 30));
    if (zipWriteInFileInZip(m_file, bytes.data() + done, chunk) != ZIP_OK) return false;
    done += chunk;
  }
  return true;
}

// Deflated here rather than by minizip, which would make zlib's tables anew for every entry.
bool ZipWriter::add(const std::string& name, const std::string& bytes, uint32_t dosDate) {
  std::optional<DeflatedStream> deflated = m_deflater.whole(bytes);
  return deflated && addDeflated(name, *deflated, dosDate);
}

bool ZipWriter::addDeflated(const std::string& name, const DeflatedStream& deflated,
                            uint32_t dosDate) {
  if (!open(name, dosDate, deflated.size)) return false;
  bool ok = write(deflated.bytes);
  ok = zipCloseFileInZipRaw64(m_file, deflated.size, deflated.crc) == ZIP_OK && ok;
  if (ok) ++m_count;
  return ok;
}

bool ZipWriter::addRaw(const std::string& name, const std::string& stored, const RawForm& form,
                       uint32_t dosDate) {
  zip_fileinfo info{};
  info.dosDate = dosDate;
  // The sizes go into the local header once the data is written: no data descriptor.
  const unsigned flag = form.flag & ~(1u << 3);
  const int zip64 = form.size >= 0xFFFFFFFFull || stored.size() >= 0xFFFFFFFFull ? 1 : 0;
  // minizip writes stored and deflate only; data of another method goes in as stored.
  const bool named = form.method == 0 || form.method == Z_DEFLATED;
  const uint64_t local = position();
  if (zipOpenNewFileInZip4_64(m_file, name.c_str(), &info, form.localExtra.data(),
                              uInt(form.localExtra.size()), form.centralExtra.data(),
                              uInt(form.centralExtra.size()), nullptr, named ? form.method : 0, 0,
                              1, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr, 0, 0, flag,
                              zip64) != ZIP_OK)
    return false;
  bool ok = write(stored);
  ok = zipCloseFileInZipRaw64(m_file, form.size, form.crc) == ZIP_OK && ok;
  if (ok && !named) {
    // The local header's version needed and method; the directory's once it is written.
    const unsigned version = std::max(form.versionNeeded, zip64 ? 45u : 20u);
    ok = patch(local + 4, field16(version)) && patch(local + 8, field16(unsigned(form.method)));
    m_renamed.push_back({m_count, unsigned(form.method), version});
  }
  if (ok) ++m_count;
  return ok;
}

bool ZipWriter::patch(uint64_t at, std::string_view bytes) {
  if (!m_output.file) {
    if (at > m_memory.bytes.size() || bytes.size() > m_memory.bytes.size() - at) return false;
    std::memcpy(m_memory.bytes.data() + at, bytes.data(), bytes.size());
    return true;
  }
  if (m_output.failed || m_output.file->seekTo(at) || m_output.file->write(bytes) ||
      m_output.file->seekTo(m_output.at))
    m_output.failed = true;
  return !m_output.failed;
}

bool ZipWriter::renameInDirectory(uint64_t start, std::string_view directory) {
  size_t at = 0, entry = 0;
  for (const Renamed& renamed : m_renamed) {
    // Records stand in the order of their entries, each 46 bytes and its name, extra field
    // and comment.
    for (; entry < renamed.entry; ++entry) {
      if (at + 46 > directory.size()) return false;
      at += 46 + fieldAt(directory, at + 28, 2) + fieldAt(directory, at + 30, 2) +
            fieldAt(directory, at + 32, 2);
    }
    if (at + 46 > directory.size() || !directory.substr(at).starts_with("PK\1\2")) return false;
    if (!patch(start + at + 6, field16(renamed.versionNeeded)) ||
        !patch(start + at + 10, field16(renamed.method)))
      return false;
  }
  return true;
}

bool ZipWriter::close() {
  if (!m_file) return true;
  const uint64_t start = position();
  std::string directory;
  if (m_output.file && !m_renamed.empty()) m_output.copy = &directory;
  bool ok = zipClose(m_file, nullptr) == ZIP_OK;
  m_file = nullptr;
  m_output.copy = nullptr;
  if (ok && !m_renamed.empty())
    ok = renameInDirectory(start, m_output.file ? std::string_view(directory)
                                                : std::string_view(m_memory.bytes).substr(start));
  return ok && !m_output.failed;
}

}  // namespace cuikit
