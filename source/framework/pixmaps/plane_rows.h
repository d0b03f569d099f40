// The descriptor through which every pixel operation reaches the samples of a rectangle: one pointer per plane to
// the rectangle's top-left sample, the rectangle itself and the row and sample sizes. The pointer array grows in
// groups of four, so describing again with the same plane count never allocates.
#pragma once

#include <cstdint>

#include "framework/pixmaps/core_links.h"

namespace Tarvo {

class CPlaneRows {
 public:
  CPlaneRows() = default;
  CPlaneRows(const CPlaneRows& other);
  CPlaneRows& operator=(const CPlaneRows& other);
  ~CPlaneRows();

  // A negative count is taken as 0; every entry becomes null.
  void SetPlanes(std::int32_t first, std::int32_t count);
  void SetRowBytes(std::int32_t bytes) {
    rowBytes = bytes;
    rowBits = 8 * bytes;
  }
  void SetDepth(std::int32_t bits) {
    depthBits = bits;
    depthBytes = bits / 8;
  }
  // An empty description: no array, every field 0.
  void Clear();

  std::uint8_t** planes = nullptr;
  std::int32_t bitOffset = 0;
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t firstPlane = 0;
  std::int32_t planeCount = 0;
  std::int32_t rowBits = 0;
  std::int32_t rowBytes = 0;
  std::int32_t depthBits = 0;
  std::int32_t depthBytes = 0;

  // Row `row` of described plane `plane`.
  std::uint8_t* Row(std::int32_t plane, std::int32_t row) const {
    return planes[plane] + static_cast<std::int64_t>(row) * rowBytes;
  }

 private:
  void Reserve(std::int32_t count);
  std::int32_t capacity_ = 0;
};

void GetRectOfPlaneRows(const CPlaneRows& rows, CRectL& out);

}  // namespace Tarvo
