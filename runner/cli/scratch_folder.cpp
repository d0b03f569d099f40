/*
 * Settles who owns the scratch folder before deleting anything in it. PrepareScratchFolder takes
 * the path from ScratchFolder, throws Failure if the folder is unacceptable, and only then sweeps.
 * The sweep is best effort: a listing error ends it, and a file that cannot be removed is passed
 * over.
 */
#include "cli/scratch_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "cli/errors.h"
#include "cli/output_file.h"

namespace runner {
namespace {

namespace fs = std::filesystem;

constexpr const char* kScratchMarker = "_TVM_";

std::string UserName(uid_t uid) {
  if (const passwd* user = ::getpwuid(uid)) return user->pw_name;
  return "number " + std::to_string(uid);
}

}  // namespace

// As the module chooses it: TMPDIR when it is a whole path to a folder that exists, else /tmp.
fs::path ScratchFolder() {
  const char* chosen = std::getenv("TMPDIR");
  struct stat status {};
  // stat follows links, so TMPDIR may itself be a link to a folder.
  const bool usable = chosen && chosen[0] == '/' && ::stat(chosen, &status) == 0 && S_ISDIR(status.st_mode);
  return fs::path(usable ? chosen : "/tmp") / ("Lumenvale-" + std::to_string(::geteuid()));
}

void PrepareScratchFolder() {
  const fs::path folder = ScratchFolder();
  struct stat status {};
  // lstat describes a link itself; with stat the link test below could never match.
  if (::lstat(folder.c_str(), &status) != 0) return;  // made when it is first needed
  const std::string advice = ": remove it, or set TMPDIR to a folder of your own.";
  if (S_ISLNK(status.st_mode))
    throw Failure("the scratch folder " + folder.string() + " is a symbolic link, not a folder" + advice);
  if (!S_ISDIR(status.st_mode)) throw Failure("the scratch folder " + folder.string() + " is not a folder" + advice);
  if (status.st_uid != ::geteuid())
    throw Failure("the scratch folder " + folder.string() + " belongs to the user " + UserName(status.st_uid) + advice);
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.find(kScratchMarker) == std::string::npos) continue;
    char* rest = nullptr;
    const long pid = std::strtol(name.c_str(), &rest, 10);
    // For "12_34_TVM_5" strtol gives 12 and leaves rest at the first '_'; without leading digits
    // rest stays at the start of the name. This process's own files are kept.
    if (rest == name.c_str() || *rest != '_' || pid == ::getpid() || !ProcessIsGone(pid_t(pid))) continue;
    struct stat file {};
    if (::lstat(it->path().c_str(), &file) != 0 || !S_ISREG(file.st_mode) || file.st_uid != ::geteuid()) continue;
    std::error_code ignored;
    fs::remove(it->path(), ignored);
  }
}

}  // namespace runner
