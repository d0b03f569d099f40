// A tile heap over stand-in volumes and a scratch folder of the test's own, ended after each test.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/services/service.h"
#include "framework/pixmaps/scratch_volumes.h"
#include "framework/pixmaps/virtual_heap.h"

namespace Tarvo::testing {

inline constexpr std::uint64_t kGiB = 1ull << 30;
inline constexpr std::uint64_t kMiB = 1ull << 20;

// Stands in for the system's volumes: tests edit the public members to choose what is mounted,
// what a path resolves to and how much room is left. Nothing is copied at set-up, so a change
// takes effect at the next query.
class FakeVolumes final : public ScratchVolumes {
 public:
  explicit FakeVolumes(std::string folder) : folder_(std::move(folder)) {}

  std::vector<ScratchVolume> MountedVolumes() override { return mounted; }
  std::optional<ScratchVolume> VolumeOf(const std::string& path) override {
    for (const auto& [name, volume] : byPath) {
      if (name == path) return volume;
    }
    return std::nullopt;
  }
  // The volume's only user is the file itself: what it has taken is no longer free.
  std::uint64_t FreeSpaceFor(const std::string& filePath) override {
    // The error code form does not throw when the file does not exist yet; in that case the whole
    // amount counts as free.
    std::error_code error;
    const std::uint64_t taken = std::filesystem::file_size(filePath, error);
    if (error) return freeForFiles;
    // The sizes are unsigned, so a file larger than the allowance has to give 0 instead of
    // wrapping round to a huge number.
    return taken >= freeForFiles ? 0 : freeForFiles - taken;
  }
  std::string TemporaryFolder() override { return folder_; }

  std::vector<ScratchVolume> mounted;
  std::vector<std::pair<std::string, ScratchVolume>> byPath;
  std::uint64_t freeForFiles = 100 * kGiB;

 private:
  std::string folder_;
};

inline ScratchVolume LocalVolume(std::uint64_t freeSpace) {
  return ScratchVolume{"local", true, false, true, false, freeSpace};
}

class ScratchHeapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* base = std::getenv("TMPDIR");
    // Process id and object address together keep the folders of tests that run at the same time
    // apart.
    root_ = std::filesystem::path(base != nullptr ? base : "/tmp") /
            ("pixmaps-test-" + std::to_string(getpid()) + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(root_);
    folder_ = (root_ / "scratch").string();
    volumes_ = std::make_shared<FakeVolumes>(folder_);
    SetScratchVolumes(volumes_);
    // Ends any heap left from earlier, so that the first Heap() call of the test starts afresh
    // with the fake volumes already in place.
    ShutdownServices();
  }

  void TearDown() override {
    // The heap ends first, while its volumes and its folder still exist; only then are both taken
    // away.
    ShutdownServices();
    SetScratchVolumes(nullptr);
    std::filesystem::remove_all(root_);
  }

  // Creates the heap when there is none, so a call after ShutdownServices gives a new one. Tests
  // that check for its absence use Get(false) instead.
  CVirtualHeap& Heap() { return *CVirtualHeap::Get(true); }

  // Files left in the scratch folder.
  std::size_t ScratchFilesOnDisk() const {
    // Iterating over a folder that does not exist would throw, and before the first scratch file
    // there may be none.
    if (!std::filesystem::exists(folder_)) return 0;
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_)) ++count;
    return count;
  }

  std::filesystem::path root_;
  std::string folder_;
  std::shared_ptr<FakeVolumes> volumes_;
};

}  // namespace Tarvo::testing
