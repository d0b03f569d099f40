// The three nearest of the points offered so far, nearest first, for the cell filters' blending near cell borders.
// A point no nearer than one already held comes after it: a tie keeps the point offered first.
#pragma once

#include <cstdint>

namespace Project {

struct ThreeNearest {
  std::int32_t distance[3];
  std::int32_t point[3];

  void Offer(std::int32_t d, std::int32_t k) {
    if (d < distance[0]) {
      distance[2] = distance[1], point[2] = point[1];
      distance[1] = distance[0], point[1] = point[0];
      distance[0] = d, point[0] = k;
    } else if (d < distance[1]) {
      distance[2] = distance[1], point[2] = point[1];
      distance[1] = d, point[1] = k;
    } else if (d < distance[2]) {
      distance[2] = d, point[2] = k;
    }
  }
};

}  // namespace Project
