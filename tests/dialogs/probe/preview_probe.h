// What the preview probe module saw: the pictures its dialog handed to the display procedure, one for each zoom it
// was asked to show, with the part of the image each shows.
#pragma once

#include <cstdint>

namespace preview_probe {

inline constexpr int kMostShots = 4;

struct Shot {
  double zoom;
  std::int32_t top, left, bottom, right;  // the part of the image shown, in image pixels
  std::int32_t reduction;                 // each shown pixel stands for reduction x reduction image pixels
  std::int32_t width, height;             // of the pixel map, in buffer pixels
  std::int32_t columnBytes;
  std::int64_t rowBytes;
  const std::uint8_t* pixels;  // width x height pixels of columnBytes each, rows packed
};

struct Plan {
  std::int32_t paneWidth, paneHeight;
  int zooms;
  double zoom[kMostShots];
};

using SetPlanProc = void (*)(const Plan* plan);
using ShotsProc = const Shot* (*)(int* count);

}  // namespace preview_probe
