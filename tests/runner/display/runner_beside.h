#pragma once
// The runner started beside the test, so that the test can work its dialog, signal it and wait for it to end.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "runner_process.h"

namespace standin::test {

// Polls a condition every 20 ms for at most `seconds`; answers the condition.
template <typename Condition>
bool WaitUntil(Condition condition, double seconds = 20) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// Runs a shell script (bash) in the folder; answers whether it exited 0.
inline bool Script(const TemporaryFolder& folder, const std::string& text) {
  const auto path = folder / "script.sh";
  std::ofstream(path) << "set -u\ncd '" << folder.Path().string() << "'\n" << text << "\n";
  return std::system(("bash '" + path.string() + "'").c_str()) == 0;
}

class RunnerBeside {
 public:
  // The arguments are the runner's own words; `environment` holds NAME=VALUE settings added for it alone.
  RunnerBeside(const TemporaryFolder& folder, const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment = {})
      : folder_(folder) {
    pid_ = fork();
    if (pid_ != 0) return;
    if (chdir(folder.Path().c_str()) != 0) _exit(125);
    const int out = open("out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open("err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(125);
    for (const std::string& setting : environment) putenv(const_cast<char*>(setting.c_str()));
    const std::string runner = Runner().string();
    std::vector<char*> argv{const_cast<char*>(runner.c_str())};
    for (const std::string& word : arguments) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    execv(runner.c_str(), argv.data());
    _exit(126);
  }
  ~RunnerBeside() {
    if (!ended_) Finish(0);
  }
  RunnerBeside(const RunnerBeside&) = delete;
  RunnerBeside& operator=(const RunnerBeside&) = delete;

  pid_t Pid() const { return pid_; }
  void Signal(int signal) const { kill(pid_, signal); }

  // Waits for the runner to end by itself within `seconds`, else kills it; answers what it said, with exit -1 when
  // it had to be killed or ended by a signal.
  Outcome Finish(double seconds = 20) {
    int status = 0;
    const bool ended = WaitUntil([&] { return waitpid(pid_, &status, WNOHANG) == pid_; }, seconds);
    if (!ended) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
    }
    ended_ = true;
    const int exit = ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return {exit, Slurp(folder_ / "out.txt"), Slurp(folder_ / "err.txt")};
  }

 private:
  const TemporaryFolder& folder_;
  pid_t pid_ = -1;
  bool ended_ = false;
};

}  // namespace standin::test
