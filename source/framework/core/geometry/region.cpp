/*
 * Implements areas given in whole points on top of the band region engine, which works in
 * hundredths of a point. Setters scale their arguments with ToUnits and write through Band();
 * queries read through GetBandRegion(). The two differ when impl_ is null, as after a move: Band()
 * allocates a region, while GetBandRegion() answers the shared empty one. The four set operations
 * go through Apply, where the output may be one of the inputs.
 */
#include "framework/core/geometry/region.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "framework/core/geometry/band_region.h"

namespace Tarvo {
namespace {

// Multiplies in 64 bits and saturates, so far-off coordinates stick to the 32-bit limits and do
// not wrap: 30,000,000 points would be 3,000,000,000 units and become 2,147,483,647.
std::int32_t ToUnits(std::int64_t points) {
  const std::int64_t units = points * kRegionUnitsPerPoint;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(units, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// Region units back to points, truncated toward zero.
std::int32_t ToPoints(std::int32_t units) { return units / kRegionUnitsPerPoint; }

const BandRegion kEmptyRegion{};

}  // namespace

CRegionImpl::CRegionImpl() : region_(RgnCreate()) {}

CRegionImpl::CRegionImpl(const CRegionImpl& other) : region_(RgnCreate()) {
  try {
    RgnCopy(region_, other.region_);
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the new region is
    // freed here.
    RgnDestroy(region_);
    throw;
  }
}

CRegionImpl::~CRegionImpl() { RgnDestroy(region_); }

void CRegionImpl::UnionRect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  RgnUnionRect(x, y, width, height, region_, region_);
}

CRegion::CRegion() : impl_(std::make_unique<CRegionImpl>()) {}

CRegion::CRegion(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) : CRegion() {
  SetRect(left, top, right, bottom);
}

CRegion::CRegion(const CRectL& rect) : CRegion(rect.left, rect.top, rect.right, rect.bottom) {}

CRegion::CRegion(const CRegion& other)
    : impl_(other.impl_ ? std::make_unique<CRegionImpl>(*other.impl_) : std::make_unique<CRegionImpl>()) {}

CRegion::CRegion(CRegion&& other) noexcept = default;

CRegion::CRegion(const CRegion& a, const CRegion& b, Operation operation) : CRegion() { Apply(operation, a, b, *this); }

CRegion::~CRegion() = default;

CRegion& CRegion::operator=(const CRegion& other) {
  if (&other != this) RgnCopy(Band(), other.GetBandRegion());
  return *this;
}

CRegion& CRegion::operator=(CRegion&& other) noexcept = default;

CRegion& CRegion::operator=(const CRectL& rect) {
  SetRect(rect);
  return *this;
}

BandRegion* CRegion::Band() {
  if (!impl_) impl_ = std::make_unique<CRegionImpl>();
  return impl_->Get();
}

const BandRegion* CRegion::GetBandRegion() const { return impl_ ? impl_->Get() : &kEmptyRegion; }

void CRegion::SetRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  BandRegion* band = Band();
  // Emptying first makes the union below yield the new rectangle alone; with right <= left or
  // bottom <= top the region stays empty.
  RgnMakeEmpty(band);
  const std::int32_t x = ToUnits(left), y = ToUnits(top);
  // The subtraction is done in 64 bits because the span can exceed 32 bits, as from -2,000,000,000
  // to 2,000,000,000.
  RgnUnionRect(x, y, ToUnits(std::int64_t{right} - left), ToUnits(std::int64_t{bottom} - top), band, band);
}

void CRegion::SetRect(const CRectL& rect) { SetRect(rect.left, rect.top, rect.right, rect.bottom); }

void CRegion::MakeEmpty() { RgnMakeEmpty(Band()); }

// Parts of the inner rectangle beyond the outer one remove nothing. Outer (0, 0, 10, 10) with
// inner (2, 2, 8, 8) leaves four boxes in three bands: the top strip, the two sides, the bottom
// strip.
void CRegion::SetFrame(const CRectL& outer, const CRectL& inner) {
  SetRect(outer);
  const CRegion hole(inner);
  Difference(*this, hole, *this);
}

void CRegion::Offset(std::int32_t dx, std::int32_t dy) { RgnOffset(Band(), ToUnits(dx), ToUnits(dy)); }

void CRegion::Inset(std::int32_t dx, std::int32_t dy) { RgnShrink(Band(), ToUnits(dx), ToUnits(dy)); }

bool CRegion::IsEmpty() const { return RgnIsEmpty(GetBandRegion()); }

bool CRegion::Contains(const CPointL& point) const {
  return RgnContainsPoint(GetBandRegion(), ToUnits(point.x), ToUnits(point.y));
}

bool CRegion::Intersects(const CRectL& rect) const {
  return RgnContainsRect(GetBandRegion(), ToUnits(rect.left), ToUnits(rect.top), ToUnits(rect.Width()),
                         ToUnits(rect.Height())) != RectCoverage::Outside;
}

void CRegion::GetBounds(CRectL& out) const {
  const BandBox& extents = GetBandRegion()->extents;
  out = CRectL(ToPoints(extents.x1), ToPoints(extents.y1), ToPoints(extents.x2), ToPoints(extents.y2));
}

CRectL CRegion::GetBounds() const {
  CRectL bounds;
  GetBounds(bounds);
  return bounds;
}

std::int32_t CRegion::GetRects(ScreenRect* out, std::int32_t n) const {
  const BandRegion* band = GetBandRegion();
  const std::int32_t count = std::min(n, band->boxCount);
  for (std::int32_t i = 0; i < count; ++i) {
    const BandBox& box = band->boxes[i];
    // Only the layout is screen-style: y remains the top edge counted downwards, with no flip by
    // the screen height. A box from (1000, 2000) to (3000, 5000) in units becomes origin (10, 20),
    // size 20 x 30.
    out[i] = ScreenRect{RegionUnitsToPoints(box.x1), RegionUnitsToPoints(box.y1), RegionUnitsToPoints(box.x2 - box.x1),
                        RegionUnitsToPoints(box.y2 - box.y1)};
  }
  return count;
}

std::int32_t CRegion::GetRectCount() const { return GetBandRegion()->boxCount; }

bool CRegion::Apply(Operation operation, const CRegion& a, const CRegion& b, CRegion& out) {
  const BandRegion* first = a.GetBandRegion();
  const BandRegion* second = b.GetBandRegion();
  // This leaves first and second valid: Band() allocates only when impl_ is null, and an input
  // that is also out then already reads as the shared empty region.
  BandRegion* result = out.Band();
  switch (operation) {
    case Operation::Union:
      RgnUnion(first, second, result);
      break;
    case Operation::Intersect:
      RgnIntersect(first, second, result);
      break;
    case Operation::Difference:
      RgnSubtract(first, second, result);
      break;
    case Operation::Xor:
      RgnXor(first, second, result);
      break;
  }
  return !RgnIsEmpty(result);
}

bool CRegion::Union(const CRegion& a, const CRegion& b, CRegion& out) { return Apply(Operation::Union, a, b, out); }

bool CRegion::Intersect(const CRegion& a, const CRegion& b, CRegion& out) {
  return Apply(Operation::Intersect, a, b, out);
}

bool CRegion::Difference(const CRegion& a, const CRegion& b, CRegion& out) {
  return Apply(Operation::Difference, a, b, out);
}

bool CRegion::Xor(const CRegion& a, const CRegion& b, CRegion& out) { return Apply(Operation::Xor, a, b, out); }

bool operator==(const CRegion& a, const CRegion& b) {
  const BandRegion* x = a.GetBandRegion();
  const BandRegion* y = b.GetBandRegion();
  // Capacity is left out because it may differ between equal areas.
  if (x->boxCount != y->boxCount) return false;
  for (std::int32_t i = 0; i < x->boxCount; ++i) {
    if (!(x->boxes[i] == y->boxes[i])) return false;
  }
  return true;
}

}  // namespace Tarvo
