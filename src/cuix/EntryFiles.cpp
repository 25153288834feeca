#include "EntryFiles.h"

#include "../host/FileSystem.h"

namespace fs = std::filesystem;

namespace cuikit {

namespace {

// Errors about the name: the folder (made by this load) cannot hold that file, the entry is
// kept from its bytes instead. A name too long for the whole path answers "not found" on some
// systems, and a folder at the name "access denied".
Unpacked unpackedOf(std::error_code error) {
  if (!error) return Unpacked::Ok;
  for (std::errc skipped :
       {std::errc::file_exists, std::errc::not_a_directory, std::errc::is_a_directory,
        std::errc::filename_too_long, std::errc::invalid_argument, std::errc::illegal_byte_sequence,
        std::errc::no_such_file_or_directory, std::errc::permission_denied})
    if (error == skipped) return Unpacked::Skipped;
  return Unpacked::Failed;
}

}  // namespace

Unpacked writeEntryFile(const fs::path& path, const std::string& bytes) {
  if (path.has_parent_path()) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) return unpackedOf(ec);
  }
  OutputFile file;
  if (std::error_code ec = file.open(path, FileCreation::Replace, 0600)) return unpackedOf(ec);
  std::error_code written = file.write(bytes);
  std::error_code closed = file.close();
  return written || closed ? Unpacked::Failed : Unpacked::Ok;
}

}  // namespace cuikit
