// Wave's generators, tables and coordinate map.
#pragma once

#include <cstdint>

#include "filters/common/coordinates.h"
#include "filters/wave/wave.h"

namespace Project {

// Draws the generators and fills the tables for the run's geometry; 1 when the abort test stopped it. May throw
// bad_alloc.
std::int16_t BuildWaveTables(WaveEngine& engine);
void FreeWaveTables(WaveEngine& engine);
void MapWaveRows(const WaveEngine& engine, const MapJob& job);

}  // namespace Project
