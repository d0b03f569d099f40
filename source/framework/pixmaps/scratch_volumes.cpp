/*
 * Answers the heap's questions about volumes from the system's mounts and statvfs, through one
 * installed provider that SetScratchVolumes can replace.
 */
#include "framework/pixmaps/scratch_volumes.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include "os/mounts.h"
#include "os/special_folders.h"

namespace Tarvo {

namespace {

constexpr const char* kFolderName = "Lumenvale";

std::uint64_t AvailableBytes(const std::string& path) {
  struct statvfs info {};
  // A failed query counts as no space, so CScratchFile::Grow finds no room.
  if (statvfs(path.c_str(), &info) != 0) return 0;
  // f_bavail counts the blocks open to unprivileged users, in units of f_frsize: 1000 blocks of
  // 4096 bytes give 4,096,000.
  return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

ScratchVolume FromMount(const os::MountInfo& mount) {
  ScratchVolume volume;
  volume.name = os::MountName(mount);
  volume.network = !mount.local;
  volume.fixed = mount.local && !mount.removable;
  volume.exists = access(mount.mountPoint.c_str(), F_OK) == 0;
  volume.readOnly = mount.readOnly;
  volume.freeSpace = AvailableBytes(mount.mountPoint);
  return volume;
}

class SystemScratchVolumes final : public ScratchVolumes {
 public:
  std::vector<ScratchVolume> MountedVolumes() override {
    std::vector<ScratchVolume> volumes;
    for (const os::MountInfo& mount : os::ListMounts()) volumes.push_back(FromMount(mount));
    return volumes;
  }
  std::optional<ScratchVolume> VolumeOf(const std::string& path) override {
    // Drops the 7 characters of a file URL's scheme, leaving a plain path.
    const std::string plain = path.rfind("file://", 0) == 0 ? path.substr(7) : path;
    if (auto mount = os::MountHolding(plain)) return FromMount(*mount);
    return std::nullopt;
  }
  std::uint64_t FreeSpaceFor(const std::string& filePath) override { return AvailableBytes(filePath); }
  // One folder for each user, so that no other user's folder of the same name stands in the way.
  std::string TemporaryFolder() override {
    int error = 0;
    const std::string base = os::SpecialFolderPath(os::SpecialFolder::kTemporary, error).value_or("/tmp");
    // EnsurePrivateFolder compares the folder's owner with the same effective user id; user 501
    // gets a name ending in -501.
    return base + "/" + kFolderName + "-" + std::to_string(geteuid());
  }
};

std::shared_ptr<ScratchVolumes>& Installed() {
  static std::shared_ptr<ScratchVolumes> volumes;
  return volumes;
}

}  // namespace

std::unique_ptr<ScratchVolumes> MakeSystemScratchVolumes() { return std::make_unique<SystemScratchVolumes>(); }

void SetScratchVolumes(std::shared_ptr<ScratchVolumes> volumes) { Installed() = std::move(volumes); }

// The system's volumes are made on first use, and again after a null was set. Do not keep the
// reference across SetScratchVolumes, which may destroy the object behind it.
ScratchVolumes& GetScratchVolumes() {
  auto& volumes = Installed();
  if (!volumes) volumes = MakeSystemScratchVolumes();
  return *volumes;
}

}  // namespace Tarvo
