// The dots of Color Halftone: the radius of each mean level and the 256 anti-aliased dot images of a cell.
#pragma once

#include <cstdint>
#include <vector>

#include "os/fixed_point.h"

namespace Project {

inline constexpr int kHalftoneLevels = 256;

// The dot radius of a mean level as a 16.16 fraction of the largest radius: discs of that radius on a square
// lattice of spacing r x sqrt 2 cover (255 - level) / 255 of the plane.
Tarvo::os::Fixed HalftoneRadiusFraction(int level);

// Square root in 16.16 by Newton's iteration, from the estimate given (at least the root).
Tarvo::os::Fixed HalftoneRoot(std::int64_t square, Tarvo::os::Fixed estimate);

// The 256 cells of (2r)^2 bytes, level after level: 255 leaves the plane, 0 clears it, v scales it by v / 256.
// The quarter buffer and height table are the caller's working memory.
void BuildHalftoneDotImages(std::int32_t radius, std::uint8_t* images, std::uint8_t* quarter,
                            Tarvo::os::Fixed* heights);

}  // namespace Project
