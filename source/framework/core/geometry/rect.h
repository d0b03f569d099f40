// Rectangles of the plane, right and bottom exclusive, y growing downwards; empty when left >= right or
// top >= bottom. CRectD is the double-precision twin; converting to CRectL truncates toward zero.
#pragma once

#include <cstdint>

#include "framework/core/geometry/point.h"

namespace Tarvo {

struct CRectD;

struct CRectL {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;

  constexpr CRectL() = default;
  constexpr CRectL(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b)
      : left(l), top(t), right(r), bottom(b) {}
  explicit CRectL(const CRectD& rect);

  constexpr std::int32_t Width() const { return right - left; }
  constexpr std::int32_t Height() const { return bottom - top; }
  constexpr bool IsEmpty() const { return left >= right || top >= bottom; }
  friend bool operator==(const CRectL&, const CRectL&) = default;
};

struct CRectD {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  constexpr CRectD() = default;
  constexpr CRectD(double l, double t, double r, double b) : left(l), top(t), right(r), bottom(b) {}
  explicit constexpr CRectD(const CRectL& rect)
      : left(rect.left), top(rect.top), right(rect.right), bottom(rect.bottom) {}

  friend bool operator==(const CRectD&, const CRectD&) = default;
};

// Each value truncated toward zero.
CRectL ToRectL(const CRectD& rect);
CRectL ToRectL(double left, double top, double right, double bottom);

// The common part of two rectangles; all zero when they do not overlap.
CRectL Intersect(const CRectL& a, const CRectL& b);

}  // namespace Tarvo
