#include "cli/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "cli/errors.h"

namespace runner {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPartMarker = ".part-";
constexpr int kMostLinks = 40;             // as the system's own limit on links followed in one name
constexpr std::size_t kLongestName = 255;  // bytes in one name of a path

// The file that OUT names, following symbolic links, each one relative to the folder of the link.
fs::path FollowLinks(const fs::path& out) {
  fs::path path = out;
  for (int i = 0; i < kMostLinks; ++i) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
    const fs::path next = fs::read_symlink(path, error);
    if (error) return path;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  throw Failure("cannot write " + out.string() + ": it is a chain of too many symbolic links.");
}

// Read without setting it: the module's worker threads may be making files at the same moment.
mode_t CurrentUmask() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("Umask:", 0) == 0) return mode_t(std::strtoul(line.c_str() + 6, nullptr, 8));
  return 022;
}

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

std::string FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path().string() : "."; }

std::string Why(int error) { return error == ENOSPC || error == EDQUOT ? "the disk is full" : std::strerror(error); }

// ".NAME.part-PID-N", NAME cut short where the whole would be longer than a file name may be, so that a partial can
// be made beside every OUT whose own name fits.
std::string PartialName(const std::string& file, unsigned long pid, unsigned long n) {
  // Built in steps: one long concatenation sets off a false overlap warning of the compiler.
  std::string tail = kPartMarker;
  tail += std::to_string(pid);
  tail += '-';
  tail += std::to_string(n);
  std::string name = ".";
  name.append(file, 0, std::min(file.size(), kLongestName - 1 - tail.size()));
  name += tail;
  return name;
}

// The process id and number of a partial's name, when the name has the shape that PartialName gives.
std::optional<std::pair<unsigned long, unsigned long>> PartialNumbers(const std::string& name) {
  const auto marker = name.rfind(kPartMarker);
  if (name.size() < 2 || name[0] != '.' || marker == std::string::npos || marker < 2) return std::nullopt;
  const std::string rest = name.substr(marker + std::strlen(kPartMarker));
  const auto dash = rest.find('-');
  const auto digits = [](const std::string& text) {
    return !text.empty() && text[0] != '0' && text.find_first_not_of("0123456789") == std::string::npos &&
           text.size() < 10;
  };
  if (dash == std::string::npos || !digits(rest.substr(0, dash)) ||
      (rest.substr(dash + 1) != "0" && !digits(rest.substr(dash + 1))))
    return std::nullopt;
  return std::pair{std::stoul(rest.substr(0, dash)), std::stoul(rest.substr(dash + 1))};
}

// Removes a partial that a run which has ended left in the folder open as `parent`, when it is exactly what this
// program makes: a folder of this user's, holding nothing or the one file of OUT's name, also this user's. Anything
// else there is left as it is; nothing is removed below the partial.
void RemoveLeftPartial(int parent, const std::string& name, unsigned long pid, unsigned long n) {
  const int fd = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  struct stat status {};
  DIR* entries = ::fstat(fd, &status) == 0 && status.st_uid == ::geteuid() ? ::fdopendir(fd) : nullptr;
  if (!entries) {
    ::close(fd);
    return;
  }
  std::vector<std::string> files;
  bool sound = true;
  while (const dirent* entry = ::readdir(entries)) {
    const std::string file = entry->d_name;
    if (file == "." || file == "..") continue;
    struct stat kind {};
    sound = sound && ::fstatat(fd, file.c_str(), &kind, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(kind.st_mode) &&
            kind.st_uid == ::geteuid() && PartialName(file, pid, n) == name;
    files.push_back(file);
  }
  if (sound && files.size() <= 1) {
    for (const std::string& file : files) ::unlinkat(fd, file.c_str(), 0);
    ::unlinkat(parent, name.c_str(), AT_REMOVEDIR);
  }
  ::closedir(entries);  // closes fd too
}

}  // namespace

bool ProcessIsGone(pid_t pid) { return pid <= 0 || (::kill(pid, 0) != 0 && errno == ESRCH); }

std::string KindOfFile(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

void RequireReplaceableOutput(const fs::path& out) {
  struct stat status {};
  if (::stat(out.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return;
  struct stat link {};
  const bool linked = ::lstat(out.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
  throw Failure("cannot write " + out.string() + ": it is " + (linked ? "a symbolic link to " : "") +
                KindOfFile(status.st_mode) + ", not a file, and was left as it is.");
}

void SweepKilledRuns(const fs::path& folder) {
  const int parent = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (parent < 0) return;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    const auto numbers = PartialNumbers(name);
    if (!numbers || numbers->first > unsigned(std::numeric_limits<pid_t>::max())) continue;
    const auto pid = pid_t(numbers->first);
    if (pid == ::getpid() || !ProcessIsGone(pid)) continue;
    RemoveLeftPartial(parent, name, numbers->first, numbers->second);
  }
  ::close(parent);
}

// The temporary file keeps OUT's own name, in a hidden folder beside the file replaced: a plug-in that writes its
// file's name into the file (the path export's title) then writes OUT's name, and the rename stays on one disk.
OutputFile::OutputFile(fs::path out) : out_(std::move(out)), target_(FollowLinks(out_)) {
  RequireReplaceableOutput(target_);
  const fs::path folder = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
  SweepKilledRuns(folder);
  std::random_device random;
  folder_ = folder / PartialName(target_.filename().string(), ::getpid(), random() % 1000000);
  if (::mkdir(folder_.c_str(), 0700) != 0) {
    const int why = errno;
    folder_.clear();
    if (why == EACCES || why == EROFS || why == EPERM)
      throw Failure("cannot write " + out_.string() + ": the folder " + FolderOf(target_) +
                    " is not writable (the file is written beside it and then renamed over it).");
    throw Failure("cannot write " + out_.string() + ": " + Why(why) + ".");
  }
  temporary_ = folder_ / target_.filename();
  const int fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    const int why = errno;
    RemoveOwnFolder();
    throw Failure("cannot write " + out_.string() + ": " + Why(why) + ".");
  }
  ::close(fd);
}

OutputFile::~OutputFile() { RemoveOwnFolder(); }

// The run's own folder: what the plug-in wrote there goes (files only), and then the folder.
void OutputFile::RemoveOwnFolder() {
  if (folder_.empty()) return;
  std::error_code error;
  for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error))
    if (!it->is_directory(error)) ::unlink(it->path().c_str());
  ::rmdir(folder_.c_str());
  folder_.clear();
}

void OutputFile::Commit() {
  const int fd = ::open(temporary_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw Failure("cannot write " + out_.string() + ": " + Why(errno) + ".");
  struct stat replaced {};
  if (::stat(target_.c_str(), &replaced) == 0) {
    (void)::fchown(fd, uid_t(-1), replaced.st_gid);  // the group only where the owner may give it
    ::fchmod(fd, replaced.st_mode & 07777);
  } else {
    ::fchmod(fd, 0666 & ~CurrentUmask());
  }
  const bool synced = ::fsync(fd) == 0;
  const int why = errno;
  ::close(fd);
  if (!synced) throw Failure("cannot write " + out_.string() + ": " + Why(why) + ".");
  RequireReplaceableOutput(target_);  // again: what stands there may have changed while the work ran
  if (::rename(temporary_.c_str(), target_.c_str()) != 0)
    throw Failure("cannot write " + out_.string() + ": " + Why(errno) + ".");
  SyncFolder(target_.has_parent_path() ? target_.parent_path() : fs::path("."));
}

}  // namespace runner
