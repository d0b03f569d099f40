/*
 * Combines, moves, resizes and tests regions made of half-open boxes. The boxes lie in bands
 * sorted from top to bottom: those of a band share y1 and y2 and run from left to right without
 * overlap. BandOperation sweeps two regions downward, hands each horizontal strip to a handler and
 * merges equal neighbouring bands. The public operations deal with the simple cases, choose the
 * handlers and set the extents afterwards. The searches and shortcuts rely on this order and on
 * correct extents.
 */
#include "framework/core/geometry/band_region.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "framework/core/memory/allocation.h"

namespace Tarvo {
namespace {

// A box array that grows by doubling; handed to a region when complete, so that a failure leaves the region whole.
class BoxBuilder {
 public:
  explicit BoxBuilder(std::int32_t capacity) : capacity_(std::max(capacity, 1)) {
    boxes_ = static_cast<BandBox*>(AllocMemory(sizeof(BandBox) * static_cast<std::uint64_t>(capacity_)));
  }
  ~BoxBuilder() { FreeMemory(boxes_); }
  BoxBuilder(const BoxBuilder&) = delete;
  BoxBuilder& operator=(const BoxBuilder&) = delete;

  std::int32_t Count() const { return count_; }
  BandBox& operator[](std::int32_t index) { return boxes_[index]; }

  void Add(std::int32_t x1, std::int32_t x2, std::int32_t y1, std::int32_t y2) {
    // Grows while one slot is still free: a capacity of 4 becomes 8 at the fourth box, and a
    // capacity of 1 becomes 2 at the first.
    if (count_ >= capacity_ - 1) Grow();
    boxes_[count_++] = BandBox{x1, x2, y1, y2};
  }
  // Extends the last box to x2 when it ends at or after x1, else adds a box: the spans of a band stay disjoint.
  void AddJoined(std::int32_t x1, std::int32_t x2, std::int32_t y1, std::int32_t y2, std::int32_t bandStart) {
    // Spans must arrive in order of x1. [0,5) and then [5,9) become [0,9), and the maximum keeps
    // [0,9) whole when [2,4) follows. The bandStart test keeps a span from joining a box of the
    // band above.
    if (count_ > bandStart && boxes_[count_ - 1].x2 >= x1) {
      boxes_[count_ - 1].x2 = std::max(boxes_[count_ - 1].x2, x2);
      return;
    }
    Add(x1, x2, y1, y2);
  }
  void DropFrom(std::int32_t index) { count_ = index; }

  // Moves the boxes into the region, shrinking the array to fit when less than half is used.
  void HandTo(BandRegion* region) {
    if (count_ < capacity_ / 2) {
      // An empty result keeps room for one box, so the requested size is not zero.
      const std::int32_t fitted = std::max(count_, 1);
      boxes_ = static_cast<BandBox*>(ReallocateMemory(boxes_, sizeof(BandBox) * static_cast<std::uint64_t>(fitted)));
      capacity_ = fitted;
    }
    // The region's old array is freed only now, when the operation has finished reading, so the
    // target may also be one of the inputs. The exchange gives up ownership, so the destructor
    // does not free the array that was handed over.
    FreeMemory(region->boxes);
    region->boxes = std::exchange(boxes_, nullptr);
    region->capacity = capacity_;
    region->boxCount = count_;
  }

 private:
  void Grow() {
    const std::int32_t doubled = capacity_ * 2;
    boxes_ = static_cast<BandBox*>(ReallocateMemory(boxes_, sizeof(BandBox) * static_cast<std::uint64_t>(doubled)));
    capacity_ = doubled;
  }

