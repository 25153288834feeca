// Writing an unpacked entry into the temporary folder.
#pragma once

#include <filesystem>
#include <string>

namespace cuikit {

// A name the folder cannot hold (a file where a folder is needed, a name too long) is
// Skipped, and the caller keeps the entry from its bytes; anything else (no space, a file size
// limit) is the machine's fault and fails.
enum class Unpacked { Ok, Skipped, Failed };
Unpacked writeEntryFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace cuikit
