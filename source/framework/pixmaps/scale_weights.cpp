/*
 * Fills one axis's weight table with an entry per destination sample, the area builder carrying a
 * cut source sample over from entry to entry, the bilinear builder computing each entry on its
 * own.
 */
#include "framework/pixmaps/scale_weights.h"

namespace Tarvo {

float BuildAreaWeights(std::vector<ScaleWeight>& table, std::int32_t destinationLength, std::int32_t sourceLength,
                       std::int32_t sourceStart) {
  const double destination = destinationLength;
  const double source = sourceLength;
  table.resize(static_cast<std::size_t>(destinationLength));
  double endOfPrevious = 0.0;  // where the previous destination sample ended, in source samples
  double leftOver = 0.0;       // the part of the last source sample that the previous entry left
  float sharedWeight = 0.0f;   // the weight the shared sample gets in the next entry
  std::int32_t index = sourceStart;
  for (std::int32_t i = 1; i <= destinationLength; ++i) {
    ScaleWeight& entry = table[static_cast<std::size_t>(i - 1)];
    entry.firstIndex = sharedWeight > 0 ? index - 1 : index;
    entry.firstWeight = sharedWeight > 0 ? sharedWeight : 1.0f;
    const double end = source * i / destination;
    // For 3 samples into 2, entry 0 ends at 1.5 and takes sample 0 whole and half of sample 1;
    // entry 1 takes the other half and sample 2, and the returned factor is 2/3.
    double span = end - endOfPrevious - leftOver;
    while (span > 1.0) {
      span -= 1.0;
      ++index;
    }
    const auto weight = static_cast<float>(span);
    if (weight > 0) {
      entry.lastWeight = weight;
      entry.lastIndex = index;
    } else {
      // Nothing of the sample at index is used, so the entry ends on the one before; the next
      // entry then starts with that sample at weight 1.
      entry.lastWeight = 1.0f;
      entry.lastIndex = index - 1;
    }
    leftOver = 1.0 - span;
    sharedWeight = 1.0f - weight;
    ++index;
    endOfPrevious = end;
  }
  return static_cast<float>(destination / source);
}

void BuildBilinearWeights(std::vector<ScaleWeight>& table, std::int32_t destinationLength, std::int32_t sourceLength,
                          std::int32_t sourceStart) {
  table.resize(static_cast<std::size_t>(destinationLength));
  for (std::int32_t i = 0; i < destinationLength; ++i) {
    ScaleWeight& entry = table[static_cast<std::size_t>(i)];
    // 3 samples into 5 give positions 0, 0.5, 1, 1.5 and 2.
    const double position = static_cast<double>(sourceLength - 1) * i / (destinationLength - 1);
    const auto whole = static_cast<std::int32_t>(position);
    const auto fraction = static_cast<float>(position - whole);
    if (fraction > 0 && fraction < 1) {
      entry = ScaleWeight{1.0f - fraction, fraction, sourceStart + whole, sourceStart + whole + 1};
    } else if (fraction <= 0) {
      entry = ScaleWeight{1.0f, 0.0f, sourceStart + whole, sourceStart + whole};
    } else {
      // A fraction just below 1 can round to 1.0f, which means the next sample alone.
      entry = ScaleWeight{1.0f, 0.0f, sourceStart + whole + 1, sourceStart + whole + 1};
    }
  }
}

}  // namespace Tarvo
