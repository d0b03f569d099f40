// Integer kernels folded about their centre tap and run a tap at a time over whole rows, so that the loops
// vectorise. A symmetric kernel multiplies the sum of each pair of samples at the same distance from the centre
// once, an antisymmetric one their difference; the integer sums are exact in any order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Project::CropPhotos {

// Taps k = 0 .. radius - 1 and the centre; tap 2 radius - k is tap k (symmetric) or its negative (antisymmetric).
struct FoldedKernel {
  std::int32_t radius = 0;
  std::int32_t centre = 0;
  std::vector<std::int32_t> outer;
};

// From the 2 radius + 1 taps of a kernel that is symmetric or antisymmetric about its centre.
FoldedKernel FoldKernel(const std::vector<std::int32_t>& taps);

// out[x] = sum over k of tap k * at[x + k * step], x = 0 .. count - 1, for a symmetric kernel: along a row (step 1)
// or down a column (step = the row stride).
inline void SymmetricTaps(const std::int32_t* at, std::ptrdiff_t step, const FoldedKernel& kernel, std::int32_t* out,
                          std::int32_t count) {
  const std::int32_t r = kernel.radius;
  const std::int32_t* centre = at + r * step;
  for (std::int32_t x = 0; x < count; ++x) out[x] = kernel.centre * centre[x];
  for (std::int32_t k = 0; k < r; ++k) {
    const std::int32_t* before = at + k * step;
    const std::int32_t* after = at + (2 * r - k) * step;
    const std::int32_t tap = kernel.outer[std::size_t(k)];
    for (std::int32_t x = 0; x < count; ++x) out[x] += tap * (before[x] + after[x]);
  }
}

}  // namespace Project::CropPhotos
