/*
 * Holds the work done at or below the total and hands both to the host's callback as 32-bit
 * integers.
 */
#include "cropphotos/progress.h"

#include <cstdint>

namespace Project::CropPhotos {
namespace {

constexpr double kCounterLimit = 2147483647.0;

}  // namespace

bool GsProgress::TestAbort() { return abortEnabled_ && abortTest_ && abortTest_() != 0; }

void GsProgress::SetDone(double value) {
  done_ = value;
  if (value > total_) done_ = total_;
  Report();
}

void GsProgress::Report() {
  if (!progressEnabled_ || !progressReport_) return;
  if (total_ <= kCounterLimit) {
    progressReport_(static_cast<std::int32_t>(done_), static_cast<std::int32_t>(total_));
  } else {
    // One factor for both keeps their ratio: a total of 4294967294 gives 0.5, so 1000 done is
    // reported as 500.
    const double scale = kCounterLimit / total_;
    progressReport_(static_cast<std::int32_t>(done_ * scale), static_cast<std::int32_t>(kCounterLimit));
  }
}

}  // namespace Project::CropPhotos
