// The region engine: an area of the plane as y-x banded rectangles in 32-bit region units. Boxes are sorted by y1
// then x1; boxes with the same y1 form a band and share y1 and y2; bands never overlap; inside a band boxes
// neither overlap nor touch; two adjacent bands with the same x-spans are one. Equal areas have equal box lists.
//
// Every operation may write into one of its inputs. Running out of memory throws CSystemError(-108) and leaves the
// output as it was.
#pragma once

#include <cstdint>

namespace Tarvo {

// [x1, x2) x [y1, y2)
struct BandBox {
  std::int32_t x1 = 0;
  std::int32_t x2 = 0;
  std::int32_t y1 = 0;
  std::int32_t y2 = 0;
  friend bool operator==(const BandBox&, const BandBox&) = default;
};

struct BandRegion {
  std::int32_t capacity = 0;
  std::int32_t boxCount = 0;
  BandBox* boxes = nullptr;
  BandBox extents;  // all zero when empty
};

enum class RectCoverage { Outside = 0, Inside = 1, Partly = 2 };

BandRegion* RgnCreate();
void RgnDestroy(BandRegion* region);
void RgnCopy(BandRegion* out, const BandRegion* source);
void RgnMakeEmpty(BandRegion* region);
void RgnGetClipBox(const BandRegion* region, std::int32_t& x, std::int32_t& y, std::int32_t& width,
                   std::int32_t& height);

// out = source with the rectangle added; a width or height of 0 or less adds nothing.
void RgnUnionRect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, const BandRegion* source,
                  BandRegion* out);
void RgnUnion(const BandRegion* a, const BandRegion* b, BandRegion* out);
void RgnIntersect(const BandRegion* a, const BandRegion* b, BandRegion* out);
// out = a minus b
void RgnSubtract(const BandRegion* a, const BandRegion* b, BandRegion* out);
void RgnXor(const BandRegion* a, const BandRegion* b, BandRegion* out);

void RgnOffset(BandRegion* region, std::int32_t dx, std::int32_t dy);
// Removes dx from the left and the right and dy from the top and the bottom; negative values grow the region.
void RgnShrink(BandRegion* region, std::int32_t dx, std::int32_t dy);

bool RgnIsEmpty(const BandRegion* region);
bool RgnContainsPoint(const BandRegion* region, std::int32_t x, std::int32_t y);
RectCoverage RgnContainsRect(const BandRegion* region, std::int32_t x, std::int32_t y, std::int32_t width,
                             std::int32_t height);

// Calls back with each box in order until the callback answers 0.
using BandBoxCallback = int (*)(const BandBox& box, void* userData);
void RgnEnumerateRects(const BandRegion* region, BandBoxCallback callback, void* userData);

}  // namespace Tarvo
