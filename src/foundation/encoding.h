#pragma once

#include <string>
#include <string_view>

#include "foundation/option.h"

// Bytes travel in std::string.
namespace meridian {

/// The standard alphabet with "=" padding and no line breaks.
std::string Base64Encode(std::string_view bytes);
/// Skips blanks and line breaks; empty for anything else that is not Base64.
Option<std::string> Base64Decode(std::string_view text);

/// Two lowercase digits a byte.
std::string ToHex(std::string_view bytes);

/// Form escaping: a blank becomes "+", and all but letters, digits and "-_.~"
/// becomes "%xx".
std::string EscapeUrl(std::string_view text);
/// Reads "%xx" as a byte and "+" as a blank. A "%" without two digits stays as
/// it is.
std::string UnescapeUrl(std::string_view text);

namespace GZipCompressor {

std::string Compress(std::string_view rawString);
/// Empty for a damaged or truncated stream, or one that unpacks to an absurd
/// size.
Option<std::string> Decompress(std::string_view compressedData);

}  // namespace GZipCompressor

}  // namespace meridian
