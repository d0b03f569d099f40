// The volumes the tile heap may put scratch files on, and the folder they go into. The heap asks this seam only,
// so that a test can stand in any set of volumes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvo {

struct ScratchVolume {
  std::string name;
  bool fixed = false;    // neither removable nor on the network
  bool network = false;  // not local
  bool exists = false;   // reachable
  bool readOnly = false;
  std::uint64_t freeSpace = 0;  // available bytes
};

class ScratchVolumes {
 public:
  virtual ~ScratchVolumes() = default;
  // The mounted volumes in the system's order.
  virtual std::vector<ScratchVolume> MountedVolumes() = 0;
  // The volume that holds a path given by the host; none when it cannot be found.
  virtual std::optional<ScratchVolume> VolumeOf(const std::string& path) = 0;
  // Available bytes on the volume that holds a file; 0 when the query fails.
  virtual std::uint64_t FreeSpaceFor(const std::string& filePath) = 0;
  // The module's folder in the user's temporary directory (it need not exist yet).
  virtual std::string TemporaryFolder() = 0;
};

// The volumes the heap uses from now on; null restores the system's.
void SetScratchVolumes(std::shared_ptr<ScratchVolumes> volumes);
ScratchVolumes& GetScratchVolumes();
std::unique_ptr<ScratchVolumes> MakeSystemScratchVolumes();

}  // namespace Tarvo
