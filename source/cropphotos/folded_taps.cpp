/*
 * Folds a full list of taps into its radius, its centre and its leading half: 1, 4, 6, 4, 1
 * becomes 2, 6 and 1, 4.
 */
#include "cropphotos/folded_taps.h"

namespace Project::CropPhotos {

FoldedKernel FoldKernel(const std::vector<std::int32_t>& taps) {
  FoldedKernel kernel;
  kernel.radius = static_cast<std::int32_t>(taps.size() / 2);
  // Needs at least one tap, since even radius 0 reads taps[0].
  kernel.centre = taps[std::size_t(kernel.radius)];
  kernel.outer.assign(taps.begin(), taps.begin() + kernel.radius);
  return kernel;
}

}  // namespace Project::CropPhotos
