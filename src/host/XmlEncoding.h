// Documents in an encoding the XML library does not read itself, made UTF-8 before it parses
// them.
#pragma once

#include <optional>
#include <string>

#include "XmlFilerInternal.h"

namespace cuikit {

// When the XML declaration at the start of `bytes` names an encoding other than UTF-8, UTF-16,
// UTF-32 or Latin-1 (which the XML library reads as they are), turns the bytes into UTF-8
// through the host's code page converters and makes the declaration name UTF-8. False when the
// encoding cannot be decoded (no converter knows the name, or bytes are not valid in it): the
// bytes are left as they were and `error` says why, at the offset of the name or the first
// invalid byte. Documents with a byte-order mark or without a declared encoding are untouched.
bool decodeDeclaredEncoding(std::string& bytes, std::optional<XmlParseError>& error);

}  // namespace cuikit
