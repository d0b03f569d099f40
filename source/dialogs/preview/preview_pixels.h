// Copies between the host's delivered rectangles and the preview buffers: each pixel repeated for a magnified
// picture or every step-th taken for a thinned one, clipped to the picture and the allocation, and blended through
// the selection where the host masks the result.
#pragma once

#include <cstdint>

#include "dialogs/preview/preview_cycle.h"

namespace Project::preview {

// A delivered rectangle of the host and where its pixels go in a buffer: the image position of the buffer's first
// pixel, each pixel written repeat x repeat times, or only every step-th pixel taken.
struct Placement {
  std::int32_t originRow = 0;
  std::int32_t originColumn = 0;
  std::int32_t repeat = 1;
  std::int32_t step = 1;
};

struct Plane {
  const std::uint8_t* data;  // the delivered pixels, at the first sample to copy
  PreviewRect rect;
  std::int64_t rowBytes;
  std::int64_t pixelBytes;
};

struct Target {
  std::uint8_t* data;
  std::int64_t rowBytes;
  std::int64_t pixelBytes;
  std::int32_t samples;  // to copy per pixel
  std::int32_t columns;  // written at most: the display columns within the allocation
  std::int32_t rows;
};

struct MaskView {
  const std::uint8_t* data = nullptr;
  PreviewRect rect;
  std::int64_t rowBytes = 0;

  std::uint32_t At(std::int32_t row, std::int32_t column) const {
    if (row < rect.top || row >= rect.bottom || column < rect.left || column >= rect.right) return 255;
    return data[(row - rect.top) * rowBytes + (column - rect.left)];
  }
};

// At the record's depth: 8, 16 or 32 bits a sample. Without a mask the samples are copied.
void PutPixels(std::int32_t depth, const Plane& from, const Placement& at, const Target& to, const MaskView* mask);

}  // namespace Project::preview
