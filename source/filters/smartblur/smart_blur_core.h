// The strip processing of Smart Blur.
#pragma once

#include <cstdint>

#include "filters/smartblur/smart_blur.h"

namespace Project {

struct SmartBlurRun {
  SmartBlurEngine* engine;
  std::int32_t rows;
  std::int32_t columns;
  std::int32_t planes;
  SmartBlurParams params;
  std::int64_t budget;          // bytes for the working rows
  bool preview;                 // the delivered buffers hold the whole rectangle; no strip is asked for
  std::int64_t bandBudget = 0;  // bytes for the strips that run at once on the workers, at least `budget`
};

// The result: 0, -108 when the budget gives no strip of two rows or the working memory cannot be had, -128 when
// the user stopped the run, or the host's status from fetching a strip.
std::int16_t SmartBlurCore(const SmartBlurRun& run);

// The constants of a radius, threshold and plane count, and the influence table's reach at a scale.
struct SmartBlurConstants {
  float fidelityScale;  // O
  float relaxation;     // o
  float slope;          // Q
  std::int32_t fidelity;
  std::int32_t activityLimit;
  std::int32_t edgeLimit;
  float smallestScale;
};
SmartBlurConstants SmartBlurConstantsOf(float radius, float threshold, std::int32_t planes);
struct SmartBlurReach {
  std::int32_t linear;  // c1: entries that grow by the slope
  std::int32_t end;     // c2: the first entry that is 0
};
SmartBlurReach SmartBlurReachAt(float radius, const SmartBlurConstants& constants, float scale);

}  // namespace Project
