#pragma once
// A progress bar on standard error, drawn only when standard error is a terminal and the work has lasted a moment.

#include <chrono>
#include <cstdint>
#include <string>

namespace runner {

class ProgressBar {
 public:
  explicit ProgressBar(std::string label);
  ~ProgressBar();
  void Update(int32_t done, int32_t total);

 private:
  std::string label_;
  bool terminal_;
  bool shown_ = false;
  int lastPercent_ = -1;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace runner
