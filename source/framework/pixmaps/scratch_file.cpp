/*
 * Creates the tile heap's scratch files and moves tile bytes in and out of them. OpenScratchFiles
 * derives the number of files from the free space of suitable volumes, then makes them all in one
 * private temporary folder. Grow claims volume space for new slots and hands their records to the
 * caller; ReadAt and WriteAt work at absolute file offsets. length_ is the end of the claimed
 * slots and moves only once a claim has succeeded.
 */
#include "framework/pixmaps/scratch_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "framework/core/messaging/system_time.h"
#include "framework/pixmaps/core_links.h"
#include "framework/pixmaps/scratch_volumes.h"
#include "framework/pixmaps/virtual_heap.h"

namespace Tarvo {

namespace {

constexpr mode_t kPrivateFolderMode = 0700;
constexpr mode_t kPrivateFileMode = 0600;
constexpr mode_t kOthersBits = 0077;
constexpr std::int32_t kPermissionError = -54;
constexpr std::size_t kMaxCandidateVolumes = 64;

// Call it straight after the failed call, before anything else can change errno.
[[noreturn]] void ThrowErrno() { throw CSystemError(StatusFromErrno(errno)); }

// Process id, event time in ticks and the marker; the file index follows.
std::string ScratchNamePrefix() {
  const auto ticks = static_cast<std::uint32_t>(CSystemTime::Now().ToTicks());
  return std::to_string(getpid()) + "_" + std::to_string(ticks) + "_TVM_";
}

struct Candidate {
  std::uint64_t space = 0;
};

std::vector<Candidate> CollectCandidates(const std::vector<std::string>* paths) {
  ScratchVolumes& volumes = GetScratchVolumes();
  std::vector<Candidate> found;
  auto consider = [&](const ScratchVolume& volume, bool needFixed) {
    if (found.size() >= kMaxCandidateVolumes) return;
    // Volumes the host names may be removable, just not on the network; without a list they must
    // be fixed.
    const bool qualifies = needFixed ? volume.fixed : !volume.network;
    if (qualifies && volume.exists && !volume.readOnly) found.push_back(Candidate{volume.freeSpace});
  };
  if (paths != nullptr) {
    for (const std::string& path : *paths) {
      if (auto volume = volumes.VolumeOf(path)) consider(*volume, false);
    }
  } else {
    for (const ScratchVolume& volume : volumes.MountedVolumes()) consider(volume, true);
  }
  return found;
}

// Largest space first; equal volumes keep their order.
void OrderBySpace(std::vector<Candidate>& candidates) {
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    for (std::size_t j = i + 1; j < candidates.size(); ++j) {
      if (candidates[i].space < candidates[j].space) std::swap(candidates[i], candidates[j]);
    }
  }
}

// How many files each volume gets: one per 64 GiB that it has beyond 64 GiB first, then one more each, 16 in all.
std::size_t CountScratchFiles(std::vector<Candidate> candidates) {
  // Without a usable volume one file is still made.
  if (candidates.empty()) return 1;
  OrderBySpace(candidates);
  std::size_t made = 0;
  for (Candidate& volume : candidates) {
    // With volumes of 200 and 50 GiB, the first drops to 136, 72 and 8 GiB and counts three files,
    // the second none; the next loop adds one for each, 5 in all.
    while (made < kMaxScratchFiles && volume.space > kScratchMaximum) {
      volume.space -= kScratchMaximum;
      ++made;
    }
  }
  for (std::size_t i = 0; i < candidates.size() && made < kMaxScratchFiles; ++i) ++made;
  return made;
}

}  // namespace

void EnsurePrivateFolder(const std::string& folder) {
  // An existing folder is accepted here because the checks below apply to it as well.
  if (mkdir(folder.c_str(), kPrivateFolderMode) != 0 && errno != EEXIST) ThrowErrno();
  struct stat status {};
  // lstat does not follow a link, so a link to a folder fails the directory test.
  if (lstat(folder.c_str(), &status) != 0) ThrowErrno();
  if (!S_ISDIR(status.st_mode) || status.st_uid != geteuid()) throw CSystemError(kPermissionError);
  // The user's own folder with looser bits is tightened, not refused.
  if ((status.st_mode & kOthersBits) != 0 && chmod(folder.c_str(), kPrivateFolderMode) != 0) ThrowErrno();
}

CScratchFile::CScratchFile(const std::string& folder, const std::string& name, std::uint64_t reserve,
                           std::uint64_t maximum, std::uint32_t index)
    : path_(folder + "/" + name), index_(index), reserve_(reserve), maximum_(maximum) {
  EnsurePrivateFolder(folder);
  // O_EXCL refuses a name that exists. The constructor then throws, so the destructor does not run
  // and the existing file is not deleted.
  descriptor_ = open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFileMode);
  if (descriptor_ < 0) ThrowErrno();
}

