// The resampling weights of one scaler axis. An entry says which source samples make one destination sample: the
// first weighted by the first weight, the last by the last weight, every one between by 1 (only the first weight
// applies when both indices are equal). Indices are absolute source coordinates.
#pragma once

#include <cstdint>
#include <vector>

namespace Tarvo {

struct ScaleWeight {
  float firstWeight;
  float lastWeight;
  std::int32_t firstIndex;
  std::int32_t lastIndex;
};
static_assert(sizeof(ScaleWeight) == 16);

enum class AxisMode : std::int32_t { Copy = 0, Area = 1, Bilinear = 2 };

// Area averaging from `sourceLength` samples at `sourceStart` down to `destinationLength`; answers the factor that
// turns an entry's weighted sum into a mean. A source sample cut by a destination boundary is shared by both
// entries.
float BuildAreaWeights(std::vector<ScaleWeight>& table, std::int32_t destinationLength, std::int32_t sourceLength,
                       std::int32_t sourceStart);
// Corner-aligned linear interpolation up to a longer destination: the first and last samples line up.
void BuildBilinearWeights(std::vector<ScaleWeight>& table, std::int32_t destinationLength, std::int32_t sourceLength,
                          std::int32_t sourceStart);

}  // namespace Tarvo
