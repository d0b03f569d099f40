#pragma once
// File URLs: the one way the framework names a file. Paths become "file://" URLs with percent-encoding; reading a
// URL back tolerates raw text (spaces, a '%' that starts no escape, '#' and '?', which a file URL never uses as
// fragment or query), because callers hand plain paths over as URL text.

#include <optional>
#include <string>
#include <string_view>

namespace Tarvo::os {

constexpr std::string_view kFileScheme = "file://";

// "file://" and the encoded absolute path; a folder's URL ends with "/".
std::string FileURLFromPath(std::string_view absolutePath, bool isFolder);

// The decoded path of a file URL (an empty or "localhost" host); none for another scheme or host.
std::optional<std::string> PathFromFileURL(std::string_view url);

// Whether the text starts with a scheme ("name:").
bool HasScheme(std::string_view text);

// `relative` resolved against the folder URL `base`: a text with a scheme stands alone, one starting with "/"
// replaces the path, anything else is appended to the base's folder. "." and ".." segments are resolved.
std::string ResolveURL(std::string_view base, std::string_view relative);

// The URL without its last path segment (keeping the trailing "/"); the root stays the root.
std::string URLByDeletingLastSegment(std::string_view url);

// The decoded last path segment, without a trailing "/".
std::string LastSegmentOfURL(std::string_view url);

// Percent-encodes the bytes that may not stand raw in a URL path.
std::string EncodePathForURL(std::string_view path);
// Decodes "%hh" escapes; any other '%' stays as it is.
std::string DecodeURLText(std::string_view text);

}  // namespace Tarvo::os
