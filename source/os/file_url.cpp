/*
 * Converts between paths and file URLs and does URL path arithmetic on plain strings, without
 * touching the disk. PathStart() cuts a URL into a prefix and a path, and the resolving and
 * segment functions then work on the path part alone. Splitting comes before decoding, so an
 * encoded slash never acts as a separator. Resolved URLs keep their escapes as they came.
 */
#include "os/file_url.h"

#include <cctype>
#include <vector>

namespace Tarvo::os {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// '%', space, '#' and '?' are not listed and so get encoded. The parameter is unsigned because
// isalnum is undefined for negative values.
bool StandsRaw(unsigned char c) {
  if (std::isalnum(c)) return true;
  switch (c) {
    case '/':
    case '-':
    case '_':
    case '.':
    case '~':
    case '!':
    case '$':
    case '&':
    case '\'':
    case '(':
    case ')':
    case '*':
    case '+':
    case ',':
    case ';':
    case '=':
    case ':':
    case '@':
      return true;
    default:
      return false;
  }
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Splits "scheme://authority/path" at the start of the path.
size_t PathStart(std::string_view url) {
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos) return 0;
  size_t at = colon + 1;
  if (url.substr(at, 2) == "//") {
    const size_t slash = url.find('/', at + 2);
    return slash == std::string_view::npos ? url.size() : slash;
  }
  return at;
}

// "/a/./b/../c/" keeps the segments a and c and gives "/a/c/". Repeated slashes collapse, ".." at
// the root is dropped, and the result starts with "/" even for empty input.
std::string NormalizeSegments(std::string_view path) {
  const bool trailing = !path.empty() && path.back() == '/';
  std::vector<std::string_view> segments;
  size_t at = 0;
  while (at <= path.size()) {
    size_t end = path.find('/', at);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view segment = path.substr(at, end - at);
    if (segment == "..") {
      if (!segments.empty()) segments.pop_back();
    } else if (!segment.empty() && segment != ".") {
      segments.push_back(segment);
    }
    at = end + 1;
  }
  std::string out = "/";
  for (size_t i = 0; i < segments.size(); ++i) {
    out.append(segments[i]);
    if (i + 1 < segments.size()) out.push_back('/');
  }
  // A path ending in dots names a folder, so "/a/b/.." becomes "/a/" with its slash.
  const bool endsInDots = path.ends_with("/.") || path.ends_with("/..") || path == "." || path == "..";
  if ((trailing || endsInDots) && out.back() != '/') out.push_back('/');
  return out;
}

}  // namespace

// Works byte by byte: a space (0x20) becomes "%20". A '%' is encoded too, so a file really named
// "a%20b" becomes "a%2520b" and decodes back to its own name.
std::string EncodePathForURL(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  for (const char ch : path) {
    const auto c = static_cast<unsigned char>(ch);
    if (StandsRaw(c)) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(kHexDigits[c >> 4]);
      out.push_back(kHexDigits[c & 15]);
    }
  }
  return out;
}

std::string DecodeURLText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text, so "100%" and "%4" stay as they are; "%41" gives 4 *
    // 16 + 1 = 65, 'A'.
    if (text[i] == '%' && i + 2 < text.size()) {
      const int high = HexValue(text[i + 1]);
      const int low = HexValue(text[i + 2]);
      if (high >= 0 && low >= 0) {
        out.push_back(static_cast<char>(high * 16 + low));
        // Skips the two digits, so decoded output is not decoded again: "%2541" gives "%41".
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

std::string FileURLFromPath(std::string_view absolutePath, bool isFolder) {
  std::string url(kFileScheme);
  url += EncodePathForURL(absolutePath);
  // The root already ends in "/" and gets no second one.
  if (isFolder && url.back() != '/') url.push_back('/');
  return url;
}

// A slash before the colon rules a scheme out, so "a/b:c" has none, but a bare name such as
// "note:1" counts as having one.
bool HasScheme(std::string_view text) {
  if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) return false;
  for (size_t i = 1; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == ':') return true;
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return false;
}

std::optional<std::string> PathFromFileURL(std::string_view url) {
  // The length check covers the fixed positions read below.
  if (url.size() < kFileScheme.size()) return std::nullopt;
  for (size_t i = 0; i < 5; ++i) {
    // Compares "file:" without regard to case.
    if (std::tolower(static_cast<unsigned char>(url[i])) != kFileScheme[i]) return std::nullopt;
  }
  if (url.substr(5, 2) != "//") return std::nullopt;
  const size_t start = PathStart(url);
  const std::string_view host = url.substr(7, start - 7);
  if (!host.empty() && host != "localhost") return std::nullopt;
  std::string path = DecodeURLText(url.substr(start));
  if (path.empty()) path.push_back('/');
  return path;
}

std::string ResolveURL(std::string_view base, std::string_view relative) {
  if (HasScheme(relative)) {
    const size_t start = PathStart(relative);
    return std::string(relative.substr(0, start)) + NormalizeSegments(relative.substr(start));
  }
  const size_t start = PathStart(base);
  const std::string prefix(base.substr(0, start));
  if (!relative.empty() && relative[0] == '/') return prefix + NormalizeSegments(relative);
  std::string folder(base.substr(start));
  const size_t slash = folder.rfind('/');
  folder = slash == std::string::npos ? "/" : folder.substr(0, slash + 1);
  return prefix + NormalizeSegments(folder + std::string(relative));
}

std::string URLByDeletingLastSegment(std::string_view url) {
  const size_t start = PathStart(url);
  std::string path(url.substr(start));
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  const size_t slash = path.rfind('/');
  path = slash == std::string::npos ? "/" : path.substr(0, slash + 1);
  return std::string(url.substr(0, start)) + path;
}

std::string LastSegmentOfURL(std::string_view url) {
  std::string_view path = url.substr(PathStart(url));
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  const size_t slash = path.rfind('/');
  if (slash != std::string_view::npos) path = path.substr(slash + 1);
  return DecodeURLText(path);
}

}  // namespace Tarvo::os
