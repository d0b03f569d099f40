// The cell size that a dialog with a user's size previews at a reduced zoom: trunc(x x size + 0.5) with
// x = 1 / reduction as a float, never below 3; at full size, the user's size. Every reduction up to 24 and every
// size from 3 to 300 are compared with what the dialog gives.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Project::testing {

template <class Previewed>
void ExpectCellSizesAtEveryReduction(Previewed previewed) {
  for (std::int32_t reduction = 1; reduction <= 24; ++reduction) {
    const float scale = 1.0F / static_cast<float>(reduction);
    for (std::int16_t size = 3; size <= 300; ++size) {
      const auto scaled = static_cast<std::int32_t>(std::trunc(scale * static_cast<float>(size) + 0.5F));
      const std::int32_t expected = reduction == 1 ? size : std::max(scaled, 3);
      ASSERT_EQ(previewed(reduction, size), expected) << "reduction " << reduction << " size " << size;
    }
  }
}

}  // namespace Project::testing
