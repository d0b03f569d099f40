#include "framework/core/resources/icon_store.h"

#include <cctype>
#include <cstring>
#include <string_view>

#include "abi/types.h"
#include "framework/core/errors/exception.h"
#include "framework/core/files/file_location.h"
#include "framework/core/files/file_port.h"
#include "framework/core/files/vol_entry.h"
#include "framework/core/process/process.h"
#include "framework/core/text/string.h"
#include "os/file_system.h"
#include "os/file_url.h"

namespace Tarvo {

namespace {

constexpr std::string_view kIndexHeader = "Lumenvale Icon Resource Index 1.0\n";
constexpr const char* kIndexFileName = "IconResources.idx";
constexpr std::string_view kPngSuffix = ".png";
constexpr std::string_view kDigitPrefix = "Alpha_";

// Offsets of the tables inside an entry, counted from the end of its name.
constexpr std::size_t kWidthTable = 0;
constexpr std::size_t kHeightTable = 16;
constexpr std::size_t kHotSpotXTable = 32;
constexpr std::size_t kHotSpotYTable = 48;
constexpr std::size_t kOffsetTable = 64;
constexpr std::size_t kSizeTable = 192;

static_assert(ResourceDataProvider::kHeaderSize == kIndexHeader.size());
static_assert(ResourceDataProvider::kEntriesOffset ==
              ResourceDataProvider::kHeaderSize +
                  ResourceDataProvider::kDataFileCount * ResourceDataProvider::kNameFieldSize);
static_assert(ResourceDataProvider::kEntryNameSize + kSizeTable +
                  4 * ResourceDataProvider::kDataFileCount * ResourceDataProvider::kColumnCount / 1 ==
              ResourceDataProvider::kEntrySize);

struct TypePlace {
  ResType low;
  ResType high;
  int column;
};

constexpr TypePlace kTypePlaces[] = {
    {abi::MakeFourCC("PICn"), abi::MakeFourCC("HICn"), 0}, {abi::MakeFourCC("PICr"), abi::MakeFourCC("HICr"), 0},
    {abi::MakeFourCC("PNGf"), abi::MakeFourCC("HNGf"), 0}, {abi::MakeFourCC("PICd"), abi::MakeFourCC("HICd"), 2},
    {abi::MakeFourCC("PICi"), abi::MakeFourCC("HICi"), 2}, {abi::MakeFourCC("PICx"), abi::MakeFourCC("HICx"), 2},
    {abi::MakeFourCC("PICp"), abi::MakeFourCC("HICp"), 4}, {abi::MakeFourCC("PIND"), abi::MakeFourCC("HIND"), 6},
};

constexpr int kLowResolutionFile = 0;
constexpr int kHighResolutionFile = 1;

std::uint32_t ReadLE32(const std::uint8_t* at) {
  return std::uint32_t{at[0]} | (std::uint32_t{at[1]} << 8) | (std::uint32_t{at[2]} << 16) |
         (std::uint32_t{at[3]} << 24);
}

std::uint32_t TableValue(const std::uint8_t* tables, std::size_t table, int dataFile, int column) {
  return ReadLE32(tables + table +
                  4 * static_cast<std::size_t>(dataFile * ResourceDataProvider::kColumnCount + column));
}

std::string LookupName(const std::string& name) {
  if (!name.empty() && std::isdigit(static_cast<unsigned char>(name[0]))) return std::string(kDigitPrefix) + name;
  return name;
}

std::string ProcessResourceFolder() {
  CProcess* process = GetProcess();
  CFileLocation folder;
  if (process == nullptr || !process->GetResourceFolder(folder)) return {};
  return folder.GetNativePath();
}

bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes) {
  return os::ReadWholeFile(path, bytes) == 0;
}

}  // namespace

std::string ResourceConversionThunk::NormalizeName(const std::string& name) const {
  if (name.size() < kPngSuffix.size()) return name;
  const std::string_view tail = std::string_view(name).substr(name.size() - kPngSuffix.size());
  for (std::size_t i = 0; i < tail.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(tail[i])) != kPngSuffix[i]) return name;
  }
  return name.substr(0, name.size() - kPngSuffix.size());
}

