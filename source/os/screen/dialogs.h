#pragma once
// The system's alert and its open and save panels, each a modal run of its own. Without a display the alert writes
// its texts to standard error and answers its cancel button, and panels answer no file.

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace Tarvo::os::screen {

enum class AlertKind { kNote, kCaution, kStop };

struct AlertRequest {
  AlertKind kind = AlertKind::kNote;
  std::string title{};  // of the alert's window; empty keeps the toolkit's own
  std::string message{};
  std::string details{};
  std::vector<std::string> buttons{};  // from the default one on; empty means a single "OK"
  int cancelButton = -1;               // the button that Escape and closing answer; -1 for none
};

// The standard editing actions that a running panel's focused text field takes from outside.
enum class PanelEdit { kCut, kCopy, kPaste, kClear, kSelectAll };

// The index of the button pressed, or the cancel button (-1 when there is none) when the alert was dismissed.
using AlertAnswer = int;

struct FileFilter {
  std::string name{};
  std::vector<std::string> extensions{};  // without the dot, compared without regard to case
};

struct OpenPanelRequest {
  std::string title{};
  std::string folder{};  // empty for the last one used
  std::vector<FileFilter> filters{};
  std::string button{};  // the default button's text; empty for the toolkit's own
  std::string name{};    // a file in the folder to propose, selected so that the default button takes it; may be empty
};

struct SavePanelRequest {
  std::string title{};
  std::string folder{};
  std::string name{};
  std::vector<FileFilter> filters{};
  std::string button{};
  // Appended to a name typed without an extension, before the question whether to replace an existing file.
  std::string extension{};
};

// Implemented here, in the header, because the window system library that is loaded apart from the module uses
// them too.
namespace panel_names {

inline std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

inline std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The text after the last dot of a name; a name that starts with its only dot (".profile") has none.
inline std::string ExtensionOf(const std::string& name) {
  const size_t dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot + 1);
}

}  // namespace panel_names

// Whether a chosen file is of one of the panel's types: always without filters, and always when one of them
// allows "*"; otherwise its extension (after the last dot of its name) is one of the filters' extensions.
inline bool IsOfPanelTypes(const std::string& path, const std::vector<FileFilter>& filters) {
  if (filters.empty()) return true;
  const std::string extension = panel_names::Lowered(panel_names::ExtensionOf(panel_names::NameOf(path)));
  for (const FileFilter& filter : filters) {
    for (const std::string& allowed : filter.extensions) {
      if (allowed == "*" || (!extension.empty() && panel_names::Lowered(allowed) == extension)) return true;
    }
  }
  return false;
}

// The path of a name typed into a save panel: the extension is appended (after a dot) only when the name has no
// extension of its own, so that another type may be named; "notes" gives "notes.sk", "notes.txt" stays.
inline std::string WithSaveExtension(const std::string& path, const std::string& extension) {
  const std::string name = panel_names::NameOf(path);
  if (extension.empty() || name.empty() || !panel_names::ExtensionOf(name).empty()) return path;
  std::string extended = path;
  if (extended.back() != '.') extended.push_back('.');
  extended.append(extension);
  return extended;
}

}  // namespace Tarvo::os::screen
