// The names of package entries: the cleaning that keeps an entry inside the folder it is
// unpacked into, the bookkeeping parts, and the image extensions with their content types.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "../host/PdTypes.h"

namespace cuikit {

// The stored name cleaned of drive prefixes, leading separators, parent steps and empty or "."
// steps, with "/" separators (a folder's name ends in one); none when it would still leave the
// folder or names nothing, and then `refusal` (when given) says why in words.
std::optional<std::string> safeEntryName(const PdString& stored, const char** refusal = nullptr);
bool isBookkeepingPart(std::string_view name);
bool hasImageExtension(std::u16string_view name);
// The content type of an image extension (without its point, any case), or null.
const char16_t* imageContentType(std::u16string_view extension);

}  // namespace cuikit