bool ResourceConversionThunk::GetColumn(ResType type, int& column, int& dataFile) const {
  for (const TypePlace& place : kTypePlaces) {
    if (type == place.low || type == place.high) {
      column = place.column;
      dataFile = type == place.low ? kLowResolutionFile : kHighResolutionFile;
      return true;
    }
  }
  return false;
}

bool ResourceConversionThunk::ToHighResolution(ResType type, ResType& out) const {
  for (const TypePlace& place : kTypePlaces) {
    if (type == place.low) {
      out = place.high;
      return true;
    }
  }
  return false;
}

bool ResourceConversionThunk::ToLowResolution(ResType type, ResType& out) const {
  for (const TypePlace& place : kTypePlaces) {
    if (type == place.high) {
      out = place.low;
      return true;
    }
  }
  return false;
}

void ResourceDataProvider::ClearIndex() {
  index_.clear();
  for (const std::uint8_t*& name : dataFileNames_) name = nullptr;
  indexBytes_.reset();
}

bool ResourceDataProvider::ParseIndex(std::unique_ptr<std::uint8_t[]> bytes, std::size_t size) {
  ClearIndex();
  indexBytes_ = std::move(bytes);
  const std::uint8_t* base = indexBytes_.get();
  if (size < kHeaderSize || std::memcmp(base, kIndexHeader.data(), kHeaderSize) != 0) return false;
  if (size < kEntriesOffset) return false;
  for (int n = 0; n < kDataFileCount; ++n) dataFileNames_[n] = base + kHeaderSize + kNameFieldSize * n;
  if ((size - kEntriesOffset) % kEntrySize != 0) return false;
  for (std::size_t at = kEntriesOffset; at < size; at += kEntrySize) {
    const char* name = reinterpret_cast<const char*>(base + at);
    index_[std::string(name, strnlen(name, kEntryNameSize))] = base + at + kEntryNameSize;
  }
  return true;
}

std::string ResourceDataProvider::GetDataFileName(int dataFile) const {
  if (dataFile < 0 || dataFile >= kDataFileCount || dataFileNames_[dataFile] == nullptr) return {};
  const char* name = reinterpret_cast<const char*>(dataFileNames_[dataFile]);
  return std::string(name, strnlen(name, kNameFieldSize));
}

const std::uint8_t* ResourceDataProvider::FindEntry(const std::string& name) {
  if (index_.empty()) LoadIndex();
  const auto found = index_.find(LookupName(name));
  return found == index_.end() ? nullptr : found->second;
}

bool ResourceDataProvider::GetImageData(const std::string& name, int dataFile, int column, std::uint64_t& size,
                                        const std::uint8_t*& address) {
  size = 0;
  address = nullptr;
  const std::uint8_t* tables = FindEntry(name);
  if (tables == nullptr) return false;
  const std::uint64_t offset = TableValue(tables, kOffsetTable, dataFile, column);
  const std::uint64_t length = TableValue(tables, kSizeTable, dataFile, column);
  if (offset == 0 || length == 0) return false;
  std::uint64_t fileSize = 0;
  const std::uint8_t* bytes = GetDataFile(dataFile, fileSize);
  // A variant that is not wholly inside its data file is absent.
  if (bytes == nullptr || offset > fileSize || length > fileSize - offset) return false;
  size = length;
  address = bytes + offset;
  return true;
}

bool ResourceDataProvider::GetImageSize(const std::string& name, int dataFile, int column, std::uint32_t& width,
                                        std::uint32_t& height) {
  width = 0;
  height = 0;
  const std::uint8_t* tables = FindEntry(name);
  if (tables == nullptr) return false;
  if (TableValue(tables, kOffsetTable, dataFile, column) == 0 ||
      TableValue(tables, kSizeTable, dataFile, column) == 0) {
    return false;
  }
  // One width and one height for each data file, whatever the column.
  width = ReadLE32(tables + kWidthTable + 4 * static_cast<std::size_t>(dataFile));
  height = ReadLE32(tables + kHeightTable + 4 * static_cast<std::size_t>(dataFile));
  return width != 0 && height != 0;
}

