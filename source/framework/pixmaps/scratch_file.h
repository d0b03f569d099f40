// A scratch file of the tile heap: tile slots appended at its end, never given back, up to a maximum length and
// always leaving a reserve free on its volume. The file is private to this run: made new in a folder only the user
// can enter, emptied and deleted when the heap ends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tarvo {

struct CVirtualTile;
class CVirtualHeap;

inline constexpr std::uint64_t kScratchReserve = 8ull << 20;
inline constexpr std::uint64_t kScratchMaximum = 64ull << 30;
inline constexpr std::uint32_t kMaxScratchFiles = 16;

class CScratchFile {
 public:
  CScratchFile(const std::string& folder, const std::string& name, std::uint64_t reserve, std::uint64_t maximum,
               std::uint32_t index);
  CScratchFile(const CScratchFile&) = delete;
  CScratchFile& operator=(const CScratchFile&) = delete;
  ~CScratchFile();

  // Appends up to `count` slots of the class and makes a tile record for each, linked in offset order; answers
  // how many were made (0 when there is no room).
  std::uint32_t Grow(int sizeClass, std::uint32_t count, CVirtualTile*& first, CVirtualTile*& last);

  void ReadAt(void* buffer, std::uint64_t length, std::uint64_t offset) const;
  void WriteAt(const void* data, std::uint64_t length, std::uint64_t offset) const;

  const std::string& GetPath() const { return path_; }
  std::uint32_t GetIndex() const { return index_; }
  std::uint64_t GetLength() const { return length_; }

 private:
  void ReserveSlots(std::uint64_t newLength);

  std::string path_;
  int descriptor_ = -1;
  std::uint32_t index_;
  std::uint64_t reserve_;
  std::uint64_t maximum_;
  std::uint64_t length_ = 0;
};

// Sets the heap's scratch files up once: the host's scratch volumes, or without a list the fixed mounted volumes,
// decide how many files are made. Does nothing when they are set up.
void OpenScratchFiles(CVirtualHeap& heap, const std::vector<std::string>* volumePaths);

// Makes the folder (mode 0700) when missing and checks that it is a real folder owned by this user and closed to
// others; raises the permission error otherwise.
void EnsurePrivateFolder(const std::string& folder);

}  // namespace Tarvo
