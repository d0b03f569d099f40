/*
 * Implements entries, folders, files and volumes on top of a file location that does the real
 * queries and changes. Named folders and files are resolved under their parent first, made if
 * asked for, and then checked for the right kind, so a finished object names something of its own
 * kind. The constructors throw on failure, while GetFile and GetSubfolder turn that into false.
 */
#include "framework/core/files/vol_entry.h"

#include <array>

#include "framework/core/errors/exception.h"
#include "os/file_status.h"
#include "os/mounts.h"

namespace Tarvo {

namespace {

constexpr std::array<std::uint64_t, 4> kFloppyCapacities = {409600, 737280, 819200, 1474560};
constexpr size_t kMaxExtensionCode = 4;

std::string LeafName(const CVolEntry& entry) { return ToUtf8(entry.GetLocation().GetName()); }

// Resolves a name under a parent folder, refusing a relative name when the parent is no reachable folder.
CFileLocation ResolveUnder(const CDirectory& parent, const CString& name, PathStyle style) {
  CString localized = name;
  localized.Localize();
  const std::string text = ToUtf8(localized);
  const CFileLocation& base = parent.GetLocation();
  // A name that starts with "/" does not depend on the parent, so the parent is not checked for
  // it. An empty name counts as relative.
  const bool relative = text.empty() || text[0] != '/';
  if (relative && !(base.IsReachable() && base.IsDirectory())) throw CSystemError(os::status::kDirNFErr);
  CFileLocation location;
  location.FromPath(localized, &base, style);
  return location;
}

}  // namespace

CVolEntry::CVolEntry(const CString& path, int style) { location_.FromPath(path, nullptr, style); }

void CVolEntry::GetBaseName(CString& out) const {
  const std::string name = LeafName(*this);
  // The last dot decides: "a.tar.gz" has the base name "a.tar" and the extension "gz", and
  // ".profile" has an empty base name.
  const size_t dot = name.rfind('.');
  out = FromUtf8(dot == std::string::npos ? name : name.substr(0, dot));
}

void CVolEntry::GetExtension(CString& out) const {
  const std::string name = LeafName(*this);
  const size_t dot = name.rfind('.');
  out = FromUtf8(dot == std::string::npos ? std::string() : name.substr(dot + 1));
}

std::uint32_t CVolEntry::GetExtensionCode() const {
  CString extension;
  GetExtension(extension);
  // One entry a character; a character outside 32..126 (every non-ASCII one) counts as 0.
  std::vector<std::uint32_t> characters;
  for (const char byte : ToUtf8(extension)) {
    const auto b = static_cast<unsigned char>(byte);
    // A UTF-8 continuation byte belongs to a character already counted, so the limit of four
    // applies to characters, not bytes.
    if ((b & 0xC0) == 0x80) continue;
    characters.push_back(b >= 32 && b <= 126 ? b : 0);
  }
  if (characters.empty() || characters.size() > kMaxExtensionCode) return 0;
  std::uint32_t code = 0;
  // The first character goes to the high byte and missing ones are filled with zero: "txt" gives
  // 0x74787400 and "c" gives 0x63000000.
  for (size_t i = 0; i < kMaxExtensionCode; ++i) code = (code << 8) | (i < characters.size() ? characters[i] : 0);
  return code;
}

int CVolEntry::GetDepth() const {
  int depth = 0;
  CFileLocation at = location_;
  CFileLocation parent;
  // Counts the steps up to the location that has no parent, which itself has depth 0.
  while (at.GetParent(parent)) {
    ++depth;
    at = parent;
  }
  return depth;
}

void CVolEntry::GetParent(CDirectory& out) const {
  CFileLocation parent;
  out = CDirectory(location_.GetParent(parent) ? parent : location_);
}

int CVolEntry::GetParentLocation(CVolEntry& out) const {
  CFileLocation parent;
  if (location_.GetParent(parent)) {
    out.SetLocation(parent);
    return 1;
  }
  out.SetLocation(location_);
  return 0;
}

void CVolEntry::GetDisplayPath(CString& out) const {
  // The chain runs from the entry up to the top. The top gives its native path, and the locations
  // below it give their localized names.
  std::vector<CFileLocation> chain{location_};
  CFileLocation parent;
  while (chain.back().GetParent(parent)) chain.push_back(parent);
  std::string text = chain.back().GetNativePath();
  if (text.empty() || text.back() != '/') text.push_back('/');
  // Starts below the top, which is already in the text, and ends at the entry: the chain x, Users,
  // / gives "/Users/x". With a chain of one the body does not run.
  for (size_t i = chain.size() - 1; i-- > 0;) {
    text += ToUtf8(chain[i].GetLocalizedName());
    if (i != 0) text.push_back('/');
  }
  if (chain.size() > 1 && IsDirectory()) text.push_back('/');
  out = FromUtf8(text);
}

void CVolEntry::GetDates(std::int64_t& creation, std::int64_t& modification, std::int64_t& access) const {
  creation = location_.GetCreationDate();
  modification = location_.GetModificationDate();
  access = location_.GetAccessDate();
}

void CVolEntry::Delete() const {
  // Asks the location and not the virtual IsDirectory, so a plain entry that names a folder is
  // also emptied first. CDirectory::Delete comes back here for its contents, which makes the
  // deletion recursive.
  if (location_.IsDirectory()) {
    CDirectory(location_).Delete();
  } else {
    location_.Delete();
  }
}

CDirectory::CDirectory(const CDirectory& parent, const CString& name, bool create)
    : CVolEntry(ResolveUnder(parent, name, PathStyle::kFolderPath)) {
  if (create && !location_.IsReachable()) {
    std::int32_t status = 0;
    if (!location_.Create(true, status)) throw CSystemError(status);
    // Assign runs again because it adds the trailing "/" to a folder that exists, and this one did
    // not exist before.
    location_.Assign(location_.GetURL());
  }
  // Also catches a missing folder without create and a file that already has this name.
  if (!location_.IsDirectory()) throw CSystemError(os::status::kNotAFolderErr);
}

CDirectory::CDirectory(int kind) : CVolEntry(FindSpecialFolderLocation(kind, nullptr)) {}

CDirectory::CDirectory(const CVolume& volume, int kind)
    : CVolEntry(FindSpecialFolderLocation(kind, &volume.GetRootLocation())) {}

CDirectory::CDirectory(const CVolEntry& entry, int levels) : CVolEntry(entry.GetLocation()) {
  CFileLocation parent;
  // Stops early at the top, so too many levels end at the root; zero or a negative count keeps the
  // entry's own location.
  for (int i = 0; i < levels && location_.GetParent(parent); ++i) location_ = parent;
}

CDirectory::CDirectory(const CFile& file) : CDirectory(file, 1) {}

CDirectory::CDirectory(const CVolume& volume) : CVolEntry(volume.GetRootLocation()) {}

bool CDirectory::IsRoot() const {
  CFileLocation parent;
  return !location_.GetParent(parent);
}

std::vector<CVolEntry> CDirectory::GetEntries() const {
  std::vector<CVolEntry> entries;
  if (!Exists()) return entries;
  for (const CFileLocation& location : location_.ListDirectory()) entries.emplace_back(location);
  return entries;
}

void CDirectory::Delete() const {
  // The location's kind comes from lstat: a link inside is a file here and only the link goes.
  for (const CVolEntry& entry : GetEntries()) entry.Delete();
  location_.Delete();
}

bool CDirectory::GetFile(const CString& name, CFile& out, bool create) const {
  try {
    // The assignment happens after construction succeeds, so a throw leaves out as it was. A
    // missing file without create takes that way too.
    out = CFile(*this, name, create);
    return out.Exists();
  } catch (...) {
    return false;
  }
}

bool CDirectory::GetSubfolder(const CString& name, CDirectory& out, bool create) const {
  try {
    out = CDirectory(*this, name, create);
    return out.Exists();
  } catch (...) {
    return false;
  }
}

CFile::CFile(const CDirectory& folder, const CString& name, bool create)
    : CVolEntry(ResolveUnder(folder, name, PathStyle::kFilePath)) {
  if (create && !location_.IsReachable()) {
    std::int32_t status = 0;
    if (!location_.Create(false, status)) throw CSystemError(status);
  }
  if (!location_.IsFile()) throw CSystemError(os::status::kNotAFileErr);
}

void CFile::GetTypeAndCreator(std::uint32_t& type, std::uint32_t& creator) const {
  type = GetType();
  creator = GetCreator();
}

void CFile::SetTypeAndCreator(std::uint32_t type, std::uint32_t creator) const {
  SetType(type);
  SetCreator(creator);
}

bool CVolume::IsFloppy() const {
  if (!IsRemovable()) return false;
  const std::uint64_t capacity = GetCapacity();
  // The capacity must equal a listed byte count exactly; 1474560 matches, while 1474561 does not.
  for (const std::uint64_t size : kFloppyCapacities) {
    if (capacity == size) return true;
  }
  return false;
}

CString CVolume::GetNameString() const {
  const auto mount = os::MountHolding(location_.GetNativePath());
  // Without a mount that holds the path, the location's own name stands in.
  if (!mount) return location_.GetName();
  return FromUtf8(os::MountName(*mount));
}

std::uint32_t CountVolumes() { return CountMountedVolumes(); }
std::uint64_t GetCurrentDateTime() { return GetCurrentUTCDateTime(); }

}  // namespace Tarvo