CScratchFile::~CScratchFile() {
  if (descriptor_ >= 0) {
    (void)ftruncate(descriptor_, 0);
    close(descriptor_);
  }
  unlink(path_.c_str());
}

std::uint32_t CScratchFile::Grow(int sizeClass, std::uint32_t count, CVirtualTile*& first, CVirtualTile*& last) {
  first = last = nullptr;
  if (count == 0) return 0;
  // Raising the free space to at least the reserve keeps the unsigned subtraction below from
  // wrapping; a failed query, reported as 0, thus means no room.
  const std::uint64_t free = std::max(GetScratchVolumes().FreeSpaceFor(path_), reserve_);
  const std::uint64_t size = TileBytes(sizeClass);
  const std::uint64_t room = std::min(free - reserve_, maximum_ > length_ ? maximum_ - length_ : 0);
  if (room < size) return 0;
  // With 10 MiB free, an 8 MiB reserve and the maximum far off, the 2 MiB of room holds four slots
  // of 512 KiB, even when count asks for more.
  const auto made = static_cast<std::uint32_t>(std::min<std::uint64_t>(count, room / size));

  // The records stay owned here until the space is claimed, so a throw from ReserveSlots frees
  // them and leaves length_ as it was.
  std::vector<std::unique_ptr<CVirtualTile>> records;
  records.reserve(made);
  for (std::uint32_t i = 0; i < made; ++i) {
    records.push_back(std::make_unique<CVirtualTile>(sizeClass, index_, length_ + i * size));
  }
  const std::uint64_t newLength = length_ + made * size;
  ReserveSlots(newLength);
  length_ = newLength;
  for (std::uint32_t i = 0; i + 1 < made; ++i) records[i]->next = records[i + 1].get();
  first = records.front().get();
  last = records.back().get();
  for (auto& record : records) static_cast<void>(record.release());  // the list owns them now
  return made;
}

// The new slots take their room on the volume now, so that the free space measured by the next growth is what is
// really left: a file merely made longer would claim its bytes only when a tile is written, and the volume could
// then fill beyond the reserve.
void CScratchFile::ReserveSlots(std::uint64_t newLength) {
  int error = 0;
  do {
    // posix_fallocate returns its error code instead of setting errno, hence no ThrowErrno.
    error = posix_fallocate(descriptor_, static_cast<off_t>(length_), static_cast<off_t>(newLength - length_));
  } while (error == EINTR);
  // A failed claim may have lengthened the file in part, so it is cut back to the old end.
  if (error == 0) return;
  (void)ftruncate(descriptor_, static_cast<off_t>(length_));
  throw CSystemError(StatusFromErrno(error));
}

void CScratchFile::ReadAt(void* buffer, std::uint64_t length, std::uint64_t offset) const {
  auto* bytes = static_cast<std::uint8_t*>(buffer);
  while (length > 0) {
    const ssize_t got = pread(descriptor_, bytes, length, static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ThrowErrno();
    // The file ended before the full length was read, which counts as an I/O error.
    if (got == 0) throw CSystemError(StatusFromErrno(EIO));
    bytes += got;
    length -= static_cast<std::uint64_t>(got);
    offset += static_cast<std::uint64_t>(got);
  }
}

void CScratchFile::WriteAt(const void* data, std::uint64_t length, std::uint64_t offset) const {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  while (length > 0) {
    const ssize_t put = pwrite(descriptor_, bytes, length, static_cast<off_t>(offset));
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) ThrowErrno();
    // A write that takes nothing is reported as a full volume; looping on might never end.
    if (put == 0) throw CSystemError(StatusFromErrno(ENOSPC));
    bytes += put;
    length -= static_cast<std::uint64_t>(put);
    offset += static_cast<std::uint64_t>(put);
  }
}

void OpenScratchFiles(CVirtualHeap& heap, const std::vector<std::string>* volumePaths) {
  if (heap.scratchFilesOpen_) return;
  try {
    const std::string prefix = ScratchNamePrefix();
    const std::string folder = GetScratchVolumes().TemporaryFolder();
    const std::size_t files = CountScratchFiles(CollectCandidates(volumePaths));
    for (std::size_t index = 0; index < files; ++index) {
      heap.AddScratchFile(heap.scratchFiles_.size(),
                          std::make_unique<CScratchFile>(folder, prefix + std::to_string(index), kScratchReserve,
                                                         kScratchMaximum, static_cast<std::uint32_t>(index)));
    }
    // Set last, when every file exists; a failure before this point tears the heap down and passes
    // the error on.
    heap.scratchFilesOpen_ = true;
  } catch (...) {
    heap.TearDown();
    throw;
  }
}

}  // namespace Tarvo
