#pragma once
// Where the runner writes: a private temporary file beside the output, renamed over it only when the work is done.
// The file replaced keeps its mode and group; a symbolic link keeps pointing at the file it names, which is the
// one replaced. Only a regular file is ever replaced: a device, a pipe, a socket or a folder (or a link to one) is
// refused and left as it is. What runs that were killed left behind beside the output is swept first.

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace runner {

class OutputFile {
 public:
  explicit OutputFile(std::filesystem::path out);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // The file to write, under OUT's own name, readable by its owner only until it is committed.
  const std::filesystem::path& Temporary() const { return temporary_; }
  // Gives the temporary file the replaced file's mode, flushes it to the disk and renames it over the target.
  void Commit();

 private:
  void RemoveOwnFolder();

  std::filesystem::path out_;     // as the user named it
  std::filesystem::path target_;  // the file replaced: OUT, or the file that OUT links to
  std::filesystem::path folder_, temporary_;
};

// Throws Failure when something other than a regular file stands at OUT, or where its links lead; a missing OUT is
// fine.
void RequireReplaceableOutput(const std::filesystem::path& out);

// Removes the temporary folders beside OUT ('.NAME.part-PID-N', NAME shortened where the whole would be too long)
// whose process has ended, when they hold nothing but what the runner writes there.
void SweepKilledRuns(const std::filesystem::path& folder);

// "a folder", "a device", "a named pipe", "a socket".
std::string KindOfFile(mode_t mode);

// True when the process with this id has ended (or never was).
bool ProcessIsGone(pid_t pid);

}  // namespace runner
