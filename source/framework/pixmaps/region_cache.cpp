/*
 * Locks one rectangle at a time and decides whether callers work on the pixmap's own tile memory
 * or on a buffer. Callers go through the rows and call MarkWritten after changing them; a changed
 * buffer is copied back before another rectangle is locked, at release or in the destructor. The
 * flags carry this state between calls.
 */
#include "framework/pixmaps/region_cache.h"

#include "framework/pixmaps/pixel_operations.h"

namespace Tarvo {

namespace {

constexpr std::int32_t kBufferRowAlignment = 4;

}  // namespace

CPixRegionCache::CPixRegionCache(CPixmap& pixmap, const CRectL& rect, std::int32_t firstPlane, std::int32_t planeCount,
                                 OutsideMode outside, bool alwaysBuffer)
    : CTileWalker(pixmap, firstPlane, planeCount),
      buffer_(pixmap.GetDepth(), 0, 0, GetPlaneCount(), kBufferRowAlignment, 0),
      fillValues_(static_cast<std::size_t>(GetPlaneCount()), 0),
      flags_(alwaysBuffer ? std::uint32_t{kAlwaysBuffer} : 0u),
      outside_(outside) {
  Lock(rect, false);
}

CPixRegionCache::~CPixRegionCache() {
  try {
    WriteBack();
  } catch (...) {
    // Nothing can leave a destructor; the buffered pixels are lost to the pixmap.
  }
}

void CPixRegionCache::WriteBack() {
  if ((flags_ & kWritten) == 0) return;
  // Cleared before the copy, so a copy that throws is not tried again by Release or the
  // destructor.
  flags_ &= ~kWritten;
  CRectL region;
  Region(region);
  if (region.IsEmpty()) return;
  CopyPixels(GetPixmap(), buffer_, region, region, GetFirstPlane(), GetPlaneCount(), 0, -1);
}

void CPixRegionCache::Release() {
  // Its destructor runs even when WriteBack throws, so the cache ends up unlocked either way; of
  // the flags, only the always-buffer choice survives.
  struct Cleanup {
    CPixRegionCache& cache;
    ~Cleanup() {
      cache.rect_ = CRectL{};
      cache.flags_ &= kAlwaysBuffer;
      cache.rows_.Clear();
      cache.CTileWalker::Release();
      cache.buffer_.Resize(0, 0);
    }
  } cleanup{*this};
  WriteBack();
}

void CPixRegionCache::MarkWritten() {
  if ((flags_ & kLocked) == 0) return;
  if ((flags_ & kBuffered) != 0) {
    flags_ |= kWritten;
  } else {
    CTileWalker::MarkWritten();
  }
}

void CPixRegionCache::Lock(const CRectL& rect, bool force) {
  if (rect.IsEmpty()) {
    Release();
    return;
  }
  if (!force && rect == rect_ && (flags_ & kLocked) != 0) return;
  // Must come before LockRect, which moves the region and resizes the buffer, losing the written
  // pixels.
  WriteBack();
  rect_ = rect;
  flags_ |= kLocked;
  try {
    LockRect(rect);
  } catch (...) {
    Release();
    throw;
  }
}

void CPixRegionCache::LockRect(const CRectL& rect) {
  SetRegion(rect);
  CRectL inside;
  Region(inside);
  // With 128-pixel tiles starting at x 0, columns 100 to 120 can be reached directly, 100 to 140
  // cross into a second tile and are buffered, and -4 to 10 are buffered because part lies
  // outside.
  if (inside == rect && (flags_ & kAlwaysBuffer) == 0 && !SpansTiles()) {
    flags_ &= ~kBuffered;
    LockTile(0, 0, true);
    rows_ = TileRows(0, 0, 0, 0);
    return;
  }
  flags_ |= kBuffered;
  buffer_.Resize(rect.Width(), rect.Height());
  buffer_.SetOrigin(rect.left, rect.top);
  buffer_.DescribeAll(rows_);
  if (!inside.IsEmpty()) {
    CopyPixels(buffer_, GetPixmap(), inside, inside, 0, -1, GetFirstPlane(), GetPlaneCount());
    if (inside != rect) FillOutside(inside);
  } else if (outside_ != OutsideMode::None) {
    // With nothing inside there is no edge sample to repeat, so the repeat modes take the zero
    // fill values too.
    FillPlanes(buffer_, buffer_.GetBounds(), fillValues_.data(), 0, -1);
  }
}

void CPixRegionCache::FillOutside(const CRectL& inside) {
  const std::int32_t depth = buffer_.GetDepth();
  switch (outside_) {
    case OutsideMode::FillValues:
      if (depth == 8) FillOutsideConstant8(rows_, rect_, inside, fillValues_.data());
      if (depth == 16) FillOutsideConstant16(rows_, rect_, inside, fillValues_.data());
      if (depth == 32) FillOutsideConstant32(rows_, rect_, inside, fillValues_.data());
      break;
    case OutsideMode::RepeatEdge:
    case OutsideMode::RepeatEdgeToo:
      if (depth == 8) FillOutsideEdge8(rows_, rect_, inside);
      if (depth == 16) FillOutsideEdge16(rows_, rect_, inside);
      if (depth == 32) FillOutsideEdge32(rows_, rect_, inside);
      break;
    case OutsideMode::None:
      break;
  }
}

}  // namespace Tarvo
