/*
 * Checks a path's extension against a panel's filters and completes a save name that has none.
 * Both functions cut the path to its last component first, so the dot in "/a.b/notes" is not taken
 * for the start of an extension.
 */
#include "os/screen/dialogs.h"

#include <algorithm>
#include <cctype>

namespace Tarvo::os::screen {

namespace {

std::string Lowered(std::string text) {
  // The parameter is unsigned because std::tolower is undefined for negative values other than
  // EOF.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The text after the last dot of a name; a name that starts with its only dot (".profile") has none.
std::string ExtensionOf(const std::string& name) {
  const size_t dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot + 1);
}

}  // namespace

bool IsOfPanelTypes(const std::string& path, const std::vector<FileFilter>& filters) {
  if (filters.empty()) return true;
  const std::string extension = Lowered(ExtensionOf(NameOf(path)));
  for (const FileFilter& filter : filters) {
    for (const std::string& allowed : filter.extensions) {
      if (allowed == "*" || (!extension.empty() && Lowered(allowed) == extension)) return true;
    }
  }
  return false;
}

std::string WithSaveExtension(const std::string& path, const std::string& extension) {
  const std::string name = NameOf(path);
  if (extension.empty() || name.empty() || !ExtensionOf(name).empty()) return path;
  std::string extended = path;
  // A name ending in a dot has an empty extension and gets no second dot: "notes." with "sk"
  // becomes "notes.sk".
  if (extended.back() != '.') extended.push_back('.');
  extended.append(extension);
  return extended;
}

}  // namespace Tarvo::os::screen
