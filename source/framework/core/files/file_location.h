// One absolute file URL through which every file query and change goes. Queries never throw: they answer false, 0
// or an empty string. Changes throw CSystemError with a classic status. A folder's URL ends with "/".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/text/string.h"
#include "os/file_status.h"

namespace Tarvo {

enum class PathStyle : int { kFolderPath = 0, kFilePath = 1, kURL = 2 };

class CFileLocation {
 public:
  CFileLocation() = default;
  explicit CFileLocation(const std::string& url) { Assign(url); }

  // The absolute form of the URL; an existing folder gains its trailing "/". An empty URL empties the location.
  void Assign(const std::string& url);
  void CopyFrom(const CFileLocation& other) { *this = other; }
  void Set(const CFileLocation& other) { *this = other; }
  void FromURL(const std::string& url) { Assign(url); }
  // The text is localized first. A base is used only when it is a reachable folder. Throws -50 without a URL.
  void FromPath(const CString& text, const CFileLocation* base, PathStyle style);
  void FromPath(const CString& text, const CFileLocation* base, int style);

  const std::string& GetURL() const { return url_; }
  bool IsEmpty() const { return url_.empty(); }

  bool Exists() const { return IsReachable(); }
  bool IsReachable() const;
  bool IsDirectory() const;
  bool IsFile() const;
  bool IsEmptyDirectory() const;
  bool IsOnRemovableVolume() const;
  bool IsOnInternalVolume() const;
  bool IsOnLocalVolume() const;
  bool IsOnReadOnlyVolume() const;
  std::uint64_t GetVolumeCapacity() const;
  std::uint64_t GetVolumeFreeSpace() const;
  CFileLocation GetVolume() const;
  bool GetParent(CFileLocation& out) const;

  // The file-system path in UTF-8; empty without a URL.
  std::string GetNativePath() const;
  CString GetPath() const;
  CString GetName() const;
  CString GetLocalizedName() const;
  CString GetTypeIdentifier() const;
  std::int64_t GetCreationDate() const;
  std::int64_t GetModificationDate() const;
  std::int64_t GetAccessDate() const;
  bool ConformsToType(const CString& type) const;
  std::uint32_t GetFileType() const;
  std::uint32_t GetFileCreator() const;
  void SetFileType(std::uint32_t code) const;
  void SetFileCreator(std::uint32_t code) const;
  std::vector<CFileLocation> ListDirectory() const;

  // Creates the entry when it is missing; true when it exists with the wanted kind afterwards.
  bool Create(bool asFolder, std::int32_t& status) const;
  void Delete() const;
  void Reveal() const;

 private:
  std::string url_;
};

bool IsSameFileURL(const CFileLocation& a, const CFileLocation& b);
std::uint32_t CountMountedVolumes();
// UTC seconds since 1904 packed as high 16 bits, low 32 bits and a 16-bit fraction; 0 when it cannot be read.
std::uint64_t GetCurrentUTCDateTime();

// Kind 1: the root file-system volume; kind 2: the mounted volume at a 0-based index. Throws -35 for none.
CFileLocation FindVolumeLocation(int kind, int index);
// The special folder of a kind 0 to 10 (kinds above throw -120); the volume is only a hint.
CFileLocation FindSpecialFolderLocation(int kind, const CFileLocation* volume);
std::string CopySpecialFolderURL(int kind, const std::string& volumeURL);

std::int32_t OSStatusFromErrno(int error);
std::int32_t OSStatusFromCocoaError(std::int64_t code);
// An error tagged with its domain; 0 for none.
std::int32_t OSStatusFromCFError(const os::DomainError* error);

// UTF-8 between CString and the standard library.
std::string ToUtf8(const CString& text);
CString FromUtf8(std::string_view text);

}  // namespace Tarvo
