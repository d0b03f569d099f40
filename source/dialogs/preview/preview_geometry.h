// Rectangles of the preview: reduction by a factor with the edges rounded outward, intersection, and the
// record's 16-bit rectangles.
#pragma once

#include <algorithm>
#include <cstdint>

#include "abi/filter_record.h"
#include "dialogs/preview/preview_cycle.h"

namespace Project::preview {

inline std::int32_t FloorDiv(std::int32_t value, std::int32_t by) {
  return value >= 0 ? value / by : -((-value + by - 1) / by);
}
inline std::int32_t CeilDiv(std::int32_t value, std::int32_t by) { return -FloorDiv(-value, by); }

// Top and left rounded down, bottom and right rounded up.
inline PreviewRect Reduce(const PreviewRect& rect, std::int32_t by) {
  return {FloorDiv(rect.top, by), FloorDiv(rect.left, by), CeilDiv(rect.bottom, by), CeilDiv(rect.right, by)};
}

inline PreviewRect Intersection(const PreviewRect& a, const PreviewRect& b) {
  PreviewRect r{std::max(a.top, b.top), std::max(a.left, b.left), std::min(a.bottom, b.bottom),
                std::min(a.right, b.right)};
  return r.Empty() ? PreviewRect{} : r;
}

inline PreviewRect FromRecord(const abi::Rect16& rect) { return {rect.top, rect.left, rect.bottom, rect.right}; }

inline abi::Rect16 ToRecord(const PreviewRect& rect) {
  auto edge = [](std::int32_t v) { return static_cast<std::int16_t>(std::clamp<std::int32_t>(v, -32768, 32767)); };
  return {edge(rect.top), edge(rect.left), edge(rect.bottom), edge(rect.right)};
}

}  // namespace Project::preview
