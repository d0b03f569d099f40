// CRegion, the framework's area type: update areas, visible parts of views, what a control must redraw. It keeps
// whole points multiplied by 100 (region units) in a banded region of its own; copies are deep.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/geometry/rect.h"
#include "framework/core/geometry/screen_coordinates.h"

namespace Tarvo {

struct BandRegion;

// Owns one band region.
class CRegionImpl {
 public:
  CRegionImpl();
  CRegionImpl(const CRegionImpl& other);
  CRegionImpl& operator=(const CRegionImpl&) = delete;
  virtual ~CRegionImpl();

  BandRegion* Get() const { return region_; }
  // Adds a rectangle given in region units.
  void UnionRect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);

 private:
  BandRegion* region_;
};

class CRegion {
 public:
  enum class Operation { Union, Intersect, Difference, Xor };

  CRegion();
  CRegion(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
  explicit CRegion(const CRectL& rect);
  CRegion(const CRegion& other);
  CRegion(CRegion&& other) noexcept;
  CRegion(const CRegion& a, const CRegion& b, Operation operation);
  ~CRegion();

  CRegion& operator=(const CRegion& other);
  CRegion& operator=(CRegion&& other) noexcept;
  CRegion& operator=(const CRectL& rect);

  void SetRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
  void SetRect(const CRectL& rect);
  void MakeEmpty();
  // The outer rectangle minus the inner one.
  void SetFrame(const CRectL& outer, const CRectL& inner);
  void Offset(std::int32_t dx, std::int32_t dy);
  // Shrinks by dx on the left and the right and by dy at the top and the bottom; negative values grow.
  void Inset(std::int32_t dx, std::int32_t dy);

  bool IsEmpty() const;
  bool Contains(const CPointL& point) const;
  bool Intersects(const CRectL& rect) const;
  void GetBounds(CRectL& out) const;
  CRectL GetBounds() const;
  // The first min(n, box count) boxes as screen-style rectangles in points, in box order; returns how many.
  std::int32_t GetRects(ScreenRect* out, std::int32_t n) const;
  std::int32_t GetRectCount() const;

  // out = a op b, computed from a and b as they were; out may be either. True when out is not empty.
  static bool Union(const CRegion& a, const CRegion& b, CRegion& out);
  static bool Intersect(const CRegion& a, const CRegion& b, CRegion& out);
  static bool Difference(const CRegion& a, const CRegion& b, CRegion& out);
  static bool Xor(const CRegion& a, const CRegion& b, CRegion& out);

  // Equal areas have equal boxes.
  friend bool operator==(const CRegion& a, const CRegion& b);

  const BandRegion* GetBandRegion() const;

 private:
  BandRegion* Band();
  static bool Apply(Operation operation, const CRegion& a, const CRegion& b, CRegion& out);

  std::unique_ptr<CRegionImpl> impl_;
};

// The part of the first region inside the second, and the part outside it.
inline CRegion Intersection(const CRegion& a, const CRegion& b) { return CRegion(a, b, CRegion::Operation::Intersect); }
inline CRegion Without(const CRegion& a, const CRegion& b) { return CRegion(a, b, CRegion::Operation::Difference); }

}  // namespace Tarvo
