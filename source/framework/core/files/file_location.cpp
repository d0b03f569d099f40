/*
 * Names a file or folder by its file URL and answers questions about it by converting the URL to a
 * native path and asking the operating system. Text enters through FromPath or Assign, which bring
 * it to one canonical form; nearly every other method starts from GetNativePath. Nothing about the
 * disk is cached, so two calls can differ when the file system changes between them. Queries
 * mostly answer false, 0 or empty for a missing item, while failed operations throw CSystemError;
 * Create reports through a status instead.
 */
#include "framework/core/files/file_location.h"

#include <unistd.h>

#include <ctime>
#include <optional>

#include "framework/core/errors/exception.h"
#include "framework/core/errors/throw_if.h"
#include "os/desktop.h"
#include "os/file_status.h"
#include "os/file_system.h"
#include "os/file_url.h"
#include "os/mounts.h"
#include "os/special_folders.h"

namespace Tarvo {

namespace {

// Converts Unix time to the classic Mac epoch, 1 January 1904.
constexpr std::int64_t kSecondsFrom1904To1970 = 2082844800;
// Must rise with any case added to FolderOfKind, or CopySpecialFolderURL refuses the new kind.
constexpr int kLastSpecialFolderKind = 10;

// Zero is answered here without asking os::StatusFromErrno, so that success stays 0 for
// ThrowIfOSError.
std::int32_t OSStatusFromErrnoOrZero(int error) { return error == 0 ? 0 : os::StatusFromErrno(error); }

std::string CurrentFolder() {
  char buffer[4096];
  return getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string("/");
}

// Nothing comes back for an unreachable location, which the volume queries turn into false. The
// next two helpers follow the same rule.
std::optional<os::MountInfo> MountOf(const CFileLocation& location) {
  if (!location.IsReachable()) return std::nullopt;
  return os::MountHolding(location.GetNativePath());
}

std::optional<os::VolumeSpace> SpaceOfLocation(const CFileLocation& location) {
  if (!location.IsReachable()) return std::nullopt;
  return os::SpaceOf(location.GetNativePath());
}

std::optional<os::FileDates> DatesOfLocation(const CFileLocation& location) {
  if (!location.IsReachable()) return std::nullopt;
  return os::DatesOf(location.GetNativePath());
}

// The canonical form of a file URL: decoded, then encoded again.
std::string Canonical(const std::string& url) {
  const auto path = os::PathFromFileURL(url);
  if (!path) return url;
  // The trailing slash marks a folder and has to survive the round trip, so it is read from the
  // decoded path and passed on.
  const bool folder = !path->empty() && path->back() == '/';
  return os::FileURLFromPath(*path, folder);
}

// Kinds 0 and 3 have no case and get the documents folder. Kinds outside 0 to 10 would get it too,
// but CopySpecialFolderURL rejects them first.
os::SpecialFolder FolderOfKind(int kind) {
  switch (kind) {
    case 1:
      return os::SpecialFolder::kTemporary;
    case 2:
      return os::SpecialFolder::kDesktop;
    case 4:
      return os::SpecialFolder::kPreferences;
    case 5:
      return os::SpecialFolder::kFonts;
    case 6:
      return os::SpecialFolder::kTrash;
    case 7:
      return os::SpecialFolder::kApplicationSupport;
    case 8:
      return os::SpecialFolder::kSharedSupport;
    case 9:
      return os::SpecialFolder::kCaches;
    case 10:
      return os::SpecialFolder::kApplications;
    default:
      return os::SpecialFolder::kDocuments;
  }
}

}  // namespace

std::string ToUtf8(const CString& text) { return std::string(text.View()); }

CString FromUtf8(std::string_view text) {
  CString string;
  string.SetNative(text);
  return string;
}

std::int32_t OSStatusFromErrno(int error) { return os::StatusFromErrno(error); }
std::int32_t OSStatusFromCocoaError(std::int64_t code) { return os::StatusFromFileErrorCode(code); }
std::int32_t OSStatusFromCFError(const os::DomainError* error) { return os::StatusFromDomainError(error); }

void CFileLocation::Assign(const std::string& url) {
  if (url.empty()) {
    url_.clear();
    return;
  }
  url_ = Canonical(url);
  // IsDirectory reads url_, so this must follow the assignment above. The slash gives an existing
  // folder a single spelling and lets relative names resolve inside it rather than beside it.
  if (url_.back() != '/' && IsDirectory()) url_.push_back('/');
}

void CFileLocation::FromPath(const CString& text, const CFileLocation* base, int style) {
  // Numbers above 2 count as 2, so 7 acts like 2; lower ones pass unchanged.
  FromPath(text, base, static_cast<PathStyle>(style < 2 ? style : 2));
}

// Builds the URL in a local and assigns it only after the check at the end, so when this throws
// the location keeps its old value. Empty text throws too, except in URL style, where it is still
// combined with the scheme or base.
void CFileLocation::FromPath(const CString& text, const CFileLocation* base, PathStyle style) {
  CString localized = text;
  localized.Localize();
  const std::string raw = ToUtf8(localized);
  // A base that is missing or is not a folder is ignored without an error; relative paths then
  // start at the current folder.
  const bool useBase = base != nullptr && base->IsReachable() && base->IsDirectory();
  std::string url;
  if (style == PathStyle::kURL) {
    std::string textURL = raw;
    if (!useBase && !textURL.starts_with(os::kFileScheme)) textURL = std::string(os::kFileScheme) + textURL;
    url = useBase ? os::ResolveURL(base->GetURL(), textURL) : textURL;
  } else if (!raw.empty()) {
    const bool folder = style == PathStyle::kFolderPath;
    if (raw[0] == '/') {
      url = os::FileURLFromPath(raw, folder);
    } else {
      const std::string folderURL = useBase ? base->GetURL() : os::FileURLFromPath(CurrentFolder(), true);
      // The text is a path and not yet a URL, so it is encoded before it is resolved.
      url = os::ResolveURL(folderURL, os::EncodePathForURL(raw));
      // Assign adds the slash only for folders that exist; this one covers a folder that is still
      // to be created.
      if (folder && url.back() != '/') url.push_back('/');
    }
  }
  if (url.empty() || !os::PathFromFileURL(url)) throw CSystemError(os::status::kParamErr);
  Assign(url);
}

std::string CFileLocation::GetNativePath() const {
  if (url_.empty()) return {};
  auto path = os::PathFromFileURL(url_);
  if (!path) return {};
  // Drops the folder slash, so "/Users/" becomes "/Users"; the size test keeps the root "/" from
  // becoming empty.
  if (path->size() > 1 && path->back() == '/') path->pop_back();
  return *path;
}

bool CFileLocation::IsReachable() const {
  return !url_.empty() && os::KindOf(GetNativePath()) != os::FileKind::kMissing;
}

bool CFileLocation::IsDirectory() const {
  return !url_.empty() && os::KindOf(GetNativePath()) == os::FileKind::kFolder;
}

// A link counts as a file, so Create accepts one where a file is wanted and Delete can remove it.
bool CFileLocation::IsFile() const {
  if (url_.empty()) return false;
  const os::FileKind kind = os::KindOf(GetNativePath());
  return kind == os::FileKind::kFile || kind == os::FileKind::kLink;
}

bool CFileLocation::IsEmptyDirectory() const {
  if (!IsDirectory()) return false;
  std::vector<std::string> names;
  ThrowIfOSError(OSStatusFromErrnoOrZero(os::ListFolder(GetNativePath(), names)));
  return names.empty();
}

bool CFileLocation::IsOnRemovableVolume() const {
  const auto mount = MountOf(*this);
  return mount && mount->removable;
}

// Not the plain opposite of IsOnRemovableVolume: when no mount is found, both answer false.
bool CFileLocation::IsOnInternalVolume() const {
  const auto mount = MountOf(*this);
  return mount && !mount->removable;
}

bool CFileLocation::IsOnLocalVolume() const {
  const auto mount = MountOf(*this);
  return mount && mount->local;
}

bool CFileLocation::IsOnReadOnlyVolume() const {
  const auto space = SpaceOfLocation(*this);
  return space && space->readOnly;
}

std::uint64_t CFileLocation::GetVolumeCapacity() const {
  const auto space = SpaceOfLocation(*this);
  return space ? space->capacity : 0;
}

std::uint64_t CFileLocation::GetVolumeFreeSpace() const {
  const auto space = SpaceOfLocation(*this);
  return space ? space->available : 0;
}

CFileLocation CFileLocation::GetVolume() const {
  if (!IsReachable()) throw CSystemError(os::status::kParamErr);
  const auto mount = os::MountHolding(GetNativePath());
  if (!mount) throw CSystemError(os::status::kParamErr);
  return CFileLocation(os::FileURLFromPath(mount->mountPoint, true));
}

// Returns false with an empty out at the root and for an empty location. Since out is written only
// after the last use of url_, a caller can pass the location itself and climb until false.
bool CFileLocation::GetParent(CFileLocation& out) const {
  if (url_.empty()) {
    out = CFileLocation();
    return false;
  }
  const std::string parentURL = os::URLByDeletingLastSegment(url_);
  const CFileLocation parent(parentURL);
  // The root shows itself in two ways: its URL does not get shorter, or the shortened URL still
  // leads to the same item on disk.
  const bool root = parentURL == url_ || (parent.IsReachable() && IsSameFileURL(parent, *this));
  if (root) {
    out = CFileLocation();
    return false;
  }
  out = parent;
  return true;
}

// Compares the items on disk and not the spelling, so two paths to one file are equal. Two empty
// locations are equal; a location whose identity cannot be read equals nothing, not even itself.
bool IsSameFileURL(const CFileLocation& a, const CFileLocation& b) {
  if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() && b.IsEmpty();
  const auto first = os::IdentityOf(a.GetNativePath());
  const auto second = os::IdentityOf(b.GetNativePath());
  return first && second && *first == *second;
}

CString CFileLocation::GetPath() const { return FromUtf8(GetNativePath()); }

CString CFileLocation::GetName() const {
  if (!IsReachable()) return CString();
  const std::string path = GetNativePath();
  // The root has no last segment to take a name from, so it is named by its path.
  if (path == "/") return FromUtf8("/");
  return FromUtf8(os::LastSegmentOfURL(url_));
}

CString CFileLocation::GetLocalizedName() const { return GetName(); }

CString CFileLocation::GetTypeIdentifier() const {
  if (!IsReachable()) return CString();
  return FromUtf8(os::ContentTypeOf(GetNativePath()));
}

std::int64_t CFileLocation::GetCreationDate() const {
  const auto dates = DatesOfLocation(*this);
  return dates ? dates->creation : 0;
}

std::int64_t CFileLocation::GetModificationDate() const {
  const auto dates = DatesOfLocation(*this);
  return dates ? dates->modification : 0;
}

std::int64_t CFileLocation::GetAccessDate() const {
  const auto dates = DatesOfLocation(*this);
  return dates ? dates->access : 0;
}

bool CFileLocation::ConformsToType(const CString& type) const {
  CString given = type;
  given.Localize();
  CString own = GetTypeIdentifier();
  own.Localize();
  // An unreachable location has an empty type identifier, so it conforms to nothing.
  if (given.IsEmpty() || own.IsEmpty()) return false;
  return os::ContentTypeConformsTo(ToUtf8(given), ToUtf8(own));
}

// A result of 0 can mean a missing item, a folder or a file whose code is 0; a failure to read the
// code throws. GetFileCreator works alike, and the two setters do nothing for missing items and
// folders.
std::uint32_t CFileLocation::GetFileType() const {
  if (!IsReachable() || IsDirectory()) return 0;
  std::uint32_t code = 0;
  ThrowIfOSError(OSStatusFromErrnoOrZero(os::GetFileCode(GetNativePath(), os::FileCode::kType, code)));
  return code;
}

std::uint32_t CFileLocation::GetFileCreator() const {
  if (!IsReachable() || IsDirectory()) return 0;
  std::uint32_t code = 0;
  ThrowIfOSError(OSStatusFromErrnoOrZero(os::GetFileCode(GetNativePath(), os::FileCode::kCreator, code)));
  return code;
}

void CFileLocation::SetFileType(std::uint32_t code) const {
  if (!IsReachable() || IsDirectory()) return;
  ThrowIfOSError(OSStatusFromErrnoOrZero(os::SetFileCode(GetNativePath(), os::FileCode::kType, code)));
}

void CFileLocation::SetFileCreator(std::uint32_t code) const {
  if (!IsReachable() || IsDirectory()) return;
  ThrowIfOSError(OSStatusFromErrnoOrZero(os::SetFileCode(GetNativePath(), os::FileCode::kCreator, code)));
}

// A missing folder gives an empty list, but an error while listing throws, so an empty result does
// not prove that the folder exists.
std::vector<CFileLocation> CFileLocation::ListDirectory() const {
  std::vector<CFileLocation> entries;
  if (!IsReachable()) return entries;
  std::vector<std::string> names;
  ThrowIfOSError(OSStatusFromErrnoOrZero(os::ListFolder(GetNativePath(), names)));
  std::string folder = GetNativePath();
  // Only the root path still ends in a slash here; the test avoids "//name" for its entries.
  if (folder.back() != '/') folder.push_back('/');
  for (const std::string& name : names) entries.emplace_back(os::FileURLFromPath(folder + name, false));
  return entries;
}

// An item of the wanted kind that already exists counts as success and is left untouched. False
// with status 0 comes from an empty location; other failures set status, and nothing is thrown
// here.
bool CFileLocation::Create(bool asFolder, std::int32_t& status) const {
  status = 0;
  if (url_.empty()) return false;
  if (IsReachable()) {
    if (asFolder ? IsDirectory() : IsFile()) return true;
    status = asFolder ? os::status::kNotAFolderErr : os::status::kNotAFileErr;
    return false;
  }
  const std::string path = GetNativePath();
  const int error = asFolder ? os::CreateFolder(path) : os::CreateEmptyFile(path);
  status = OSStatusFromErrnoOrZero(error);
  return status == 0;
}

void CFileLocation::Delete() const {
  if (!IsReachable()) throw CSystemError(os::status::kParamErr);
  // A folder with contents is refused, so nothing is deleted recursively. IsEmptyDirectory can
  // itself throw when the folder cannot be listed.
  if (!IsFile() && !IsEmptyDirectory()) throw CSystemError(os::status::kParamErr);
  ThrowIfOSError(OSStatusFromErrnoOrZero(os::RemoveEntry(GetNativePath())));
}

void CFileLocation::Reveal() const {
  if (!url_.empty()) os::RevealInFileViewer(GetNativePath());
}

std::uint32_t CountMountedVolumes() { return static_cast<std::uint32_t>(os::ListMounts().size()); }

// Packs 48 bits of seconds since 1904 above 16 bits of fraction in units of 1/65536 second. Half a
// second, 500000000 ns, gives 500000000 * 65536 / 1000000000 = 32768. A clock failure gives 0.
std::uint64_t GetCurrentUTCDateTime() {
  timespec now{};
  if (clock_gettime(CLOCK_REALTIME, &now) != 0) return 0;
  const std::uint64_t seconds = static_cast<std::uint64_t>(now.tv_sec + kSecondsFrom1904To1970);
  const std::uint64_t fraction = static_cast<std::uint64_t>(now.tv_nsec) * 65536 / 1000000000;
  const std::uint64_t high = (seconds >> 32) & 0xFFFF;
  const std::uint64_t low = seconds & 0xFFFFFFFFu;
  return (high << 48) | (low << 16) | fraction;
}

// Kind 1 finds the reachable root volume and ignores index; kind 2 takes the zero-based index into
// the current mount list, which can shift as volumes come and go. Other kinds, a bad index or no
// root volume throw.
CFileLocation FindVolumeLocation(int kind, int index) {
  const std::vector<os::MountInfo> mounts = os::ListMounts();
  if (kind == 1) {
    for (const os::MountInfo& mount : mounts) {
      CFileLocation location(os::FileURLFromPath(mount.mountPoint, true));
      if (mount.rootFileSystem && location.IsReachable()) return location;
    }
  } else if (kind == 2 && index >= 0 && static_cast<size_t>(index) < mounts.size()) {
    return CFileLocation(os::FileURLFromPath(mounts[static_cast<size_t>(index)].mountPoint, true));
  }
  throw CSystemError(os::status::kNsvErr);
}

std::string CopySpecialFolderURL(int kind, const std::string&) {
  if (kind < 0 || kind > kLastSpecialFolderKind) throw CSystemError(os::status::kDirNFErr);
  int error = 0;
  const auto path = os::SpecialFolderPath(FolderOfKind(kind), error);
  if (!path) throw CSystemError(os::StatusFromErrno(error));
  std::string folder = *path;
  // Temporary files go in a subfolder named after the application, created here before its URL is
  // returned: "/tmp" and an application called Demo give "/tmp/Demo".
  if (kind == 1) {
    folder.push_back('/');
    folder.append(os::ApplicationName());
    const int made = os::CreateFolderWithParents(folder);
    if (made != 0) throw CSystemError(os::StatusFromErrno(made));
  }
  return os::FileURLFromPath(folder, true);
}

CFileLocation FindSpecialFolderLocation(int kind, const CFileLocation* volume) {
  return CFileLocation(CopySpecialFolderURL(kind, volume != nullptr ? volume->GetURL() : std::string()));
}

}  // namespace Tarvo
