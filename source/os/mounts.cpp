/*
 * Lists mounted volumes through GLib's Unix mount functions and finds the one a path lies on.
 * ListMounts copies what it needs from GLib's entries into MountInfo records, leaving out system
 * mounts. MountHolding builds that list anew on each call and picks from it by comparing path
 * text, so it sees current mounts but resolves no symbolic links or relative paths.
 */
#include "os/mounts.h"

#include <gio/gunixmounts.h>

#include <array>
#include <string_view>

namespace Tarvo::os {

namespace {

constexpr std::array<std::string_view, 12> kNetworkFileSystems = {
    "nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "afs", "9p", "fuse.sshfs", "sshfs", "ceph", "glusterfs"};

// The whole type name must match, which is why variants such as "nfs" and "nfs4" are listed
// separately.
bool IsNetworkFileSystem(std::string_view type) {
  for (const std::string_view network : kNetworkFileSystems) {
    if (type == network) return true;
  }
  return false;
}

bool PathIsBelow(const std::string& path, const std::string& mountPoint) {
  // The root needs its own case: for "/home" the general test below would look for a second slash
  // at index 1 and find 'h'.
  if (mountPoint == "/") return !path.empty() && path[0] == '/';
  // The character after the prefix must be a slash, so "/media/usb2" does not count as below
  // "/media/usb".
  return path.starts_with(mountPoint) && (path.size() == mountPoint.size() || path[mountPoint.size()] == '/');
}

// Pseudo file systems (proc, sysfs, devpts, tmpfs and kin) are left out; the root file system always counts, even
// where it is an overlay.
bool IsUserVisible(GUnixMountEntry* entry) {
  if (std::string_view(g_unix_mount_get_mount_path(entry)) == "/") return true;
  return !g_unix_is_system_fs_type(g_unix_mount_get_fs_type(entry)) &&
         !g_unix_is_system_device_path(g_unix_mount_get_device_path(entry));
}

}  // namespace

std::vector<MountInfo> ListMounts() {
  std::vector<MountInfo> mounts;
  GList* entries = g_unix_mounts_get(nullptr);
  for (GList* item = entries; item != nullptr; item = item->next) {
    auto* entry = static_cast<GUnixMountEntry*>(item->data);
    if (IsUserVisible(entry)) {
      MountInfo mount;
      mount.mountPoint = g_unix_mount_get_mount_path(entry);
      mount.device = g_unix_mount_get_device_path(entry);
      mount.fileSystem = g_unix_mount_get_fs_type(entry);
      mount.readOnly = g_unix_mount_is_readonly(entry);
      mount.removable = g_unix_mount_guess_can_eject(entry);
      mount.local = !IsNetworkFileSystem(mount.fileSystem);
      mount.rootFileSystem = mount.mountPoint == "/";
      mounts.push_back(std::move(mount));
    }
    // The entry owns the strings read above, so it is freed after they are copied, and also when
    // it was skipped. g_list_free below releases just the list cells.
    g_unix_mount_free(entry);
  }
  g_list_free(entries);
  return mounts;
}

std::optional<MountInfo> MountHolding(const std::string& path) {
  std::optional<MountInfo> best;
  for (MountInfo& mount : ListMounts()) {
    if (!PathIsBelow(path, mount.mountPoint)) continue;
    // The longer mount point wins: for "/home/ann/x", "/home" replaces "/" whatever their order in
    // the list.
    if (best && best->mountPoint.size() >= mount.mountPoint.size()) continue;
    best = std::move(mount);
  }
  return best;
}

std::string MountName(const MountInfo& mount) {
  // Without this case the root would get an empty name, as nothing follows its slash.
  if (mount.mountPoint == "/") return "/";
  const size_t slash = mount.mountPoint.rfind('/');
  return slash == std::string::npos ? mount.mountPoint : mount.mountPoint.substr(slash + 1);
}

}  // namespace Tarvo::os
