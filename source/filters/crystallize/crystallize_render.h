// Crystallize's distances and the rendering of output rows from the points.
#pragma once

#include <cmath>
#include <cstdint>

#include "filters/crystallize/crystallize.h"

namespace Project {

inline constexpr float kCrystallizeDistanceScale = 16384.0f;

// The distance between two positions in sixteenths of a pixel, truncated; the differences are taken as int16.
inline std::int32_t CrystallizeDistance(std::int32_t px, std::int32_t py, std::int32_t qx, std::int32_t qy) {
  const float a = static_cast<float>(static_cast<std::int16_t>(qx - px)) / kCrystallizeDistanceScale;
  const float b = static_cast<float>(static_cast<std::int16_t>(qy - py)) / kCrystallizeDistanceScale;
  return static_cast<std::int32_t>(std::sqrt(a * a + b * b) * kCrystallizeDistanceScale);
}

// Renders the record's output rectangle over the worker set (null: on this thread).
void RenderCrystallizeRect(const CrystallizeEngine& engine, WorkerSet* workers);

}  // namespace Project
