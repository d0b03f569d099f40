#pragma once
// Where the runner writes: a private temporary file beside the output, renamed over it only when the work is done.
// The file replaced keeps its mode and group; a symbolic link keeps pointing at the file it names, which is the
// one replaced. What runs that were killed left behind beside the output is swept first.

#include <sys/types.h>

#include <filesystem>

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
  std::filesystem::path out_;     // as the user named it
  std::filesystem::path target_;  // the file replaced: OUT, or the file that OUT links to
  std::filesystem::path folder_, temporary_;
};

// Removes the temporary folders beside OUT ('.NAME.part-PID-N') whose process has ended.
void SweepKilledRuns(const std::filesystem::path& folder);

// True when the process with this id has ended (or never was).
bool ProcessIsGone(pid_t pid);

}  // namespace runner
