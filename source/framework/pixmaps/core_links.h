// The few things the pixmaps take from the core: rectangles, the two errors, and plain memory with one retry
// through the tile heap. Kept in one place so that the pixmaps depend on the core through a narrow seam; what the
// core does not offer yet lives in a namespace of its own and is brought into Tarvo by name.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/core/errors/exception.h"
#include "framework/core/memory/allocation.h"

namespace Tarvo::pixcore {

struct CPointL {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const CPointL&, const CPointL&) = default;
};

// Right and bottom exclusive, y growing downwards.
struct CRectL {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;

  std::int32_t Width() const { return right - left; }
  std::int32_t Height() const { return bottom - top; }
  bool IsEmpty() const { return left >= right || top >= bottom; }
  friend bool operator==(const CRectL&, const CRectL&) = default;
};

// The intersection of two rectangles; an empty result is all zero.
CRectL Intersect(const CRectL& a, const CRectL& b);

inline constexpr std::int32_t kMemoryFullError = -108;

// The operating-system status of an errno value, as the file layer maps it.
std::int32_t StatusFromErrno(int error);

double RoundHalfAwayFromZero(double x);

// The event clock in seconds.
double EventTimeNow();

}  // namespace Tarvo::pixcore

namespace Tarvo {
using pixcore::CPointL;
using pixcore::CRectL;
using pixcore::EventTimeNow;
using pixcore::Intersect;
using pixcore::kMemoryFullError;
using pixcore::RoundHalfAwayFromZero;
using pixcore::StatusFromErrno;
}  // namespace Tarvo
