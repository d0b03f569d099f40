// Gives a rectangle of any pixmap as one plane-rows descriptor: straight into the pixmap's memory when the
// rectangle lies inside the pixmap and within one tile, else a contiguous copy whose part outside the pixmap is
// filled by the outside mode. A copy that was written goes back to the pixmap (its inside part) when released.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/pixmaps/basic_pixmap.h"
#include "framework/pixmaps/plane_rows.h"
#include "framework/pixmaps/tile_walker.h"

namespace Tarvo {

enum class OutsideMode : std::int32_t { None = 0, FillValues = 1, RepeatEdge = 2, RepeatEdgeToo = 3 };

class CPixRegionCache : public CTileWalker {
 public:
  CPixRegionCache(CPixmap& pixmap, const CRectL& rect, std::int32_t firstPlane, std::int32_t planeCount,
                  OutsideMode outside, bool alwaysBuffer);
  CPixRegionCache(const CPixRegionCache&) = delete;
  CPixRegionCache& operator=(const CPixRegionCache&) = delete;
  // A buffer that was written goes back here; an error then cannot reach the caller, so a caller that must see
  // it calls Release first.
  ~CPixRegionCache();

  void Lock(const CRectL& rect, bool force);
  void MarkWritten();
  void Release();

  const CPlaneRows& GetRows() const { return rows_; }
  bool IsBuffered() const { return (flags_ & kBuffered) != 0; }
  bool IsLocked() const { return (flags_ & kLocked) != 0; }

 private:
  enum : std::uint32_t { kLocked = 1, kBuffered = 2, kWritten = 4, kAlwaysBuffer = 8 };

  void WriteBack();
  void LockRect(const CRectL& rect);
  void FillOutside(const CRectL& inside);

  CMemoryPixmap buffer_;
  CPlaneRows rows_;
  std::vector<std::uint64_t> fillValues_;
  CRectL rect_{};
  std::uint32_t flags_;
  OutsideMode outside_;
};

// The frame of `rect` outside `inside`, in the buffer rows of `rect`: every plane k gets value k.
void FillOutsideConstant8(const CPlaneRows& rows, const CRectL& rect, const CRectL& inside, const void* values);
void FillOutsideConstant16(const CPlaneRows& rows, const CRectL& rect, const CRectL& inside, const void* values);
void FillOutsideConstant32(const CPlaneRows& rows, const CRectL& rect, const CRectL& inside, const void* values);
// The same frame as the nearest inside sample (coordinates clamped into `inside`).
void FillOutsideEdge8(const CPlaneRows& rows, const CRectL& rect, const CRectL& inside);
void FillOutsideEdge16(const CPlaneRows& rows, const CRectL& rect, const CRectL& inside);
void FillOutsideEdge32(const CPlaneRows& rows, const CRectL& rect, const CRectL& inside);

}  // namespace Tarvo
