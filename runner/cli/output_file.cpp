#include "cli/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <random>
#include <string>

#include "cli/errors.h"

namespace runner {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPartMarker = ".part-";
constexpr int kMostLinks = 40;  // as the system's own limit on links followed in one name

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

}  // namespace

bool ProcessIsGone(pid_t pid) { return pid <= 0 || (::kill(pid, 0) != 0 && errno == ESRCH); }

void SweepKilledRuns(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    const auto marker = name.rfind(kPartMarker);
    if (name.size() < 2 || name[0] != '.' || marker == std::string::npos) continue;
    const std::string rest = name.substr(marker + std::strlen(kPartMarker));
    char* end_of_pid = nullptr;
    const long pid = std::strtol(rest.c_str(), &end_of_pid, 10);
    if (end_of_pid == rest.c_str() || *end_of_pid != '-') continue;
    struct stat status {};
    if (::lstat(it->path().c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid()) continue;
    if (pid == ::getpid() || !ProcessIsGone(pid_t(pid))) continue;
    std::error_code ignored;
    fs::remove_all(it->path(), ignored);
  }
}

// The temporary file keeps OUT's own name, in a hidden folder beside the file replaced: a plug-in that writes its
// file's name into the file (the path export's title) then writes OUT's name, and the rename stays on one disk.
OutputFile::OutputFile(fs::path out) : out_(std::move(out)), target_(FollowLinks(out_)) {
  const fs::path folder = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
  SweepKilledRuns(folder);
  std::random_device random;
  // Built in steps: one long concatenation sets off a false overlap warning of the compiler.
  std::string name = ".";
  name += target_.filename().string();
  name += kPartMarker;
  name += std::to_string(::getpid()) + "-" + std::to_string(random() % 1000000);
  folder_ = folder / name;
  if (::mkdir(folder_.c_str(), 0700) != 0) {
    const int why = errno;
    if (why == EACCES || why == EROFS || why == EPERM)
      throw Failure("cannot write " + out_.string() + ": the folder " + FolderOf(target_) +
                    " is not writable (the file is written beside it and then renamed over it).");
    throw Failure("cannot write " + out_.string() + ": " + std::strerror(why) + ".");
  }
  temporary_ = folder_ / target_.filename();
  const int fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) throw Failure("cannot write " + out_.string() + ": " + std::strerror(errno) + ".");
  ::close(fd);
}

OutputFile::~OutputFile() {
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

void OutputFile::Commit() {
  const int fd = ::open(temporary_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw Failure("cannot write " + out_.string() + ": " + std::strerror(errno) + ".");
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
  if (!synced)
    throw Failure("cannot write " + out_.string() + ": " +
                  (why == ENOSPC ? std::string("the disk is full") : std::strerror(why)) + ".");
  if (::rename(temporary_.c_str(), target_.c_str()) != 0)
    throw Failure("cannot write " + out_.string() + ": " + std::strerror(errno) + ".");
  SyncFolder(target_.has_parent_path() ? target_.parent_path() : fs::path("."));
}

}  // namespace runner
