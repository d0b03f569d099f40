// The object view of the file system: entries, with folders and files as their kinds. Each holds one file location
// and delegates to it; failures are thrown as CSystemError.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/files/file_location.h"

namespace Tarvo {

class CDirectory;
class CVolume;

class CVolEntry {
 public:
  CVolEntry() = default;
  // No base: style 0 a folder path, 1 a file path, 2 or more URL text.
  CVolEntry(const CString& path, int style);
  explicit CVolEntry(const CFileLocation& location) : location_(location) {}
  CVolEntry(const CVolEntry&) = default;
  CVolEntry& operator=(const CVolEntry&) = default;
  virtual ~CVolEntry() = default;

  const CFileLocation& GetLocation() const { return location_; }
  void SetLocation(const CFileLocation& location) { location_ = location; }

  virtual bool Exists() const { return location_.Exists(); }
  virtual bool IsFile() const { return location_.IsFile(); }
  virtual bool IsDirectory() const { return location_.IsDirectory(); }
  virtual void GetPath(CString& out) const { out = location_.GetPath(); }
  virtual void GetName(CString& out) const { out = location_.GetName(); }
  CString GetPathString() const { return location_.GetPath(); }
  CString GetNameString() const { return location_.GetName(); }
  virtual void GetBaseName(CString& out) const;
  virtual void GetExtension(CString& out) const;
  virtual std::uint32_t GetExtensionCode() const;
  virtual void Reveal() const { location_.Reveal(); }
  virtual void GetDisplayName(CString& out) const { out = location_.GetLocalizedName(); }
  virtual void GetDisplayPath(CString& out) const;
  virtual int GetDepth() const;
  virtual void GetParent(CDirectory& out) const;
  // One level up, or the entry's own location at the root; answers the levels climbed.
  virtual int GetParentLocation(CVolEntry& out) const;
  virtual void GetDates(std::int64_t& creation, std::int64_t& modification, std::int64_t& access) const;
  virtual std::int64_t GetCreationDate() const { return location_.GetCreationDate(); }
  virtual std::int64_t GetModificationDate() const { return location_.GetModificationDate(); }
  virtual std::int64_t GetAccessDate() const { return location_.GetAccessDate(); }
  virtual void Delete() const;

 protected:
  CFileLocation location_;
};

class CFile;

class CDirectory : public CVolEntry {
 public:
  CDirectory() = default;
  // The folder of that name in the parent, made when missing with create. A relative name needs a reachable
  // parent folder (-120); anything but a folder there throws -1407.
  CDirectory(const CDirectory& parent, const CString& name, bool create);
  explicit CDirectory(int specialFolderKind);
  CDirectory(const CVolume& volume, int specialFolderKind);
  CDirectory(const CVolEntry& entry, int levels);
  explicit CDirectory(const CFile& file);
  explicit CDirectory(const CVolume& volume);
  explicit CDirectory(const CFileLocation& location) : CVolEntry(location) {}
  CDirectory(const CDirectory&) = default;
  CDirectory& operator=(const CDirectory&) = default;

  bool Exists() const override { return location_.IsReachable() && location_.IsDirectory(); }
  bool IsFile() const override { return false; }
  bool IsDirectory() const override { return true; }
  // Deletes the entries inside (folders recursively; links themselves, never what they name), then the folder.
  void Delete() const override;
  bool IsRoot() const;
  std::vector<CVolEntry> GetEntries() const;
  bool GetFile(const CString& name, CFile& out, bool create) const;
  bool GetSubfolder(const CString& name, CDirectory& out, bool create) const;
};

class CFile : public CVolEntry {
 public:
  CFile() = default;
  // As for CDirectory, resolved as a file path: made empty when missing with create; not a file throws -1302.
  CFile(const CDirectory& folder, const CString& name, bool create);
  explicit CFile(const CVolEntry& entry) : CVolEntry(entry) {}
  CFile(const CFile&) = default;
  CFile& operator=(const CFile&) = default;

  bool Exists() const override { return location_.IsReachable() && location_.IsFile(); }
  bool IsFile() const override { return true; }
  bool IsDirectory() const override { return false; }

  void GetTypeAndCreator(std::uint32_t& type, std::uint32_t& creator) const;
  void SetTypeAndCreator(std::uint32_t type, std::uint32_t creator) const;
  std::uint32_t GetType() const { return location_.GetFileType(); }
  void SetType(std::uint32_t type) const { location_.SetFileType(type); }
  std::uint32_t GetCreator() const { return location_.GetFileCreator(); }
  void SetCreator(std::uint32_t creator) const { location_.SetFileCreator(creator); }
  void GetTypeIdentifier(CString& out) const { out = location_.GetTypeIdentifier(); }
  bool ConformsTo(const CString& type) const { return location_.ConformsToType(type); }
};

class CVolume {
 public:
  // Kind 1 the root file-system volume, kind 2 the mounted volume at index; -35 when none.
  CVolume(int kind, int index) : location_(FindVolumeLocation(kind, index)) {}
  explicit CVolume(const CVolEntry& entry) : location_(entry.GetLocation().GetVolume()) {}
  explicit CVolume(const CFileLocation& root) : location_(root) {}
  virtual ~CVolume() = default;

  virtual bool Exists() const { return location_.IsReachable(); }
  virtual bool IsFixed() const { return !IsRemovable() && !IsNetwork(); }
  virtual bool IsRemovable() const { return location_.IsOnRemovableVolume(); }
  virtual bool IsFloppy() const;
  virtual bool IsExternalRemovable() const { return IsRemovable() && IsExternal() && !IsNetwork(); }
  virtual bool IsNetwork() const { return !location_.IsOnLocalVolume(); }
  virtual bool IsReadOnly() const { return location_.IsOnReadOnlyVolume(); }
  virtual std::uint64_t GetCapacity() const { return location_.GetVolumeCapacity(); }
  virtual std::uint64_t GetFreeSpace() const { return location_.GetVolumeFreeSpace(); }
  virtual CString GetNameString() const;
  virtual void GetName(CString& out) const { out = GetNameString(); }
  virtual CDirectory GetRootDirectory() const { return CDirectory(location_); }
  virtual void GetLocation(CVolEntry& out) const { out.SetLocation(location_); }
  virtual bool IsExternal() const { return !location_.IsOnInternalVolume(); }
  const CFileLocation& GetRootLocation() const { return location_; }

 private:
  CFileLocation location_;
};

std::uint32_t CountVolumes();
std::uint64_t GetCurrentDateTime();

// Path operations: the text is localized first, and failures answer false.
bool FileFromPath(const CString& path, CFile& out, bool create);
bool DirectoryFromPath(const CString& path, CDirectory& out, bool create);
bool SplitParentPath(const CString& path, CDirectory& parent, CString& leaf, bool create);

}  // namespace Tarvo
