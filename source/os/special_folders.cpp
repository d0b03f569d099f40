/*
 * Maps each kind of standard folder to a path taken from the environment, GLib or a fixed system
 * location, trims it, and creates the folder for the kinds that ask for it. Fonts and applications
 * are answered without a look at whether the folder exists. Failures come back as errno values.
 */
#include "os/special_folders.h"

#include <glib.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace Tarvo::os {

namespace {

// Folders made here, missing parents included, are open to their owner alone; existing ones keep
// their mode.
constexpr int kFolderMode = 0700;

std::string FromEnvironment(const char* variable, const char* fallbackBelowHome) {
  const char* value = g_getenv(variable);
  // An empty or relative value counts as unset: XDG_CACHE_HOME=cache still gives .cache below the
  // home folder.
  if (value != nullptr && value[0] == '/') return value;
  return std::string(g_get_home_dir()) + "/" + fallbackBelowHome;
}

std::string UserSpecialFolder(GUserDirectory which, const char* fallbackBelowHome) {
  const char* value = g_get_user_special_dir(which);
  // GLib answers null for a folder that the user's settings do not name, hence the fallback.
  if (value != nullptr && value[0] == '/') return value;
  return std::string(g_get_home_dir()) + "/" + fallbackBelowHome;
}

// TMPDIR when it names a folder that exists, as other programs take it, else /tmp; it is never made, since a
// mistyped TMPDIR would otherwise become a new folder somewhere.
std::string TemporaryFolderPath() {
  const char* chosen = g_getenv("TMPDIR");
  struct stat info {};
  if (chosen != nullptr && chosen[0] == '/' && stat(chosen, &info) == 0 && S_ISDIR(info.st_mode)) return chosen;
  return "/tmp";
}

// Stops at one character so that the root stays "/"; "/tmp//" becomes "/tmp".
std::string TrimmedPath(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

std::string ApplicationName() {
  const char* name = g_get_prgname();
  // GLib's name can be unset; the fallback is the C library's, the last part of argv[0].
  return name != nullptr && name[0] != '\0' ? name : program_invocation_short_name;
}

int CreateFolderWithParents(const std::string& path) {
  return g_mkdir_with_parents(path.c_str(), kFolderMode) == 0 ? 0 : errno;
}

std::optional<std::string> SpecialFolderPath(SpecialFolder folder, int& error) {
  error = 0;
  std::string path;
  bool create = true;
  switch (folder) {
    case SpecialFolder::kTemporary:
      path = TemporaryFolderPath();
      create = false;
      break;
    case SpecialFolder::kDesktop:
      path = UserSpecialFolder(G_USER_DIRECTORY_DESKTOP, "Desktop");
      break;
    case SpecialFolder::kDocuments:
      path = UserSpecialFolder(G_USER_DIRECTORY_DOCUMENTS, "Documents");
      break;
    case SpecialFolder::kPreferences:
      path = FromEnvironment("XDG_CONFIG_HOME", ".config");
      break;
    case SpecialFolder::kFonts:
      path = FromEnvironment("XDG_DATA_HOME", ".local/share") + "/fonts";
      create = false;
      break;
    case SpecialFolder::kTrash:
      path = FromEnvironment("XDG_DATA_HOME", ".local/share") + "/Trash";
      break;
    case SpecialFolder::kApplicationSupport:
      path = FromEnvironment("XDG_DATA_HOME", ".local/share");
      break;
    case SpecialFolder::kSharedSupport:
      path = "/usr/local/share";
      break;
    case SpecialFolder::kCaches:
      path = FromEnvironment("XDG_CACHE_HOME", ".cache");
      break;
    case SpecialFolder::kApplications:
      path = "/usr/share/applications";
      create = false;
      break;
  }
  // Only the end is trimmed: with XDG_DATA_HOME=/data/ the fonts path is "/data//fonts", which
  // names the same folder as "/data/fonts".
  path = TrimmedPath(path);
  if (create) {
    // A folder that already exists counts as success, so /usr/local/share needs write rights above
    // it only when it is missing.
    error = CreateFolderWithParents(path);
    if (error != 0) return std::nullopt;
  }
  return path;
}

}  // namespace Tarvo::os
