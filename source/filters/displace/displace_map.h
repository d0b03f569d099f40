// Displace's work on one output tile.
#pragma once

#include <cstdint>

#include "filters/displace/displace.h"

namespace Project {

// Maps and samples the record's output tile over the workers.
void DisplaceTile(DisplaceEngine& engine);
// What each worker's scratch holds.
std::int16_t DisplaceJobBytes();

}  // namespace Project
