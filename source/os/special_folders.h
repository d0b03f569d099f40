#pragma once
// The user's and the system's standard folders, from the XDG settings of the environment (read on every call, so
// that a changed XDG_CONFIG_HOME takes effect at once).

#include <optional>
#include <string>

namespace Tarvo::os {

enum class SpecialFolder {
  kTemporary,           // TMPDIR when it is an existing folder (an absolute path), else /tmp; never created
  kDesktop,             // created
  kDocuments,           // created
  kPreferences,         // the configuration folder, created
  kFonts,               // not created
  kTrash,               // created
  kApplicationSupport,  // the user's data folder, created
  kSharedSupport,       // the machine's shared data folder, created when allowed
  kCaches,              // created
  kApplications,        // the machine's application entries, not created
};

// The folder's path without a trailing "/"; none with `error` set (an errno value) when it cannot be found or made.
std::optional<std::string> SpecialFolderPath(SpecialFolder folder, int& error);

// The running program's name.
std::string ApplicationName();

// Creates a folder and every missing folder above it.
int CreateFolderWithParents(const std::string& path);

}  // namespace Tarvo::os