bool ResourceDataProvider::GetHotSpot(const std::string& name, std::int32_t& x, std::int32_t& y) {
  x = 0;
  y = 0;
  const std::uint8_t* tables = FindEntry(name);
  if (tables == nullptr) return false;
  x = static_cast<std::int32_t>(ReadLE32(tables + kHotSpotXTable));
  y = static_cast<std::int32_t>(ReadLE32(tables + kHotSpotYTable));
  return true;
}

CResourceDataProvider& CResourceDataProvider::Instance() {
  static CResourceDataProvider store(ProcessResourceFolder);
  return store;
}

CResourceDataProvider::CResourceDataProvider(FolderSource folder)
    : folder_(std::move(folder)), thunk_(std::make_unique<ResourceConversionThunk>()) {}

bool CResourceDataProvider::LoadIndex() {
  const std::string folder = folder_ ? folder_() : std::string();
  std::vector<std::uint8_t> bytes;
  bool loaded = false;
  if (!folder.empty() && ReadFileBytes(folder + "/" + kIndexFileName, bytes) && !bytes.empty()) {
    auto copy = std::make_unique<std::uint8_t[]>(bytes.size());
    std::memcpy(copy.get(), bytes.data(), bytes.size());
    loaded = ParseIndex(std::move(copy), bytes.size());
  }
  if (!loaded) {
    disabled_ = true;
    ClearIndex();
  }
  return true;
}

const std::uint8_t* CResourceDataProvider::GetDataFile(int dataFile, std::uint64_t& size) {
  size = 0;
  if (disabled_ || dataFile < 0 || dataFile >= kDataFileCount) return nullptr;
  CObjectBlock& block = dataFiles_[dataFile];
  if (block.GetLength() == 0) {
    if (GetDataFileName(dataFile).empty()) FindEntry(std::string());
    const std::string name = GetDataFileName(dataFile);
    const std::string folder = folder_ ? folder_() : std::string();
    // A missing file raises -1302 through the file lookup, as for any file that is not there.
    const CFile file(CDirectory(CFileLocation(os::FileURLFromPath(folder, true))), FromUtf8(name), false);
    std::vector<std::uint8_t> bytes;
    if (ReadFileBytes(file.GetLocation().GetNativePath(), bytes) && !bytes.empty()) {
      block.SetLength(bytes.size(), false);
      std::memcpy(block.GetData(), bytes.data(), bytes.size());
    }
  }
  size = block.GetLength();
  return size == 0 ? nullptr : block.GetDataAs<std::uint8_t>();
}

bool CResourceDataProvider::ReadNamedVariant(CBlock& block, ResType type, const std::string& name) {
  if (disabled_) return false;
  int column = 0;
  int dataFile = 0;
  if (!thunk_->GetColumn(type, column, dataFile)) return false;
  std::uint64_t size = 0;
  const std::uint8_t* address = nullptr;
  if (!GetImageData(name, dataFile, column, size, address)) return false;
  block.SetLength(size, false);
  std::memcpy(block.GetData(), address, size);
  return true;
}

bool CResourceDataProvider::ReadById(CBlock& block, ResType type, std::int32_t id) {
  return ReadNamedVariant(block, type, std::to_string(id));
}

bool CResourceDataProvider::ReadByName(CBlock& block, ResType type, const CString& name) {
  return ReadNamedVariant(block, type, thunk_->NormalizeName(ToUtf8(name)));
}

bool CResourceDataProvider::GetHotSpotById(ResType type, std::int32_t id, std::int32_t& x, std::int32_t& y) {
  int column = 0;
  int dataFile = 0;
  if (disabled_ || !thunk_->GetColumn(type, column, dataFile)) return false;
  return GetHotSpot(std::to_string(id), x, y);
}

bool CResourceDataProvider::GetHotSpotByName(ResType type, const CString& name, std::int32_t& x, std::int32_t& y) {
  int column = 0;
  int dataFile = 0;
  if (disabled_ || !thunk_->GetColumn(type, column, dataFile)) return false;
  return GetHotSpot(thunk_->NormalizeName(ToUtf8(name)), x, y);
}

}  // namespace Tarvo
