// Filling the part of a buffered rectangle that lies outside its pixmap.
#include <algorithm>

#include "framework/pixmaps/region_cache.h"

namespace Tarvo {

namespace {

template <class Sample>
Sample* RowOf(const CPlaneRows& rows, std::int32_t plane, std::int32_t row) {
  return reinterpret_cast<Sample*>(rows.Row(plane, row));
}

template <class Sample>
void FillConstant(const CPlaneRows& rows, const CRectL& rect, const CRectL& inside, const void* values) {
  const auto* fill = static_cast<const Sample*>(values);
  const std::int32_t width = rect.Width();
  const std::int32_t insideTop = inside.top - rect.top;
  const std::int32_t insideBottom = inside.bottom - rect.top;
  const std::int32_t insideLeft = inside.left - rect.left;
  const std::int32_t insideRight = inside.right - rect.left;
  for (std::int32_t plane = 0; plane < rows.planeCount; ++plane) {
    const Sample value = fill[plane];
    for (std::int32_t row = 0; row < rect.Height(); ++row) {
      Sample* samples = RowOf<Sample>(rows, plane, row);
      if (row < insideTop || row >= insideBottom) {
        std::fill(samples, samples + width, value);
      } else {
        std::fill(samples, samples + insideLeft, value);
        std::fill(samples + insideRight, samples + width, value);
      }
    }
  }
}

template <class Sample>
void FillEdge(const CPlaneRows& rows, const CRectL& rect, const CRectL& inside) {
  const std::int32_t width = rect.Width();
  const std::int32_t height = rect.Height();
  const std::int32_t insideTop = inside.top - rect.top;
  const std::int32_t insideBottom = inside.bottom - rect.top;
  const std::int32_t insideLeft = inside.left - rect.left;
  const std::int32_t insideRight = inside.right - rect.left;
  const std::size_t insideBytes = static_cast<std::size_t>(insideRight - insideLeft) * sizeof(Sample);
  for (std::int32_t plane = 0; plane < rows.planeCount; ++plane) {
    const Sample* firstRow = RowOf<Sample>(rows, plane, insideTop) + insideLeft;
    const Sample* lastRow = RowOf<Sample>(rows, plane, insideBottom - 1) + insideLeft;
    for (std::int32_t row = 0; row < insideTop; ++row) {
      std::copy_n(firstRow, insideBytes / sizeof(Sample), RowOf<Sample>(rows, plane, row) + insideLeft);
    }
    for (std::int32_t row = insideBottom; row < height; ++row) {
      std::copy_n(lastRow, insideBytes / sizeof(Sample), RowOf<Sample>(rows, plane, row) + insideLeft);
    }
    for (std::int32_t row = 0; row < height; ++row) {
      Sample* samples = RowOf<Sample>(rows, plane, row);
      std::fill(samples, samples + insideLeft, samples[insideLeft]);
      std::fill(samples + insideRight, samples + width, samples[insideRight - 1]);
    }
  }
}

}  // namespace

void FillOutsideConstant8(const CPlaneRows& rows, const CRectL& rect, const CRectL& inside, const void* values) {
  FillConstant<std::uint8_t>(rows, rect, inside, values);
}
void FillOutsideConstant16(const CPlaneRows& rows, const CRectL& rect, const CRectL& inside, const void* values) {
  FillConstant<std::uint16_t>(rows, rect, inside, values);
}
void FillOutsideConstant32(const CPlaneRows& rows, const CRectL& rect, const CRectL& inside, const void* values) {
  FillConstant<std::uint32_t>(rows, rect, inside, values);
}
void FillOutsideEdge8(const CPlaneRows& rows, const CRectL& rect, const CRectL& inside) {
  FillEdge<std::uint8_t>(rows, rect, inside);
}
void FillOutsideEdge16(const CPlaneRows& rows, const CRectL& rect, const CRectL& inside) {
  FillEdge<std::uint16_t>(rows, rect, inside);
}
void FillOutsideEdge32(const CPlaneRows& rows, const CRectL& rect, const CRectL& inside) {
  FillEdge<std::uint32_t>(rows, rect, inside);
}

}  // namespace Tarvo
