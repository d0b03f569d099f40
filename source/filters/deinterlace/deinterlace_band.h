// One band of De-Interlace: the rows of one plane from the band's top, written from the kept rows around them.
#pragma once

#include <cstdint>

#include "filters/deinterlace/deinterlace.h"

namespace Project {

struct DeinterlaceBand {
  const std::uint8_t* input;
  std::int32_t inputRowBytes;
  std::int32_t inputColumnBytes;
  std::uint8_t* output;
  std::int32_t outputRowBytes;
  std::int32_t outputColumnBytes;
  std::int32_t columns;
  std::int32_t rowsInside;  // rows of the band that lie inside the filter rectangle
  bool first;               // the band starts at the filter top
  DeinterlaceField eliminate;
  DeinterlaceFill create;
};

// False for a depth other than 8, 16 or 32.
bool ProcessDeinterlaceBand(const DeinterlaceBand& band, std::int32_t depth);

}  // namespace Project
