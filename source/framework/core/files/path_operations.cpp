/*
 * Turns path text into files and folders, making missing ones on request. A lookup first tries the
 * text as it stands; with create it splits off the last part and has the parent folder make it.
 * SplitParentPath calls itself upward until it meets an existing folder, then makes the missing
 * folders on the way back down.
 */
#include <string>

#include "framework/core/files/vol_entry.h"
#include "os/file_url.h"
#include "os/mounts.h"

namespace Tarvo {

namespace {

// One slash anywhere makes it a slash path, so "Disk:a/b" is split at "/" and "Disk:a:b" at ":".
char SeparatorOf(const std::string& path) { return path.find('/') != std::string::npos ? '/' : ':'; }

CString Localized(const CString& text) {
  CString localized = text;
  localized.Localize();
  return localized;
}

bool FindVolumeNamed(const std::string& name, CDirectory& out) {
  for (const os::MountInfo& mount : os::ListMounts()) {
    if (os::MountName(mount) == name) {
      CFileLocation root;
      root.Assign(os::FileURLFromPath(mount.mountPoint, true));
      out = CDirectory(root);
      return true;
    }
  }
  return false;
}

// The location that the text names, as a file path with no base.
CFileLocation LocationOf(const CString& path) {
  CFileLocation location;
  location.FromPath(path, nullptr, PathStyle::kFilePath);
  return location;
}

}  // namespace

bool FileFromPath(const CString& path, CFile& out, bool create) {
  try {
    const CString text = Localized(path);
    const CFileLocation location = LocationOf(text);
    if (location.IsReachable() && !location.IsDirectory()) {
      out = CFile(CVolEntry(location));
      return true;
    }
    if (!create) return false;
    CDirectory parent;
    CString leaf;
    if (!SplitParentPath(text, parent, leaf, true)) return false;
    return parent.GetFile(leaf, out, true);
  } catch (...) {
    return false;
  }
}

bool DirectoryFromPath(const CString& path, CDirectory& out, bool create) {
  try {
    const CString text = Localized(path);
    CFileLocation location;
    location.FromPath(text, nullptr, PathStyle::kFolderPath);
    if (location.IsReachable() && location.IsDirectory()) {
      out = CDirectory(location);
      return true;
    }
    if (!create) return false;
    CDirectory parent;
    CString leaf;
    if (!SplitParentPath(text, parent, leaf, true)) return false;
    return parent.GetSubfolder(leaf, out, true);
  } catch (...) {
    return false;
  }
}

bool SplitParentPath(const CString& path, CDirectory& parent, CString& leaf, bool create) {
  try {
    std::string text = ToUtf8(Localized(path));
    if (text.empty()) return false;
    const char separator = SeparatorOf(text);
    // "/a/b/" gives the leaf "b", while a lone "/" is kept and gives the root with an empty leaf.
    if (text.size() > 1 && text.back() == separator) text.pop_back();
    const size_t last = text.rfind(separator);
    // With no separator left, as for "Disk:" or "Disk", the text is taken as a volume name.
    if (last == std::string::npos) {
      leaf = CString();
      return FindVolumeNamed(text, parent);
    }
    leaf = FromUtf8(text.substr(last + 1));
    std::string above = text.substr(0, last);
    // For "/a" nothing stands before the slash, so the parent is the root.
    if (above.empty()) above.push_back('/');
    const CString aboveText = FromUtf8(above);
    if (DirectoryFromPath(aboveText, parent, false)) return true;
    if (!create) return false;
    // For "/a/b/c" with only "/a" present, the inner call answers "/a" and "b"; "b" is made here
    // and becomes the parent. The leaf "c" is left to the caller.
    CDirectory grand;
    CString name;
    if (!SplitParentPath(aboveText, grand, name, true)) return false;
    return grand.GetSubfolder(name, parent, true);
  } catch (...) {
    return false;
  }
}

}  // namespace Tarvo