  BandBox* boxes_ = nullptr;
  std::int32_t capacity_ = 0;
  std::int32_t count_ = 0;
};

using Box = const BandBox*;

// Handlers append one band for [y1, y2) to the builder.
using OverlapHandler = void (*)(BoxBuilder& out, Box r1, Box r1End, Box r2, Box r2End, std::int32_t y1,
                                std::int32_t y2);
using NonOverlapHandler = void (*)(BoxBuilder& out, Box r, Box rEnd, std::int32_t y1, std::int32_t y2);

Box BandEnd(Box start, Box end) {
  Box at = start;
  while (at != end && at->y1 == start->y1) ++at;
  return at;
}

// Merges the band that starts at current into the one before it when they touch and have the same spans; returns
// where the last band now starts.
std::int32_t Coalesce(BoxBuilder& out, std::int32_t previous, std::int32_t current) {
  const std::int32_t currentCount = out.Count() - current;
  const std::int32_t previousCount = current - previous;
  // The strip added nothing, so the earlier band stays the last one and can still merge with the
  // next.
  if (currentCount == 0) return previous;
  // For the first band, previous and current are both 0; the counts then differ and nothing is
  // merged.
  if (currentCount != previousCount || out[previous].y2 != out[current].y1) return current;
  for (std::int32_t i = 0; i < currentCount; ++i) {
    if (out[previous + i].x1 != out[current + i].x1 || out[previous + i].x2 != out[current + i].x2) return current;
  }
  // With equal spans only the bottom moves: x [0,10) at y [0,5) and again at y [5,8) becomes one
  // box with y [0,8).
  const std::int32_t bottom = out[current].y2;
  for (std::int32_t i = 0; i < previousCount; ++i) out[previous + i].y2 = bottom;
  out.DropFrom(current);
  return previous;
}

void ComputeExtents(BandRegion* region) {
  if (region->boxCount == 0) {
    region->extents = BandBox{};
    return;
  }
  const BandBox* boxes = region->boxes;
  // The band order gives the top from the first box and the bottom from the last. Left and right
  // can lie in any band, so the loop looks for them.
  BandBox extents{boxes[0].x1, boxes[0].x2, boxes[0].y1, boxes[region->boxCount - 1].y2};
  for (std::int32_t i = 1; i < region->boxCount; ++i) {
    extents.x1 = std::min(extents.x1, boxes[i].x1);
    extents.x2 = std::max(extents.x2, boxes[i].x2);
  }
  region->extents = extents;
}

void BandOperation(BandRegion* out, const BandRegion* a, const BandRegion* b, OverlapHandler overlap,
                   NonOverlapHandler nonOverlapA, NonOverlapHandler nonOverlapB) {
  // The capacity is a first guess; the builder grows when a result needs more boxes.
  BoxBuilder result(2 * std::max(a->boxCount, b->boxCount));
  Box r1 = a->boxes, r1End = a->boxes + a->boxCount;
  Box r2 = b->boxes, r2End = b->boxes + b->boxCount;
  std::int32_t previousBand = 0;
  // The bottom of what has been handled so far.
  std::int32_t handledTo = std::min(a->extents.y1, b->extents.y1);

  auto emit = [&](auto&& handler) {
    // The start is noted before the handler adds boxes, since Coalesce needs to know where the new
    // band begins.
    const std::int32_t currentBand = result.Count();
    handler();
    previousBand = Coalesce(result, previousBand, currentBand);
  };

  // With a at y [0,10) and b at y [4,6), the strip 0 to 4 goes to nonOverlapA and 4 to 6 to
  // overlap. Then b is used up, and 6 to 10 is left for drain.
  while (r1 != r1End && r2 != r2End) {
    Box r1BandEnd = BandEnd(r1, r1End);
    Box r2BandEnd = BandEnd(r2, r2End);
    std::int32_t overlapTop = 0;
    if (r1->y1 < r2->y1) {
      // The strip starts below what is already handled, since a band can outlast several bands of
      // the other region, and ends where the other band begins.
      const std::int32_t top = std::max(r1->y1, handledTo), bottom = std::min(r1->y2, r2->y1);
      if (top < bottom && nonOverlapA) emit([&] { nonOverlapA(result, r1, r1BandEnd, top, bottom); });
      overlapTop = r2->y1;
    } else if (r2->y1 < r1->y1) {
      const std::int32_t top = std::max(r2->y1, handledTo), bottom = std::min(r2->y2, r1->y1);
      if (top < bottom && nonOverlapB) emit([&] { nonOverlapB(result, r2, r2BandEnd, top, bottom); });
      overlapTop = r1->y1;
    } else {
      overlapTop = r1->y1;
    }
    // When both bands began higher up, their common part starts at the line reached so far.
    overlapTop = std::max(overlapTop, handledTo);

    handledTo = std::min(r1->y2, r2->y2);
    // Bands that do not meet are skipped: y [0,2) and [5,8) give a bottom of 2 and a top of 5.
    if (handledTo > overlapTop) emit([&] { overlap(result, r1, r1BandEnd, r2, r2BandEnd, overlapTop, handledTo); });
    // A band is left behind when the sweep has reached its bottom; if both end there, both
    // advance.
    if (r1->y2 <= handledTo) r1 = r1BandEnd;
    if (r2->y2 <= handledTo) r2 = r2BandEnd;
  }

  auto drain = [&](Box r, Box rEnd, NonOverlapHandler handler) {
    while (r != rEnd) {
      Box bandEnd = BandEnd(r, rEnd);
      // The first remaining band may be partly handled, so only its lower part is emitted.
      const std::int32_t top = std::max(r->y1, handledTo);
      if (top < r->y2) emit([&] { handler(result, r, bandEnd, top, r->y2); });
      r = bandEnd;
    }
  };
  if (r1 != r1End && nonOverlapA) drain(r1, r1End, nonOverlapA);
  if (r2 != r2End && nonOverlapB) drain(r2, r2End, nonOverlapB);

  // The boxes are replaced as the last step, and the extents are left to the caller.
  result.HandTo(out);
}

void CopyBand(BoxBuilder& out, Box r, Box rEnd, std::int32_t y1, std::int32_t y2) {
  // The boxes keep their x values but take the strip's y range, which can be just a part of their
  // band.
  for (; r != rEnd; ++r) out.Add(r->x1, r->x2, y1, y2);
}

void UnionOverlap(BoxBuilder& out, Box r1, Box r1End, Box r2, Box r2End, std::int32_t y1, std::int32_t y2) {
  const std::int32_t bandStart = out.Count();
  while (r1 != r1End || r2 != r2End) {
    // Takes the span with the smaller x1 from either band, which gives AddJoined the left-to-right
    // order it needs.
    Box next = (r2 == r2End || (r1 != r1End && r1->x1 < r2->x1)) ? r1++ : r2++;
    out.AddJoined(next->x1, next->x2, y1, y2, bandStart);
  }
}

void IntersectOverlap(BoxBuilder& out, Box r1, Box r1End, Box r2, Box r2End, std::int32_t y1, std::int32_t y2) {
  while (r1 != r1End && r2 != r2End) {
    const std::int32_t x1 = std::max(r1->x1, r2->x1);
    const std::int32_t x2 = std::min(r1->x2, r2->x2);
    // Spans that merely touch give x1 equal to x2 and add no empty box.
    if (x1 < x2) out.Add(x1, x2, y1, y2);
    const std::int32_t end1 = r1->x2, end2 = r2->x2;
    // The span that ends first is finished, while the other may still meet the next one. [0,10)
    // with [2,4) and [6,12) gives [2,4) and [6,10).
    if (end1 <= end2) ++r1;
    if (end2 <= end1) ++r2;
  }
}

// Cuts each minuend box by the subtrahend boxes that overlap it.
void SubtractOverlap(BoxBuilder& out, Box r1, Box r1End, Box r2, Box r2End, std::int32_t y1, std::int32_t y2) {
  // x1 is the left edge of what remains of the current minuend box, so the band must hold at least
  // one. [0,10) less [2,4) and [8,12) gives [0,2) and [4,8).
  std::int32_t x1 = r1->x1;
  auto nextMinuend = [&] {
    ++r1;
    if (r1 != r1End) x1 = r1->x1;
  };
  while (r1 != r1End && r2 != r2End) {
    if (r2->x2 <= x1) {
      ++r2;  // wholly to the left of what is left
    } else if (r2->x1 <= x1) {
      x1 = r2->x2;  // covers the left part
      // When the minuend box is used up, the subtrahend box stays, since it may reach into the
      // next one.
      if (x1 >= r1->x2)
        nextMinuend();
      else
        ++r2;
    } else if (r2->x1 < r1->x2) {
      out.Add(x1, r2->x1, y1, y2);  // starts inside
      x1 = r2->x2;
      if (x1 >= r1->x2)
        nextMinuend();
      else
        ++r2;
    } else {
      if (r1->x2 > x1) out.Add(x1, r1->x2, y1, y2);  // wholly to the right
      nextMinuend();
    }
  }
  // No subtrahend box is left. The first box is added from x1, which may lie past its own left
  // edge; the others are added whole.
  while (r1 != r1End) {
    out.Add(x1, r1->x2, y1, y2);
    nextMinuend();
  }
}

bool ExtentsOverlap(const BandBox& a, const BandBox& b) {
  // The comparisons are strict because the boxes are half-open: [0,5) and [5,9) share an edge but
  // no point.
  return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

bool Encloses(const BandBox& outer, const BandBox& inner) {
  return outer.x1 <= inner.x1 && outer.x2 >= inner.x2 && outer.y1 <= inner.y1 && outer.y2 >= inner.y2;
}

// Owns a scratch region for the length of an operation.
struct ScratchRegion {
  BandRegion region;
  ~ScratchRegion() { FreeMemory(region.boxes); }
  BandRegion* get() { return &region; }
};

void OffsetAlong(BandRegion* region, bool horizontal, std::int32_t amount) {
  if (horizontal)
    RgnOffset(region, amount, 0);
  else
    RgnOffset(region, 0, amount);
}

// Erodes (or, growing, dilates) the region by n units toward the low side along one axis, in log n steps: the
// scratch region doubles its reach after every bit of n, and each set bit adds its reach to the result.
void ShrinkAlong(BandRegion* region, std::int64_t n, bool grow, bool horizontal) {
  auto combine = grow ? RgnUnion : RgnIntersect;
  ScratchRegion reach, previous;
  RgnCopy(reach.get(), region);
  // For n = 5, bit 1 combines the region with its copy moved by 1. The scratch region then doubles
  // twice to cover offsets 0 to 3, and bit 4 moves the result by 4 and combines the two. The
  // result covers offsets 0 to 5 without five separate steps.
  for (std::int64_t shift = 1; n != 0; shift <<= 1) {
    const auto step = static_cast<std::int32_t>(shift);
    if ((n & shift) != 0) {
      OffsetAlong(region, horizontal, -step);
      combine(region, reach.get(), region);
      n &= ~shift;
      if (n == 0) break;
    }
    // The offset works in place, so the unmoved shape is kept to be combined with the moved one.
    RgnCopy(previous.get(), reach.get());
    OffsetAlong(reach.get(), horizontal, -step);
    combine(reach.get(), previous.get(), reach.get());
  }
}

}  // namespace

BandRegion* RgnCreate() {
  auto* region = new BandRegion;
  region->boxes = static_cast<BandBox*>(AllocateMemory(sizeof(BandBox), false));
  region->capacity = 1;
  return region;
}

void RgnDestroy(BandRegion* region) {
  if (region == nullptr) return;
  FreeMemory(region->boxes);
  delete region;
}

void RgnCopy(BandRegion* out, const BandRegion* source) {
  // Copying a region onto itself must stop here, since memcpy does not allow overlapping ranges.
  if (out == source) return;
  const std::int32_t count = std::max(source->boxCount, 1);
  if (out->capacity < count || out->boxes == nullptr) {
    // The new array is obtained before the old one is freed, so an exception from the allocation
    // leaves the target intact.
    auto* boxes = static_cast<BandBox*>(AllocMemory(sizeof(BandBox) * static_cast<std::uint64_t>(count)));
    FreeMemory(out->boxes);
    out->boxes = boxes;
    out->capacity = count;
  }
  if (source->boxCount != 0) std::memcpy(out->boxes, source->boxes, sizeof(BandBox) * source->boxCount);
  out->boxCount = source->boxCount;
  out->extents = source->extents;
}

void RgnMakeEmpty(BandRegion* region) {
  // The array and its capacity stay with the region for later use.
  region->boxCount = 0;
  region->extents = BandBox{};
}

void RgnGetClipBox(const BandRegion* region, std::int32_t& x, std::int32_t& y, std::int32_t& width,
                   std::int32_t& height) {
  x = region->extents.x1;
  y = region->extents.y1;
  width = region->extents.x2 - region->extents.x1;
  height = region->extents.y2 - region->extents.y1;
}

void RgnUnionRect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, const BandRegion* source,
                  BandRegion* out) {
  if (width <= 0 || height <= 0) {
    RgnCopy(out, source);
    return;
  }
  const BandBox box{x, x + width, y, y + height};
  // Borrows the local box as a one-box region. The operations only read their inputs, and the
  // result holds copies, so no pointer to the local box outlives the call.
  BandRegion single{1, 1, const_cast<BandBox*>(&box), box};
  RgnUnion(source, &single, out);
}

void RgnUnion(const BandRegion* a, const BandRegion* b, BandRegion* out) {
  if (a->boxCount == 0 || a == b) return RgnCopy(out, b);
  if (b->boxCount == 0) return RgnCopy(out, a);
  // A one-box region is the same as its extents, so enclosing the other's extents means covering
  // the whole of it. With more boxes there could be gaps.
  if (a->boxCount == 1 && Encloses(a->extents, b->extents)) return RgnCopy(out, a);
  if (b->boxCount == 1 && Encloses(b->extents, a->extents)) return RgnCopy(out, b);
  // A union reaches as far as the two inputs together, so its extents need no scan of the result.
  const BandBox extents{std::min(a->extents.x1, b->extents.x1), std::max(a->extents.x2, b->extents.x2),
                        std::min(a->extents.y1, b->extents.y1), std::max(a->extents.y2, b->extents.y2)};
  BandOperation(out, a, b, UnionOverlap, CopyBand, CopyBand);
  out->extents = extents;
}

void RgnIntersect(const BandRegion* a, const BandRegion* b, BandRegion* out) {
  if (a->boxCount == 0 || b->boxCount == 0 || !ExtentsOverlap(a->extents, b->extents)) {
    RgnMakeEmpty(out);
    return;
  }
  // No handlers are given for strips that only one region covers, because they add nothing. The
  // result can be smaller than the common part of the extents, so the extents are computed anew.
  BandOperation(out, a, b, IntersectOverlap, nullptr, nullptr);
  ComputeExtents(out);
}

void RgnSubtract(const BandRegion* a, const BandRegion* b, BandRegion* out) {
  if (a->boxCount == 0 || b->boxCount == 0 || !ExtentsOverlap(a->extents, b->extents)) {
    RgnCopy(out, a);
    return;
  }
  // Strips that only a covers are kept whole, and strips that only b covers are dropped.
  BandOperation(out, a, b, SubtractOverlap, CopyBand, nullptr);
  ComputeExtents(out);
}

void RgnXor(const BandRegion* a, const BandRegion* b, BandRegion* out) {
  // Both differences are finished in scratch regions before the union writes the result, so out
  // may be a or b.
  ScratchRegion aOnly, bOnly;
  RgnSubtract(a, b, aOnly.get());
  RgnSubtract(b, a, bOnly.get());
  RgnUnion(aOnly.get(), bOnly.get(), out);
}

void RgnOffset(BandRegion* region, std::int32_t dx, std::int32_t dy) {
  for (std::int32_t i = 0; i < region->boxCount; ++i) {
    BandBox& box = region->boxes[i];
    box.x1 += dx, box.x2 += dx, box.y1 += dy, box.y2 += dy;
  }
  // An empty region keeps its zero extents instead of moving them.
  if (region->boxCount != 0) {
    BandBox& extents = region->extents;
    extents.x1 += dx, extents.x2 += dx, extents.y1 += dy, extents.y2 += dy;
  }
}

void RgnShrink(BandRegion* region, std::int32_t dx, std::int32_t dy) {
  if (dx == 0 && dy == 0) return;
  // The widths are 64-bit because twice a large 32-bit width would not fit.
  const std::int64_t widthX = dx < 0 ? -std::int64_t{dx} : dx;
  const std::int64_t widthY = dy < 0 ? -std::int64_t{dy} : dy;
  // ShrinkAlong works toward the low side only, so it takes twice the width and the final offset
  // centres the result. With dx = 1, x [0,10) becomes [0,8) and then [1,9); with dx = -1 it
  // becomes [-2,10) and then [-1,11).
  if (dx != 0) ShrinkAlong(region, 2 * widthX, dx < 0, true);
  if (dy != 0) ShrinkAlong(region, 2 * widthY, dy < 0, false);
  RgnOffset(region, static_cast<std::int32_t>(widthX), static_cast<std::int32_t>(widthY));
}

bool RgnIsEmpty(const BandRegion* region) { return region->boxCount == 0; }

bool RgnContainsPoint(const BandRegion* region, std::int32_t x, std::int32_t y) {
  if (region->boxCount == 0) return false;
  const BandBox& e = region->extents;
  if (x < e.x1 || x >= e.x2 || y < e.y1 || y >= e.y2) return false;
  for (std::int32_t i = 0; i < region->boxCount; ++i) {
    const BandBox& box = region->boxes[i];
    // The boxes are sorted by y1, so once one starts below the point, no later box can hold it.
    if (y < box.y1) break;
    if (y < box.y2 && x >= box.x1 && x < box.x2) return true;
  }
  return false;
}

RectCoverage RgnContainsRect(const BandRegion* region, std::int32_t x, std::int32_t y, std::int32_t width,
                             std::int32_t height) {
  if (region->boxCount == 0 || width <= 0 || height <= 0) return RectCoverage::Outside;
  const BandBox rect{x, x + width, y, y + height};
  if (!ExtentsOverlap(region->extents, rect)) return RectCoverage::Outside;
  const BandRegion single{1, 1, const_cast<BandBox*>(&rect), rect};
  ScratchRegion common;
  RgnIntersect(region, &single, common.get());
  // The extents overlap, but the rectangle can still lie in a gap between boxes.
  if (common.region.boxCount == 0) return RectCoverage::Outside;
  // A covered rectangle comes back as one equal box even when it crosses bands, because the
  // operation merges equal strips. With bands x [0,10) at y [0,5) and x [0,20) at y [5,9), the
  // rectangle x [2,8), y [3,7) gives two strips that merge into it.
  if (common.region.boxCount == 1 && common.region.boxes[0] == rect) return RectCoverage::Inside;
  return RectCoverage::Partly;
}

void RgnEnumerateRects(const BandRegion* region, BandBoxCallback callback, void* userData) {
  for (std::int32_t i = 0; i < region->boxCount; ++i) {
    // The callback gets the boxes from top to bottom and from left to right, and ends the walk by
    // answering 0.
    if (callback(region->boxes[i], userData) == 0) return;
  }
}

}  // namespace Tarvo
