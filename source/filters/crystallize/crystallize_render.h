// Crystallize's distances and the rendering of output rows from the points.
#pragma once

#include <cstdint>

#include "filters/crystallize/crystallize.h"

namespace Project {

// The distance between two positions in sixteenths of a pixel, truncated; the differences are taken as int16.
std::int32_t CrystallizeDistance(std::int32_t px, std::int32_t py, std::int32_t qx, std::int32_t qy);

// Renders the record's output rectangle over the worker set (null: on this thread).
void RenderCrystallizeRect(const CrystallizeEngine& engine, WorkerSet* workers);

}  // namespace Project
