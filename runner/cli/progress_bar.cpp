/*
 * Redraws one status line in place: each new percentage starts with a carriage return, and the
 * destructor blanks the line if anything was drawn.
 */
#include "cli/progress_bar.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace runner {
namespace {

constexpr auto kDelay = std::chrono::milliseconds(400);
constexpr int kWidth = 40;

}  // namespace

ProgressBar::ProgressBar(std::string label)
    : label_(std::move(label)), terminal_(isatty(STDERR_FILENO) == 1), start_(std::chrono::steady_clock::now()) {}

ProgressBar::~ProgressBar() {
  // The bar takes the label plus 48 characters, so the label plus 50 spaces covers it.
  if (shown_) std::fprintf(stderr, "\r%*s\r", int(label_.size()) + kWidth + 10, "");
}

void ProgressBar::Update(int32_t done, int32_t total) {
  if (!terminal_ || total <= 0) return;
  if (!shown_ && std::chrono::steady_clock::now() - start_ < kDelay) return;
  // Widened before multiplying: done * 100 would overflow 32 bits once done passes 21,474,836.
  const int percent = int(std::clamp<int64_t>(int64_t(done) * 100 / total, 0, 100));
  if (percent == lastPercent_) return;
  lastPercent_ = percent;
  shown_ = true;
  // Rounds down, so 99% fills 39 cells and only 100% fills all 40.
  const int filled = percent * kWidth / 100;
  std::fprintf(stderr, "\r%s [%s%s] %3d%%", label_.c_str(), std::string(size_t(filled), '#').c_str(),
               std::string(size_t(kWidth - filled), ' ').c_str(), percent);
  std::fflush(stderr);
}

}  // namespace runner
