// The icon resource store: pictures packed into up to four data files and described by the index file
// "IconResources.idx" in the module's resource folder. The index is read once and parsed into a map whose values
// point into the index bytes; data files are read whole at their first use, so every variant is a pointer into
// them. A missing or malformed index disables the store without a report.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/core/memory/block.h"

namespace Tarvo {

class CString;
using ResType = std::uint32_t;

// Type codes and where they live in the store.
class ResourceConversionThunk {
 public:
  virtual ~ResourceConversionThunk() = default;
  // Drops a final ".png", whatever its case.
  virtual std::string NormalizeName(const std::string& name) const;
  // The column and data file of a type; false for a type the store does not hold.
  virtual bool GetColumn(ResType type, int& column, int& dataFile) const;
  virtual bool ToHighResolution(ResType type, ResType& out) const;
  virtual bool ToLowResolution(ResType type, ResType& out) const;
};

class ResourceDataProvider {
 public:
  static constexpr int kDataFileCount = 4;
  static constexpr int kColumnCount = 8;
  static constexpr std::size_t kHeaderSize = 34;
  static constexpr std::size_t kNameFieldSize = 128;
  static constexpr std::size_t kEntriesOffset = 546;
  static constexpr std::size_t kEntrySize = 368;
  static constexpr std::size_t kEntryNameSize = 48;

  virtual ~ResourceDataProvider() = default;

  virtual bool LoadIndex() = 0;
  // The data file's bytes and their count, or null.
  virtual const std::uint8_t* GetDataFile(int dataFile, std::uint64_t& size) = 0;

  // The variant's bytes inside its loaded data file; false when absent or not wholly inside the file.
  virtual bool GetImageData(const std::string& name, int dataFile, int column, std::uint64_t& size,
                            const std::uint8_t*& address);
  virtual bool GetImageSize(const std::string& name, int dataFile, int column, std::uint32_t& width,
                            std::uint32_t& height);
  virtual bool GetHotSpot(const std::string& name, std::int32_t& x, std::int32_t& y);

  // Takes the bytes; false when they are no index.
  bool ParseIndex(std::unique_ptr<std::uint8_t[]> bytes, std::size_t size);
  // Loads the index when the map is empty, then looks the name up (a leading digit gets "Alpha_").
  const std::uint8_t* FindEntry(const std::string& name);
  // The name of data file n: up to its first NUL, at most 128 bytes.
  std::string GetDataFileName(int dataFile) const;

 protected:
  void ClearIndex();

 private:
  const std::uint8_t* dataFileNames_[kDataFileCount] = {};
  std::map<std::string, const std::uint8_t*> index_;
  std::unique_ptr<std::uint8_t[]> indexBytes_;
};

class CResourceDataProvider : public ResourceDataProvider {
 public:
  using FolderSource = std::function<std::string()>;

  // The store of the process's resource folder.
  static CResourceDataProvider& Instance();
  // A store over the folder that `folder` answers ("" for none).
  explicit CResourceDataProvider(FolderSource folder);

  bool LoadIndex() override;
  const std::uint8_t* GetDataFile(int dataFile, std::uint64_t& size) override;

  bool ReadById(CBlock& block, ResType type, std::int32_t id);
  bool ReadByName(CBlock& block, ResType type, const CString& name);
  bool GetHotSpotById(ResType type, std::int32_t id, std::int32_t& x, std::int32_t& y);
  bool GetHotSpotByName(ResType type, const CString& name, std::int32_t& x, std::int32_t& y);
  bool ToHighResolutionType(ResType type, ResType& out) const { return thunk_->ToHighResolution(type, out); }
  bool ToLowResolutionType(ResType type, ResType& out) const { return thunk_->ToLowResolution(type, out); }
  bool IsDisabled() const { return disabled_; }

 private:
  bool ReadNamedVariant(CBlock& block, ResType type, const std::string& name);

  FolderSource folder_;
  std::unique_ptr<ResourceConversionThunk> thunk_;
  bool disabled_ = false;
  CObjectBlock dataFiles_[kDataFileCount];
};

}  // namespace Tarvo
