#pragma once
// The mounted volumes that a user would see: pseudo and system-internal file systems are left out.

#include <optional>
#include <string>
#include <vector>

namespace Tarvo::os {

struct MountInfo {
  std::string mountPoint;
  std::string device;
  std::string fileSystem;
  bool readOnly = false;
  bool removable = false;
  bool local = true;
  bool rootFileSystem = false;  // mounted at "/"
};

// In the system's order.
std::vector<MountInfo> ListMounts();

// The listed volume that holds the path (same device, else the longest mount point that prefixes it).
std::optional<MountInfo> MountHolding(const std::string& path);

// The volume's name: the last segment of its mount point, or "/" for the root.
std::string MountName(const MountInfo& mount);

}  // namespace Tarvo::os
