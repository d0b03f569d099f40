// The points of Pointillize and the rendering of output rows from them.
#pragma once

#include <cstdint>

#include "filters/pointillize/pointillize.h"

namespace Project {

// The rows of the record's output rectangle that one worker renders, relative to its top.
struct PointillizeJob {
  const PointillizeEngine* engine;
  std::int32_t firstRow;
  std::int32_t endRow;
};

// The worker callback.
void PointillizeRenderRows(void* job, std::int32_t index, std::int32_t count);

}  // namespace Project
