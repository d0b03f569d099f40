/*
 * Integer rectangle arithmetic, the point norm and the copying of found quadrilaterals into a
 * result list. Rectangles are half-open, and the size, area and union functions treat an inverted
 * one as empty, so callers may pass on an intersection that came out empty.
 */
#include "cropphotos/crop_types.h"

#include <algorithm>
#include <cmath>

namespace Project::CropPhotos {

IntRect SetIntRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  // The braces fill the fields in declaration order: arguments 1, 2, 3, 4 give top 2, left 1,
  // bottom 4, right 3.
  return IntRect{top, left, bottom, right};
}

bool IsIntRectEmpty(const IntRect& rect) { return rect.left >= rect.right || rect.top >= rect.bottom; }

std::int32_t IntRectWidth(const IntRect& rect) { return std::max(0, rect.right - rect.left); }

std::int32_t IntRectHeight(const IntRect& rect) { return std::max(0, rect.bottom - rect.top); }

void IntRectSize(const IntRect& rect, std::int32_t& width, std::int32_t& height) {
  width = IntRectWidth(rect);
  height = IntRectHeight(rect);
}

void GetIntRectEdges(const IntRect& rect, std::int32_t& left, std::int32_t& top, std::int32_t& right,
                     std::int32_t& bottom) {
  left = rect.left, top = rect.top, right = rect.right, bottom = rect.bottom;
}

void GetIntRectOriginAndSize(const IntRect& rect, std::int32_t& left, std::int32_t& top, std::int32_t& width,
                             std::int32_t& height) {
  left = rect.left, top = rect.top;
  IntRectSize(rect, width, height);
}

double IntRectArea(const IntRect& rect) {
  // Converted before multiplying, because 100000 by 100000 would overflow 32 bits.
  return static_cast<double>(IntRectWidth(rect)) * static_cast<double>(IntRectHeight(rect));
}

bool IntersectIntRect(const IntRect& a, const IntRect& b, IntRect& out) {
  // Disjoint inputs give an inverted rectangle: columns 0 to 10 and 20 to 30 yield left 20, right
  // 10, which counts as width 0.
  out = IntRect{std::max(a.top, b.top), std::max(a.left, b.left), std::min(a.bottom, b.bottom),
                std::min(a.right, b.right)};
  return !IsIntRectEmpty(out);
}

IntRect UnionIntRect(const IntRect& a, const IntRect& b) {
  const bool aEmpty = IsIntRectEmpty(a), bEmpty = IsIntRectEmpty(b);
  if (aEmpty && bEmpty) return IntRect{};
  if (aEmpty) return b;
  if (bEmpty) return a;
  return IntRect{std::min(a.top, b.top), std::min(a.left, b.left), std::max(a.bottom, b.bottom),
                 std::max(a.right, b.right)};
}

double PointNorm(const Point2D& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

void AppendPhotoQuads(const FoundList& found, QuadList& quads) {
  // Appends in order and keeps whatever quads already holds.
  for (const FoundPhoto& photo : found) quads.push_back(photo.quad);
}

}  // namespace Project::CropPhotos
