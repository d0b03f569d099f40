#include "framework/pixmaps/scratch_volumes.h"

#include <sys/statvfs.h>

namespace Tarvo {

namespace {

// Until the core's volume layer is wired in, the system offers no mounted volume, so the heap makes its one
// fallback file in the module's temporary folder; the room for growth is measured where that file lies.
class SystemScratchVolumes final : public ScratchVolumes {
 public:
  std::vector<ScratchVolume> MountedVolumes() override { return {}; }
  std::optional<ScratchVolume> VolumeOf(const std::string&) override { return std::nullopt; }
  std::uint64_t FreeSpaceFor(const std::string& filePath) override {
    struct statvfs info {};
    if (statvfs(filePath.c_str(), &info) != 0) return 0;
    return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
  }
  std::string TemporaryFolder() override { return "/tmp/Lumenvale Plug-ins"; }
};

std::shared_ptr<ScratchVolumes>& Installed() {
  static std::shared_ptr<ScratchVolumes> volumes;
  return volumes;
}

}  // namespace

std::unique_ptr<ScratchVolumes> MakeSystemScratchVolumes() { return std::make_unique<SystemScratchVolumes>(); }

void SetScratchVolumes(std::shared_ptr<ScratchVolumes> volumes) { Installed() = std::move(volumes); }

ScratchVolumes& GetScratchVolumes() {
  auto& volumes = Installed();
  if (!volumes) volumes = MakeSystemScratchVolumes();
  return *volumes;
}

}  // namespace Tarvo
